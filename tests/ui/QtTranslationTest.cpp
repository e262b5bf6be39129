// Qt's own texts (file and print dialogs, the standard buttons of its boxes)
// speak the interface language, from the start and after every switch.

#include "MainWindowFixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

using namespace horalis;

namespace {

QString qtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

struct LanguageCase {
    const char *item;
    Language language;
    const char *cancel; // Qt's standard Cancel button in that language
};

const LanguageCase kLanguages[] = {
    {"French1", kFrench, "Annuler"},
    {"Deutsch1", kGerman, "Abbrechen"},
    {"Espaol1", kSpanish, "Cancelar"},
    {"English1", kEnglish, "Cancel"},
};

} // namespace

TEST_F(MainWindowTest, QtsOwnTextsStartInTheLanguageOfTheSettings)
{
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(c.item);
        writeSettings(QString(), c.language);
        start();
        EXPECT_EQ(qtCancel(), QString::fromUtf8(c.cancel));
        window.reset();
    }
}

TEST_F(MainWindowTest, QtsOwnTextsFollowTheLanguageItems)
{
    start();
    ASSERT_EQ(qtCancel(), QStringLiteral("Cancel"));
    // A Qt dialog already open while the language changes.
    auto *dialog = new QDialog(window.get());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    dialog->show();
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(c.item);
        trigger(c.item);
        QCoreApplication::processEvents();
        EXPECT_EQ(qtCancel(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(c.cancel));
    }
}
