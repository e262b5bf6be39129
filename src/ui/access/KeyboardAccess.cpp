#include "ui/access/KeyboardAccess.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace horalis {

namespace {

// Ctrl+P is the project's properties: printing takes Ctrl+Shift+P.
const std::pair<const char *, QKeyCombination> kShortcuts[] = {
    {"WeekAtAGlance1", Qt::CTRL | Qt::SHIFT | Qt::Key_W},   {"PrintSchedule1", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {"ExportSchedulePdf1", Qt::CTRL | Qt::SHIFT | Qt::Key_E}, {"HolidayPeriod1", Qt::CTRL | Qt::Key_H},
    {"HolidayCalendar1", Qt::CTRL | Qt::SHIFT | Qt::Key_H},
};

// In the order their keys are settled: an entry keeps the key it had before
// the entries after it in this list came to share its menu.
constexpr const char *kOwnEntries[] = {"WeekAtAGlance1", "PrintSchedule1",       "ExportSchedulePdf1",
                                       "HolidayPeriod1", "HolidayCalendar1",     "CheckSchedule1",
                                       "VerifyAfterTransmit1", "SelectAllPrograms", "SelectedProgramsMenu",
                                       "CopyToDays",     "Series",               "ExportCsv",
                                       "ImportCsv"};

int ownRank(const QString &objectName)
{
    for (int i = 0; i < int(std::size(kOwnEntries)); ++i)
        if (objectName == QLatin1String(kOwnEntries[i]))
            return i;
    return -1;
}

// The access key of a caption ("Co&ller" gives 'l'), null when it has none.
QChar accessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString withoutAccessKey(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QLatin1String("&&"));
    return text;
}

// The first free letter that starts a word, else any free letter.
QString withFreeKey(const QString &caption, std::set<QChar> &taken)
{
    for (const bool wordStart : {true, false}) {
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption[i];
            const bool startsWord = i == 0 || !caption[i - 1].isLetterOrNumber();
            if (!c.isLetterOrNumber() || (wordStart && !startsWord) || taken.count(c.toLower()))
                continue;
            taken.insert(c.toLower());
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
        }
    }
    return caption;
}

} // namespace

bool IsOwnMenuEntry(const QString &objectName)
{
    return ownRank(objectName) >= 0;
}

void GiveAccessKeys(QMenu *menu)
{
    std::set<QChar> taken;
    QList<QAction *> own;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (IsOwnMenuEntry(a->objectName()))
            own.append(a);
        else if (const QChar key = accessKey(a->text()); !key.isNull())
            taken.insert(key);
    }
    std::stable_sort(own.begin(), own.end(),
                     [](QAction *a, QAction *b) { return ownRank(a->objectName()) < ownRank(b->objectName()); });
    // Keys already held stay where they are free, so a key does not wander
    // from one opening of the menu to the next.
    QList<QAction *> keyless;
    for (QAction *a : std::as_const(own)) {
        const QChar key = accessKey(a->text());
        if (!key.isNull() && !taken.count(key))
            taken.insert(key);
        else
            keyless.append(a);
    }
    for (QAction *a : std::as_const(keyless))
        a->setText(withFreeKey(withoutAccessKey(a->text()), taken));
}

void GiveMenuKeys(QWidget *window)
{
    for (QAction *a : window->findChildren<QAction *>()) {
        if (!a->shortcut().isEmpty())
            continue;
        for (const auto &[name, keys] : kShortcuts)
            if (a->objectName() == QLatin1String(name))
                a->setShortcut(QKeySequence(keys));
    }
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (menu->property("horalisAccessKeys").toBool())
            continue;
        menu->setProperty("horalisAccessKeys", true);
        // Connected after the menu's own captioning, so it sees the final texts.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { GiveAccessKeys(menu); });
        GiveAccessKeys(menu);
    }
}

} // namespace horalis
