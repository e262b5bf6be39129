/*
 * Builds the number and colour menus once, at construction, and afterwards only toggles which
 * numbers are enabled. Each entry carries its number or group as data. The entry for number t sits
 * at position t - 1, which updateNumbers relies on.
 */
#include "ui/main/ProgramMenus.h"

#include "model/Palette.h"
#include "text/ProgramText.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/MainIcons.h"

namespace horalis {

namespace {
constexpr int kNumberColumnRows = 32;
constexpr int kColorColumnRows = 13;
} // namespace

ProgramMenus::ProgramMenus(const QIcon &programIcon, const QIcon &bitIcon)
    : m_numberMenu(std::make_unique<ColumnMenu>(kNumberColumnRows))
    , m_colorMenu(std::make_unique<ColumnMenu>(kColorColumnRows))
{
    m_numberMenu->setObjectName(QStringLiteral("PopupMenu3"));
    for (int t = 1; t <= 255; ++t) {
        // t & (t - 1) is zero only when t has a single bit set: 8 & 7 is 0, so 8 gets the bit
        // icon, while 6 & 5 is 4.
        const bool powerOfTwo = (t & (t - 1)) == 0;
        m_numberMenu->addEntry(ZeroPadded(t, 3), powerOfTwo ? bitIcon : programIcon, t);
    }

    m_colorMenu->setObjectName(QStringLiteral("PopupMenu4"));
    m_colorMenu->setColumnBar(true);
    for (int g = 1; g <= kColorGroupCount; ++g)
        m_colorMenu->addEntry(ZeroPadded(g, 2), ColorSwatchIcon(PaletteColor(g)), g)
            ->setObjectName(QStringLiteral("Color%1").arg(g));
}

ProgramMenus::~ProgramMenus() = default;

void ProgramMenus::updateNumbers(const ProgramList &programs)
{
    const QList<QAction *> &entries = m_numberMenu->entries();
    // Everything is enabled first, so a number freed since the last call becomes available again.
    for (QAction *entry : entries)
        entry->setEnabled(true);
    for (const TimerProgram &p : programs)
        if (p.Number >= 1 && p.Number <= entries.size())
            entries[p.Number - 1]->setEnabled(false);
}

} // namespace horalis
