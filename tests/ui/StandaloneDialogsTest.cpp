// The export directory dialog, the verification window, the about box, the
// Help menu's links and the serial port chooser, each driven as a user would.

#include "text/Links.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/VerificationWindow.h"
#include "ui/dialogs/DirectoryDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Puts the interface language back after a test that switches it.
struct LanguageGuard {
    // The language in force when the guard is built is captured here, so the destructor restores
    // it even when an ASSERT returns early from the test.
    Language saved = uiLanguage();
    ~LanguageGuard() { setUiLanguage(saved); }
};

// The lookup searches all descendants by object name. It yields null when no child of that type
// has the name, which callers either assert on or, in clickButton, simply skip.
template <typename W>
W *child(const QWidget &parent, const char *name)
{
    return parent.findChild<W *>(QLatin1String(name));
}

// Runs `dialog` modally and lets `act` play the user once it is up. A dialog
// that does not close within five seconds ends with -1.
int execActing(QDialog &dialog, const std::function<void(QDialog &)> &act)
{
    // A zero-delay timer fires only once exec() is running its own event loop, so act runs against
    // the shown dialog. Both timers use the dialog as their context object, so Qt drops them if
    // the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    // exec() returns the code given to done(): Accepted is 1 and Rejected is 0, so -1 marks the
    // five-second timeout apart from either answer.
    return dialog.exec();
}

// The key is sent to the dialog widget itself rather than to its focused child, so QDialog's own
// Return and Escape handling decides the result.
std::function<void(QDialog &)> pressKey(Qt::Key key)
{
    return [key](QDialog &dialog) { QTest::keyClick(&dialog, key); };
}

// Only the name pointer is captured, so callers pass string literals that outlive the lambda. A
// missing button makes the action do nothing; the dialog then times out with -1 and the test fails
// on the result instead of crashing.
std::function<void(QDialog &)> clickButton(const char *name)
{
    return [name](QDialog &dialog) {
        auto *button = child<QPushButton>(dialog, name);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
    };
}

// A directory with a hidden and a visible subdirectory and a plain file.
struct DirFixture {
    // QTemporaryDir removes the whole tree, subdirectories included, when the fixture is
    // destroyed.
    QTemporaryDir tmp;
    QString root;
    DirFixture()
    {
        // cleanPath drops a trailing separator and redundant parts, so the string compares equal
        // to the paths the file system model reports.
        root = QDir::cleanPath(tmp.path());
        QDir(root).mkdir(QStringLiteral(".hidden"));
        QDir(root).mkdir(QStringLiteral("visible"));
        QFile file(root + QStringLiteral("/file.txt"));
        // The plain file must be left out of the dialog's listing, which the first test checks. A
        // failed open just leaves the file missing.
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
};

// Only column 0 (the file name) is read. Sorting makes the comparison independent of the order in
// which the model loaded the rows.
QStringList childNames(const QFileSystemModel &model, const QModelIndex &parent)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names << model.fileName(model.index(row, 0, parent));
    names.sort();
    return names;
}

// Calls `painted` as each paint event reaches the watched widget.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void()> painted) : m_painted(std::move(painted)) {}
    // The filter only observes: returning false lets every event, paints included, go on to the
    // viewport as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

} // namespace

TEST(DirectoryDialog, OpensAtTheGivenDirectoryListingHiddenSubdirectoriesOnly)
{
    DirFixture fx;
    ASSERT_TRUE(fx.tmp.isValid());
    DirectoryDialog dialog;
    auto *tree = child<QTreeView>(dialog, "LsDirTree211");
    ASSERT_NE(tree, nullptr);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    ASSERT_NE(model, nullptr);
    // The spy is attached before show(), so a directoryLoaded signal for the root emitted during
    // showing is not missed.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);

    dialog.setSelectedPath(fx.root);
    dialog.show();

    // Current index, selection and expansion are checked right after show(), before any background
    // loading can finish, so the dialog must set them synchronously.
    const QModelIndex current = tree->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(model->filePath(current), fx.root);
    EXPECT_TRUE(tree->selectionModel()->isSelected(current));
    EXPECT_TRUE(tree->isExpanded(current));
    // Every ancestor up to the model root must be expanded too; otherwise the current row would
    // sit hidden inside a collapsed branch.
    for (QModelIndex up = current.parent(); up.isValid(); up = up.parent())
        EXPECT_TRUE(tree->isExpanded(up)) << model->filePath(up).toStdString();

    // Children are counted only once the model has reported fx.root as loaded. Before that,
    // rowCount could be zero or partial. qWaitFor polls with its default timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const QList<QVariant> &args : loaded)
            if (args.at(0).toString() == fx.root)
                return true;
        return false;
    }));
    // The expected list holds both subdirectories, the hidden one included, and not file.txt: the
    // model lists directories only, hidden ones too.
    EXPECT_EQ(childNames(*model, current), (QStringList{QStringLiteral(".hidden"), QStringLiteral("visible")}));
    EXPECT_EQ(dialog.SelectedPath(), fx.root);
}

TEST(DirectoryDialog, BringsTheGivenDirectoryIntoViewOnceItsBranchesAreRead)
{
    // Forty siblings above it: the directory lies far below the first screen
    // of the tree, which the model fills in the background.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = QDir::cleanPath(tmp.path());
    // The names a00 to a39 are zero-padded so they sort before "zz", putting the target's branch
    // after forty siblings.
    for (int i = 0; i < 40; ++i)
        QDir(root).mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("zz/target")));
    const QString target = root + QStringLiteral("/zz/target");

    DirectoryDialog dialog;
    auto *tree = child<QTreeView>(dialog, "LsDirTree211");
    ASSERT_NE(tree, nullptr);
    dialog.setSelectedPath(target);
    dialog.show();
    // The target counts as in view when the centre of its row lies inside the viewport. An invalid
    // rect means its branch is not laid out yet.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QRect rect = tree->visualRect(tree->currentIndex());
        return rect.isValid() && tree->viewport()->rect().contains(rect.center());
    })) << "the chosen directory stays out of sight";
}

TEST(DirectoryDialog, OpensWithTheGivenDirectoryAlreadyInSight)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = QDir::cleanPath(tmp.path());
    for (int i = 0; i < 40; ++i)
        QDir(root).mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("zz/target")));

    DirectoryDialog dialog;
    auto *tree = child<QTreeView>(dialog, "LsDirTree211");
    ASSERT_NE(tree, nullptr);
    // Whether the chosen directory was in sight each time the tree was painted:
    // a first frame at "/" would show the jump.
    QList<bool> inSight;
    // Each viewport paint appends one entry, so a single false entry reveals a frame drawn while
    // the target was off-screen.
    PaintWatcher watcher([&] {
        const QRect rect = tree->visualRect(tree->currentIndex());
        inSight << (rect.isValid() && tree->viewport()->rect().contains(rect.center()));
    });
    tree->viewport()->installEventFilter(&watcher);
    dialog.setSelectedPath(root + QStringLiteral("/zz/target"));
    dialog.show();
    // The model reads the branches in the background while the tree is held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->updatesEnabled() && !inSight.isEmpty(); }));
    EXPECT_FALSE(inSight.contains(false)) << "painted with the chosen directory out of sight";
    // The target's grandparent is the temporary root, which holds the forty a-directories plus zz,
    // giving 41 rows. This shows the root's branch was read in full.
    EXPECT_EQ(tree->model()->rowCount(tree->currentIndex().parent().parent()), 41);
}

TEST(DirectoryDialog, SelectedPathIsTheGivenTextUntilTheUserPicksAnother)
{
    DirFixture fx;
    DirectoryDialog dialog;
    auto *tree = child<QTreeView>(dialog, "LsDirTree211");
    ASSERT_NE(tree, nullptr);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    ASSERT_NE(model, nullptr);

    // Kept as given, trailing separator included: the export joins it as is.
    const QString withSeparator = fx.root + QLatin1Char('/');
    dialog.setSelectedPath(withSeparator);
    dialog.show();
    EXPECT_EQ(dialog.SelectedPath(), withSeparator);

    const QModelIndex hidden = model->index(fx.root + QStringLiteral("/.hidden"));
    // The click waits until the hidden row has a laid-out rect; clicking earlier would hit empty
    // viewport.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->visualRect(hidden).isValid(); }));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(hidden).center());
    // A path picked in the tree comes back with native separators, while a path set by the caller
    // comes back exactly as given.
    EXPECT_EQ(dialog.SelectedPath(), QDir::toNativeSeparators(fx.root + QStringLiteral("/.hidden")));

    // A path that does not exist selects nothing and is still reported.
    const QString missing = fx.root + QStringLiteral("/missing");
    dialog.setSelectedPath(missing);
    EXPECT_FALSE(tree->currentIndex().isValid());
    EXPECT_EQ(dialog.SelectedPath(), missing);

    // The new text replaces both the earlier mouse pick and the missing path.
    dialog.setSelectedPath(fx.root);
    EXPECT_EQ(dialog.SelectedPath(), fx.root);
}

TEST(DirectoryDialog, OkAndEnterAcceptCancelAndEscapeReject)
{
    // Each case pairs a user action with the result exec() must return. The table is crossed with
    // two paths below, giving eight runs.
    const struct {
        const char *what;
        std::function<void(QDialog &)> act;
        int result;
    } cases[] = {
        {"OK button", clickButton("OKBtn"), QDialog::Accepted},
        {"Enter", pressKey(Qt::Key_Return), QDialog::Accepted},
        {"Cancel button", clickButton("CancelBtn"), QDialog::Rejected},
        {"Escape", pressKey(Qt::Key_Escape), QDialog::Rejected},
    };
    DirFixture fx;
    // The tree takes the focus when the dialog opens; that alone must not
    // change the answer, even when the given path selected nothing.
    const QString paths[] = {fx.root, fx.root + QStringLiteral("/missing")};
    for (const auto &c : cases)
        for (const QString &path : paths) {
            // A fresh dialog for each run, so a choice made in one run cannot carry over to the
            // next.
            DirectoryDialog dialog;
            dialog.setSelectedPath(path);
            auto *tree = child<QTreeView>(dialog, "LsDirTree211");
            ASSERT_NE(tree, nullptr);
            const auto focusThenAct = [&](QDialog &d) {
                // The focus change waits until the model holds rows. Clearing focus first and then
                // setting it with TabFocusReason makes the tree get a real focus-in event, even if
                // it already had focus.
                EXPECT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount() > 0; }));
                tree->clearFocus();
                tree->setFocus(Qt::TabFocusReason);
                c.act(d);
            };
            EXPECT_EQ(execActing(dialog, focusThenAct), c.result) << c.what;
            // The given path must survive every outcome, including the missing path where the tree
            // selected nothing.
            EXPECT_EQ(dialog.SelectedPath(), path) << c.what;
        }
}

TEST(Dialogs, CaptionsFollowTheInterfaceLanguageAtEachShow)
{
    const struct {
        Language language;
        const char *dirCaption;
        const char *dirPanel;
        const char *aboutCaption;
        const char *version;
        const char *portCaption;
        const char *ok;
        const char *cancel;
    } cases[] = {
        {kEnglish, "Selection of location directory",
         "Select the location directory where 'horal.hls' file is going to be exported.",
         "About Orvik \"Horalis\" Programmer", "Version 2.6 (QT410 Lite Version)", "RS232 - COM Port", "Ok", "Cancel"},
        {kFrench, "Sélection du répertoire d'exportation",
         "Sélectionnez le répertoire dans lequel le fichier 'horal.hls' sera exporté.",
         "A propos de Orvik \"Horalis\" Programmer", "Version 2.6 (QT410 Lite Version)", "RS232 - Port COM", "Ok",
         "Annuler"},
        {kGerman, "Wahl des Speicherstelleordners",
         "Wählen Sie den Speicherstelleordner wo die Datei 'horal.hls' exportiert sein wird.",
         "Über dem Orvik \"Horalis\" Programmer", "Version 2.6 (QT410 Lite Version)", "RS232 - Port COM", "OK",
         "Abbruch"},
        {kSpanish, "Seleccionar el directorio de destino",
         "Seleccionar el directorio de destino donde se exportará el fichero 'horal.hls' ",
         "Sobre el Porgramador \"Horaliss\" de Orvik", "Versión 2.6 (QT410 Lite Version)", "RS232 - Puerto COM", "Ok",
         "Anular"},
    };
    LanguageGuard guard;
    // Created once and shown again after each switch, as the editor does.
    DirectoryDialog directory;
    AboutBox about;
    ComPortDialog ports;
    for (const auto &c : cases) {
        setUiLanguage(c.language);
        // The Language value is turned into its integer form to tag failure messages.
        const std::string lang = std::to_string(c.language);

        directory.show();
        EXPECT_EQ(directory.windowTitle(), QString::fromUtf8(c.dirCaption)) << lang;
        EXPECT_EQ(child<QLabel>(directory, "Panel1")->text(), QString::fromUtf8(c.dirPanel)) << lang;
        // The directory dialog's buttons keep the same text in every language, so they are checked
        // against fixed strings rather than the table.
        EXPECT_EQ(child<QPushButton>(directory, "OKBtn")->text(), QStringLiteral("OK")) << lang;
        EXPECT_EQ(child<QPushButton>(directory, "CancelBtn")->text(), QStringLiteral("Annuler")) << lang;
        directory.hide();

        about.show();
        // activate() lays out the box at once, so the label sizes read below are final rather than
        // pre-layout values.
        about.layout()->activate();
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.aboutCaption)) << lang;
        const QString lines[] = {QStringLiteral("Orvik \"Horalis\" Programmer"), QString::fromUtf8(c.version),
                                 QString::fromLatin1(kMakerWebAddress)};
        const char *names[] = {"StaticText1", "StaticText2", "StaticText3"};
        for (int i = 0; i < 3; ++i) {
            auto *label = child<QLabel>(about, names[i]);
            ASSERT_NE(label, nullptr) << names[i];
            EXPECT_EQ(label->text(), lines[i]) << lang << ' ' << names[i];
            // The line fits the fixed box rather than being clipped.
            EXPECT_GE(label->width(), label->sizeHint().width()) << lang << ' ' << names[i];
            EXPECT_GE(label->height(), label->sizeHint().height()) << lang << ' ' << names[i];
        }
        about.hide();

        ports.show();
        EXPECT_EQ(ports.windowTitle(), QString::fromUtf8(c.portCaption)) << lang;
        EXPECT_EQ(child<QPushButton>(ports, "OKBtn")->text(), QString::fromUtf8(c.ok)) << lang;
        EXPECT_EQ(child<QPushButton>(ports, "CancelBtn")->text(), QString::fromUtf8(c.cancel)) << lang;
        ports.hide();
    }
}

TEST(VerificationWindow, HoldsTheLinesItIsGivenReadOnlyInAFixedPitchFont)
{
    VerificationWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("OKBottomDlg"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Vérif"));
    // Equal minimum and maximum sizes keep the window at one size.
    EXPECT_EQ(window.minimumSize(), QSize(464, 436));
    EXPECT_EQ(window.maximumSize(), QSize(464, 436));
    auto *memo = child<QPlainTextEdit>(window, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    // Columns of numbers line up: a space and every digit take one width.
    const QFontMetrics metrics(memo->font());
    // 'i' is included because a proportional font gives it a narrower advance than a space, so it
    // catches a font that is not fixed-pitch.
    for (char c : std::string("0123456789i"))
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(c)), metrics.horizontalAdvance(QLatin1Char(' '))) << c;

    QStringList full;
    for (int n = 0; n < 255; ++n)
        full << QStringLiteral(" 0 7 35 255 129 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 %1").arg(n);
    // The cases are a line with a leading space, an empty middle line, and 255 long lines. lines()
    // must hand each back exactly, with nothing trimmed or dropped.
    const QStringList cases[] = {
        {QStringLiteral(" 0 7 35")},
        {QStringLiteral("a"), QString(), QStringLiteral("b")},
        full,
    };
    for (const QStringList &lines : cases) {
        window.setLines(lines);
        EXPECT_EQ(window.lines(), lines) << lines.size();
    }
    window.clearLines();
    EXPECT_TRUE(window.lines().isEmpty());
    // Clearing empties both the stored lines and the visible text.
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST(AboutBox, FixedBoxWithBothPicturesClosedByOkOrEnter)
{
    AboutBox about;
    EXPECT_EQ(about.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(about.minimumSize(), QSize(431, 124));
    EXPECT_EQ(about.maximumSize(), QSize(431, 124));

    const struct {
        const char *name;
        QSize size;
    } pictures[] = {{"Image1", QSize(128, 54)}, {"Image2", QSize(32, 32)}};
    for (const auto &p : pictures) {
        auto *image = child<QLabel>(about, p.name);
        ASSERT_NE(image, nullptr) << p.name;
        const QPixmap pixmap = image->pixmap();
        ASSERT_FALSE(pixmap.isNull()) << p.name;
        // deviceIndependentSize divides by the device pixel ratio, so the expected size holds on
        // high-DPI screens too.
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), p.size) << p.name;
        // Something was drawn: the picture is not left fully transparent.
        const QImage img = pixmap.toImage();
        bool painted = false;
        // The scan stops at the first pixel with nonzero alpha; a fully transparent image leaves
        // painted false.
        for (int y = 0; y < img.height() && !painted; ++y)
            for (int x = 0; x < img.width() && !painted; ++x)
                painted = qAlpha(img.pixel(x, y)) != 0;
        EXPECT_TRUE(painted) << p.name;
    }

    auto *ok = child<QPushButton>(about, "OKBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    // Being the default button is what lets Enter accept, which the second exec checks.
    EXPECT_TRUE(ok->isDefault());
    // The same box is run modally twice; each exec starts a new modal loop.
    EXPECT_EQ(execActing(about, clickButton("OKBtn")), QDialog::Accepted);
    EXPECT_EQ(execActing(about, pressKey(Qt::Key_Return)), QDialog::Accepted);
}

TEST(HelpLinks, HomePageAndSupportMailUrls)
{
    const QUrl home = HomePageUrl();
    EXPECT_TRUE(home.isValid());
    EXPECT_EQ(home, QUrl(QString::fromLatin1(kHomePageUrl)));
    EXPECT_EQ(home.scheme(), QStringLiteral("https"));

    const QUrl mail = SupportMailUrl();
    ASSERT_TRUE(mail.isValid());
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QString::fromLatin1(kSupportMailAddress));
    const QUrlQuery query(mail);
    // FullyDecoded turns percent escapes back into spaces, so the subject is compared as the user
    // reads it.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Subject : Orvik Support Request"));
    // The body item is present but empty, which is why the encoded URL ends in "body=".
    EXPECT_TRUE(query.hasQueryItem(QStringLiteral("body")));
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("body")).isEmpty());
    // What the mail program receives: no raw spaces.
    EXPECT_EQ(mail.toEncoded(), QByteArrayLiteral("mailto:") + kSupportMailAddress
                                    + QByteArrayLiteral("?subject=Subject%20:%20Orvik%20Support%20Request&body="));
}

TEST(ComPortDialog, WhatTheUserTypesOnOpeningIsThePortTaken)
{
    // Whether a port was chosen before or not, the field has the keys.
    for (const QString &before : {QStringLiteral("ttyUSB0"), QStringLiteral("NONE"), QStringLiteral("/dev/pts/3")}) {
        SCOPED_TRACE(before.toStdString());
        ComPortDialog dialog;
        dialog.setPorts({QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")});
        dialog.setCurrentPort(before);
        QString focused;
        const int result = execActing(dialog, [&focused](QDialog &shown) {
            // Activating and waiting makes the dialog the active window, so focusWidget reports
            // where keystrokes would really go.
            shown.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
            // If nothing has focus, keys go to the dialog itself; the check on focused then fails
            // rather than dereferencing null.
            QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : &shown;
            focused = keys->objectName();
            // The expected result is exactly the typed text, so the focused field must not keep
            // the earlier port after the dialog opens.
            QTest::keyClicks(keys, QStringLiteral("/dev/pts/9"));
            QTest::keyClick(keys, Qt::Key_Return);
        });
        EXPECT_EQ(focused, QStringLiteral("PortEdit"));
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(dialog.selectedPort(), QStringLiteral("/dev/pts/9"));
    }
}

TEST(ComPortDialog, ChoosesAListedPortOrATypedPath)
{
    ComPortDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ComPortDialog"));
    auto *list = child<QListWidget>(dialog, "PortList");
    auto *edit = child<QLineEdit>(dialog, "PortEdit");
    auto *ok = child<QPushButton>(dialog, "OKBtn");
    ASSERT_TRUE(list && edit && ok);

    dialog.setPorts({QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")});
    dialog.show();

    // "NONE" is no choice yet: nothing to confirm.
    dialog.setCurrentPort(QStringLiteral("NONE"));
    EXPECT_EQ(dialog.selectedPort(), QString());
    EXPECT_FALSE(ok->isEnabled());

    dialog.setCurrentPort(QStringLiteral("ttyUSB0"));
    // ttyUSB0 is the second entry of the list set above, hence row 1.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(dialog.selectedPort(), QStringLiteral("ttyUSB0"));
    EXPECT_TRUE(ok->isEnabled());

    // Clicking the first row both selects ttyS0 and copies its name into the edit field.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog.selectedPort(), QStringLiteral("ttyS0"));
    EXPECT_EQ(edit->text(), QStringLiteral("ttyS0"));

    // A typed path of its own leaves the list without a selection...
    edit->clear();
    // The surrounding spaces are typed on purpose: selectedPort reports the path trimmed.
    QTest::keyClicks(edit, QStringLiteral(" /dev/pts/7 "));
    EXPECT_EQ(dialog.selectedPort(), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // ...and survives a refresh of the listing.
    dialog.setPorts({QStringLiteral("ttyS0"), QStringLiteral("ttyACM0")});
    // The refreshed list does not contain the typed path, yet it stays the selected port.
    EXPECT_EQ(dialog.selectedPort(), QStringLiteral("/dev/pts/7"));

    // Typing a listed name selects it.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("ttyACM0"));
    // ttyACM0 is the second entry of the refreshed list, so typing its name selects row 1.
    EXPECT_EQ(list->currentRow(), 1);

    edit->clear();
    // An empty field disables OK, the same as "NONE".
    EXPECT_FALSE(ok->isEnabled());
    dialog.hide();

    // The port is set while the dialog is hidden; exec() shows it again with that choice.
    dialog.setCurrentPort(QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(execActing(dialog, clickButton("OKBtn")), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedPort(), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(execActing(dialog, pressKey(Qt::Key_Escape)), QDialog::Rejected);
}
