// The interface language at run time: the four language items, the first
// start in the user's language, and the texts that follow a switch (strips,
// editor panel, action menu, questions, progress captions, about box, links).

#include "MainWindowFixture.h"

#include "text/Cp1252.h"
#include "text/Links.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/ProgramListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace horalis {
namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// Receives the URLs the window hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Filled in call order, so the first entry is the first URL handed over.
    QList<QUrl> urls;
public slots:
    // Called by QDesktopServices for every scheme registered to this object.
    void open(const QUrl &url) { urls << url; }
};

// Top-level entries of the action menu that the tests read.
enum Entry { NoAction = 0, TimerFile = 1, Directory = 2, Internal = 6, External = 7 };

class LanguageTest : public MainWindowTest {
protected:
    // A label or button of the editor panel (dialogs reuse the same names).
    QString widgetText(const char *name) const
    {
        // Only labels and buttons yield text. A missing name or any other widget type gives an
        // empty string.
        QWidget *w = window->editorPanel()->findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        return {};
    }
    QString menuTitle(const char *name) const
    {
        auto *m = window->findChild<QMenu *>(QLatin1String(name));
        EXPECT_NE(m, nullptr) << name;
        return m ? m->title() : QString();
    }
    FrameContent strip(int row) const
    {
        // Reads the strip exactly as the list draws it, through the model's FrameContentRole.
        return window->programListModel()->index(row).data(ProgramListModel::FrameContentRole).value<FrameContent>();
    }
    // The main captions of the six action rows, with their visibility.
    QStringList actionRows() const
    {
        QStringList out;
        for (int slot = 1; slot <= kActionSlots; ++slot) {
            // Action slot s is drawn by SpeedButton(11 + s), so slot 1 is SpeedButton12.
            // isVisibleTo is asked relative to the panel, so the answer does not depend on the
            // window being on screen.
            auto *b = window->editorPanel()->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(11 + slot));
            EXPECT_NE(b, nullptr) << slot;
            out << (b->isVisibleTo(window->editorPanel()) ? QStringLiteral("shown ") : QStringLiteral("hidden "))
                       + b->text();
        }
        return out;
    }
    QList<QAction *> actionMenu() const { return window->editorPanel()->actionEditor()->actionMenu()->actions(); }
    QString outputEntry(Entry entry, int tag) const
    {
        // The entry index picks a top-level item of the action menu, and its submenu is treated as
        // a ColumnMenu. Entries in that submenu are found by tag.
        return static_cast<ColumnMenu *>(actionMenu()[entry]->menu())->entryByTag(tag)->text();
    }
    QComboBox *dayList() const
    {
        return window->editorPanel()->findChild<QComboBox *>(QStringLiteral("mxFlatComboBox1"));
    }
};

// One program of each timer mode and one switched off; the third (weekly on
// Wednesday) is selected so that the day list has a selection to keep.
void shapeModes(int i, TimerProgram &p)
{
    p.OnOff = 1;
    // Programs 0 to 3 take modes 0 to 3; program 4 wraps back to mode 0 and is then switched off.
    // Hour 9 + i with minute 5 * i gives program 2 the time 11:10.
    p.TimerMode = quint8(i % 4);
    p.SetDate(EncodeDate(2026, 12, 7));
    p.SetHour(9 + i);
    p.SetMinute(5 * i);
    p.WeekDay = 3;
    if (i == 4)
        p.OnOff = 0;
    p.ActionCount = 2;
    p.ActionCode[0] = 3; // transport command Play
    p.ActionParam[0] = 1;
    p.ActionCode[1] = 6; // external output 17 at value 128
    p.ActionParam[1] = 17;
    p.ActionValue[1] = 128;
}

TEST_F(LanguageTest, LanguageItemsRecaptionEveryStripThePanelAndTheMenusKeepingTheData)
{
    const ProjectData data = project(5, shapeModes);
    writeSettings(writeProject("modes.prg", data), kEnglish);
    start();
    window->programSelection()->selectProgram(2);
    // Program 2's weekday must already be selected in the day list, or the later check that the
    // selection survives a switch would prove nothing.
    ASSERT_EQ(dayList()->currentIndex(), 2);
    const ProgramList before = doc().programs();
    // The English strip of the weekly program is the baseline against which each switch is
    // compared, with only the words allowed to differ.
    const FrameContent englishWeekly = strip(2);

    // Each case holds one language item and the captions the strips, menus and panel must show
    // after it is triggered. schedules lists the strips in row order.
    const struct {
        const char *item;
        Language language;
        const char *schedules[5];
        const char *options, *about, *deleteGroup, *newProgramHint;
        const char *activate, *timerMode, *color, *startAt, *actions, *number;
        const char *wednesday, *command, *external, *noAction, *valueCaption, *internal00, *external255;
    } cases[] = {
        {"French1", kFrench,
         {"Le : 07/12/2026 - A : 09:00", "Tous les jours - A : 10:05", "Tous les : Mercredi - A : 11:10",
          "Déclenché à : XX:15", "..."},
         "&Options", "&A propos...", "Supprimer un Groupe de même Couleur", "Créer un nouveau programme",
         "Activer", "Mode Horodaté", "Couleur : ", "Déclenché à :", "Actions :", "Numéro :",
         "Mercredi", "Commande : Play", "Sortie Externe : 017", "Pas d'Action...", "Valeur : 128", "Sortie 00", "Sortie 255"},
        {"Espaol1", kSpanish,
         {"Fecha: 07/12/2026- A las: 09:00", "Cada día- A las: 10:05", "Cada: Miércoles- A las: 11:10",
          "Comenzar a las:XX:15", "..."},
         "&Options", "&Sobre...", "Delete a Group of same Color", "Crear un nuevo programa",
         "Activar", "Modo Temporizador", "Color: ", "Comenzar a las:", "Acciones", "Entradas:",
         "Miércoles", "Comando : Play", "Salida Externa : 017", "Ninguna Acción...", "Valor : 128", "Salida 00", "Salida 255"},
        {"Deutsch1", kGerman,
         {"Datum: 07/12/2026 - Um: 09:00", "Jeden Tag - Um: 10:05", "Jeden: Mittwoch - Um: 11:10",
          "Start um: XX:15", "..."},
         "Möglichkeiten", "&Über...", "Delete a Group of same Color", "Neues Programm erzeugen",
         "Einschalten", "Timer-Modus", "Farbe: ", "Start um:", "Tätigkeiten:", "Eingänge:",
         "Mittwoch", "Befehl : Play", "Externer Ausgang : 017", "Keine Tätigkeit...", "Wert : 128", "Ausgang00", "Ausgang255"},
        {"English1", kEnglish,
         {"Date : 07/12/2026 - At : 09:00", "Every day - At : 10:05", "Every : Wednesday - At : 11:10",
          "Start at : XX:15", "..."},
         "&Options", "&About...", "Delete a Group of same Color", "Create a new program",
         "Activate", "Timer Mode", "Color : ", "Start at :", "Actions :", "Number :",
         "Wednesday", "Command : Play", "Extrenal Output : 017", "No Action...", "Value : 128", "Output 00", "Output 255"},
    };
    // The spy counts dataChanged signals. Clearing it on each switch isolates the repaint caused
    // by that switch.
    QSignalSpy repaints(window->programListModel(), &QAbstractItemModel::dataChanged);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        repaints.clear();
        trigger(c.item);
        EXPECT_EQ(uiLanguage(), c.language);
        for (const char *item : {"French1", "English1", "Espaol1", "Deutsch1"})
            EXPECT_EQ(action(item)->isChecked(), qstrcmp(item, c.item) == 0) << item;

        // Every strip is told to repaint, and shows its schedule in the new words.
        ASSERT_FALSE(repaints.isEmpty());
        // The first signal spans rows 0 through 4, so a single dataChanged covers all five strips.
        EXPECT_EQ(repaints.first().at(0).toModelIndex().row(), 0);
        EXPECT_EQ(repaints.first().at(1).toModelIndex().row(), 4);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(strip(row).schedule, u(c.schedules[row])) << row;
        // Nothing but the words changes on a strip.
        FrameContent weekly = strip(2);
        // Copying the English schedule back lets the whole strip be compared, so any other field
        // that changed would fail.
        weekly.schedule = englishWeekly.schedule;
        EXPECT_EQ(weekly, englishWeekly);

        EXPECT_EQ(menuTitle("Options1"), u(c.options));
        EXPECT_EQ(action("About1")->text(), u(c.about));
        EXPECT_EQ(menuTitle("DeleteGroupOfColor1"), u(c.deleteGroup));
        EXPECT_EQ(action("SpeedButton1")->toolTip(), u(c.newProgramHint));
        // Two items keep their own captions in every language.
        EXPECT_EQ(action("Espaol1")->text(), u("E&spañol"));
        EXPECT_EQ(action("Deutsch1")->text(), u("&Deutsch"));

        EXPECT_EQ(widgetText("mxFlatCheckBox1"), u(c.activate));
        EXPECT_EQ(widgetText("Label1"), u(c.timerMode));
        EXPECT_EQ(widgetText("Label7"), u(c.color));
        EXPECT_EQ(widgetText("mxFlatRadioButton4"), u(c.startAt));
        EXPECT_EQ(widgetText("Label2"), u(c.actions));
        EXPECT_EQ(widgetText("Label5"), u(c.number));

        // Rebuilding the day list in a new language must keep the selected index.
        EXPECT_EQ(dayList()->currentIndex(), 2);
        EXPECT_EQ(dayList()->currentText(), u(c.wednesday));
        EXPECT_EQ(actionRows().mid(0, 3), (QStringList{QStringLiteral("shown ") + u(c.command),
                                                       QStringLiteral("shown ") + u(c.external),
                                                       QStringLiteral("shown ") + u(c.noAction)}));
        EXPECT_EQ(widgetText("SpeedButton18"), QStringLiteral("..."));
        EXPECT_EQ(widgetText("SpeedButton19"), u(c.valueCaption));

        EXPECT_EQ(actionMenu()[NoAction]->text(), u(c.noAction));
        EXPECT_EQ(outputEntry(Internal, 0), u(c.internal00));
        EXPECT_EQ(outputEntry(External, 255), u(c.external255));

        // After every switch the programs must equal the loaded ones, and after all four switches
        // the document must not be modified.
        EXPECT_EQ(doc().programs(), before);
    }
    EXPECT_FALSE(window->document()->isModified());
}

// The entries that hold a non-breaking space come out with byte 0xA0 where
// the operator sees them.
TEST_F(LanguageTest, NonBreakingSpacesReachTheScreenByteExact)
{
    writeSettings(writeProject("files.prg", project(2, [](int i, TimerProgram &p) {
                      p.ActionCount = 2;
                      // Program 0 starts with a timer-file action and program 1 with a directory
                      // action. Each has a second directory action, as the trailing comment says.
                      p.ActionCode = {quint8(i == 0 ? 0 : 1), 1, 1, 1, 1, 1}; // timer file T007 or the SONG directory
                      p.ActionParam = {quint8(i == 0 ? 7 : 0), 12, 0, 0, 0, 0};  // then directory F012
                  })),
                  kSpanish);
    start();
    ASSERT_EQ(uiLanguage(), kSpanish);
    const QString timerFile = widgetText("SpeedButton12"), directory = widgetText("SpeedButton13");
    window->programSelection()->selectProgram(1);
    const QString song = widgetText("SpeedButton12");

    // Declining the delete still logs the question at log[0]. The export then logs its result,
    // which the cases read at log[2].
    prompts.yesNo.push_back(false);
    window->editCommands()->deleteProgram();
    prompts.directories.push_back(dir.path());
    // The queued directory answers the export's folder dialog. The progress dialog keeps the
    // caption it last showed, and that caption is checked below.
    window->fileCommands()->exportSchedule();

    const struct {
        const char *what;
        QString shown;
        QByteArray bytes;
    } cases[] = {
        {"timer file row", timerFile, QByteArrayLiteral("Archivo de 'Timer' : T007")},
        {"directory row", directory, QByteArrayLiteral("Directorio\xA0: F012")},
        {"song row", song, QByteArrayLiteral("Directorio\xA0: SONG")},
        {"menu entry 1", actionMenu()[TimerFile]->text(), QByteArrayLiteral("Archivo de Temporizador\xA0: Txxx.mp3")},
        {"menu entry 2", actionMenu()[Directory]->text(), QByteArrayLiteral("Directorio\xA0: Fxxx")},
        {"delete question", prompts.log.value(0),
         QByteArrayLiteral("ask: \xBF" "Desea eliminar el programa seleccionado\xA0?")},
        {"export progress", window->progressDialog()->windowTitle(), QByteArrayLiteral("Programa (s)\xA0: 255 a 255 ")},
        {"export result", prompts.log.value(2), QByteArrayLiteral("warn: Exportaci\xF3n al fichero 'horal.hls' OK")},
    };
    for (const auto &c : cases) {
        // Each text must be encodable at all, and must encode to exactly the listed bytes.
        EXPECT_TRUE(cp1252::canEncode(c.shown)) << c.what;
        EXPECT_EQ(cp1252::fromUnicode(c.shown), c.bytes) << c.what;
    }
}

// The first start takes the user's language and records it; later starts
// follow the settings file whatever the user's language has become.
TEST_F(LanguageTest, FirstStartFollowsTheUserLanguageAndRecordsIt)
{
    const struct {
        quint16 id;
        Language language;
        const char *item, *name, *newProgram;
    } cases[] = {
        {0x0407, kGerman, "Deutsch1", "German", "&Neues Programm"},
        {0x100C, kFrench, "French1", "French", "&Nouveau Program"},
        {0x2C0A, kSpanish, "Espaol1", "Spanish", "&Nuevo Programa"},
        {0x180C, kEnglish, "English1", "English", "&New Program"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the settings file makes the next start a first start.
        QFile::remove(settingsPath());
        {
            // The user language id is scoped to this block, so it affects only this start.
            const ScopedUserLangID user(c.id);
            start(QSize(1100, 700), false);
        }
        EXPECT_EQ(uiLanguage(), c.language);
        for (const char *item : {"French1", "English1", "Espaol1", "Deutsch1"})
            EXPECT_EQ(action(item)->isChecked(), qstrcmp(item, c.item) == 0) << item;
        EXPECT_EQ(action("New1")->text(), u(c.newProgram));
        // Recorded at once, before any close.
        QFile settings(settingsPath());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        // The third line of the settings holds the language name. The file's lines end in CRLF, so
        // splitting on \n leaves a trailing \r.
        EXPECT_EQ(settings.readAll().split('\n').value(2), QByteArray(c.name) + '\r');
        settings.close();
        window->close();

        // The id chosen here always differs from the case's own, so the second start can only
        // match the case's language by following the settings.
        const ScopedUserLangID moved(c.id == 0x0407 ? 0x040C : 0x0407);
        start(QSize(1100, 700), false);
        EXPECT_EQ(uiLanguage(), c.language);
        EXPECT_TRUE(action(c.item)->isChecked());
        window->close();
    }
}

TEST_F(LanguageTest, SwitchingWithAnEmptyListLeavesTheActionRowsAlone)
{
    start();
    addPrograms(1);
    // Answering yes empties the list. The action rows must then keep their captions through the
    // language switch.
    prompts.yesNo.push_back(true);
    window->editCommands()->deleteProgram();
    ASSERT_EQ(doc().count(), 0);
    const QStringList rows = actionRows();

    trigger("French1");
    EXPECT_EQ(actionRows(), rows);
    EXPECT_EQ(widgetText("mxFlatCheckBox1"), QStringLiteral("Activer"));
    EXPECT_EQ(menuTitle("Edit1"), QStringLiteral("&Edition"));
    EXPECT_EQ(actionMenu()[NoAction]->text(), QStringLiteral("Pas d'Action..."));

    // The next program is captioned in the new language.
    addPrograms(1);
    // A program added after the switch gets its action rows and schedule in French.
    EXPECT_EQ(actionRows().mid(0, 2), (QStringList{QStringLiteral("shown Commande : Play"),
                                                   QStringLiteral("shown Pas d'Action...")}));
    EXPECT_TRUE(strip(0).schedule.startsWith(QStringLiteral("Le : "))) << qPrintable(strip(0).schedule);
    EXPECT_TRUE(strip(0).schedule.contains(QStringLiteral(" - A : "))) << qPrintable(strip(0).schedule);
}

TEST_F(LanguageTest, AboutBoxShowsTheLanguageCurrentWhenOpened)
{
    start();
    // About is reachable with F1.
    ASSERT_EQ(action("About1")->shortcut(), QKeySequence(Qt::Key_F1));
    const struct {
        const char *item, *caption, *version;
    } cases[] = {
        {"Deutsch1", "Über dem Orvik \"Horalis\" Programmer", "Version 2.6 (QT410 Lite Version)"},
        {"Espaol1", "Sobre el Porgramador \"Horaliss\" de Orvik", "Versión 2.6 (QT410 Lite Version)"},
        {"French1", "A propos de Orvik \"Horalis\" Programmer", "Version 2.6 (QT410 Lite Version)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        trigger(c.item);
        QStringList shown;
        // The handler shows the box so its labels are laid out, reads the title and three labels,
        // then hides the box and accepts.
        prompts.dialogs.push_back([&shown](QDialog *box) {
            box->show();
            shown << box->windowTitle();
            for (const char *name : {"StaticText1", "StaticText2", "StaticText3"})
                shown << box->findChild<QLabel *>(QLatin1String(name))->text();
            box->hide();
            return int(QDialog::Accepted);
        });
        prompts.log.clear();
        trigger("About1");
        EXPECT_EQ(prompts.log, QStringList{QStringLiteral("dialog: Form2")});
        // Only the title, the first label and the version follow the language; the product name
        // and the web address stay the same.
        EXPECT_EQ(shown, (QStringList{u(c.caption), u("Orvik \"Horalis\" Programmer"), u(c.version),
                                      QString::fromLatin1(kMakerWebAddress)}));
    }
}

TEST_F(LanguageTest, WebItemsOpenTheHomePageAndAnEmptySupportMail)
{
    start();
    trigger("French1");
    UrlCatcher catcher;
    // Registering handlers for both schemes catches the URLs here instead of launching a browser
    // or a mail program. They are unregistered right after the two triggers.
    for (const char *scheme : {"https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    trigger("HomePage1");
    trigger("SendEmailToSupport1");
    for (const char *scheme : {"https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));

    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl(QString::fromLatin1(kHomePageUrl)));
    // The support mail carries an encoded subject and an empty body.
    EXPECT_EQ(catcher.urls[1].toEncoded(), QByteArrayLiteral("mailto:") + kSupportMailAddress
                                               + "?subject=Subject%20:%20Orvik%20Support%20Request&body=");
}

} // namespace
} // namespace horalis

#include "LanguageTest.moc"
