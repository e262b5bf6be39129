// The player link as the user drives it from the editor: the port chosen in
// Options, the Send-Receive commands against a simulated player on a real
// pseudo-terminal, and the export trace in the verification window.

#include "MainWindowFixture.h"

#include "document/ProjectSession.h"
#include "link/LinkResult.h"
#include "link/LinkTexts.h"

#include "link/PlayerSimulator.h"
#include "link/PlayerLink.h"
#include "link/SerialDriver.h"
#include "model/DeviceBlock.h"
#include "model/DateTime.h"
#include "storage/ScheduleFile.h"
#include "ui/dialogs/VerificationWindow.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/main/EditorPanel.h"

#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

namespace horalis {

namespace {

// Encodes a program into its block frames, then packs the frames into bytes, so tests can compare
// a project program with what the simulated player stores.
QByteArray blockOf(const TimerProgram &program)
{
    BlockBytes frames;
    ProgramToBlock(program, frames, false);
    return PackBlockBytes(frames);
}

// A program that uses most of the block: weekly, three actions (Play, Stop,
// volume), a set time; the editor panel keeps it as it is.
TimerProgram weeklyProgram(quint8 number)
{
    TimerProgram p;
    p.Number = number;
    p.Active = 1;
    p.TimerMode = 2;
    p.WeekDay = 5;
    // Three actions are counted, matching the first three entries of each six-long action list;
    // the fixed date and time below keep the block identical from run to run.
    p.ActionCount = 3;
    p.ActionCode = {3, 3, 4, 1, 1, 1};
    p.ActionParam = {1, 3, 5, 0, 0, 0};
    p.Date = EncodeDate(2026, 12, 7);
    p.Time = EncodeTime(14, 5, 33, 0);
    return p;
}

// What the user saw, as plain strings so that a failure prints them readably.
std::vector<std::string> shown(const QStringList &log)
{
    std::vector<std::string> out;
    for (const QString &line : log)
        out.push_back(line.toStdString());
    return out;
}

// These prefixes match the lines the scripted prompts log: a message box as "warn: ", a question
// as "ask: ", and the port dialog's opening as kPortDialog.
QString warning(const QString &text) { return QStringLiteral("warn: ") + text; }
QString question(const QString &text) { return QStringLiteral("ask: ") + text; }
const QString kPortDialog = QStringLiteral("dialog: ComPortDialog");

} // namespace

// Extends the main window fixture with a fixed clock and with helpers that choose the port, read
// the progress caption and click Cancel in the middle of a run.
class LinkCommandsTest : public MainWindowTest {
protected:
    // Free slots carry the moment their filler program was made: fix it.
    ScopedClock clock{EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0)};

    // Opens the simulator's pseudo-terminal and fails the test with the simulator's own error text
    // when it cannot.
    static void startPlayer(PlayerSimulator &player)
    {
        QString error;
        ASSERT_TRUE(player.start(&error)) << error.toStdString();
    }

    // Options > RS232 - COM Port, the path typed in the dialog, OK.
    void choosePort(const QString &port)
    {
        // The queued handler runs when the port dialog opens: it types the path into PortEdit and
        // accepts, or rejects when the field is missing so the port stays as it was.
        prompts.dialogs.push_back([port](QDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("PortEdit"));
            EXPECT_NE(edit, nullptr);
            if (!edit)
                return int(QDialog::Rejected);
            edit->clear();
            QTest::keyClicks(edit, port);
            return int(QDialog::Accepted);
        });
        trigger("RS2321");
    }

    // The caption is read after the run, when the dialog is hidden, so it tells how far the run
    // got.
    QString progressCaption() const { return window->progressDialog()->windowTitle(); }
    // Builds the caption for program n: for a run that stopped at program 17, the ProgramsOf text,
    // then "17", then the ProgramsTo text.
    static QString caption255(int n) { return Tr(text::Message::ProgramsOf) + QString::number(n) + Tr(text::Message::ProgramsTo); }

    // Clicks the progress dialog's Cancel once the run has reached program
    // `n`; `clock` starts at the click.
    void cancelAt(int n, QElapsedTimer &clock)
    {
        QObject::connect(window->sendReceiveCommands()->playerLink(), &PlayerLink::advanced, window.get(), [this, n, &clock](int step) {
            // Reacts only to step n and only once, since a valid clock marks that Cancel was
            // already clicked; the clock is started before the click so the elapsed time counts
            // from it.
            if (step != n || clock.isValid())
                return;
            auto *cancel = window->progressDialog()->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
            ASSERT_NE(cancel, nullptr);
            EXPECT_TRUE(cancel->isVisible());
            EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
            clock.start();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
    }
};

TEST_F(LinkCommandsTest, TransmitSendsTheProjectAsTheScheduleFileHoldsIt)
{
    PlayerSimulator player;
    startPlayer(player);
    start();
    addPrograms(3);
    // Row 2 becomes the weekly program with number 3, so after the delete below the project holds
    // plain program 1 and weekly program 3.
    doc().modifyProgram(2, [](TimerProgram &p) { p = weeklyProgram(3); });
    window->programSelection()->selectProgram(1);
    // This Yes answers the delete confirmation; the transmit question gets its own Yes further
    // down.
    prompts.yesNo.push_back(true);
    trigger("Delete1"); // numbers 1 and 3 are left
    ProjectProperties properties = doc().project();
    properties.ProjectName = "Hall";
    doc().setProject(properties);
    ASSERT_EQ(numbers(), (QList<int>{1, 3}));
    const ProgramList programs = doc().programs();
    prompts.log.clear();

    choosePort(player.portPath());
    EXPECT_EQ(window->optionsCommands()->portName(), player.portPath());
    action("VerifyAfterTransmit1")->setChecked(false); // the transmit alone, without its read-back
    prompts.yesNo.push_back(true);
    trigger("Transmit1");

    // The question, and no message: success is silent.
    EXPECT_EQ(shown(prompts.log), shown(QStringList{kPortDialog, question(Tr(text::Message::AskTransmit))}));
    // The player holds the blocks an export writes: program 1, free slot 2, program 3, free slots after.
    EXPECT_EQ(player.schedule(), ScheduleBytes(programs, DateFormat{}).left(kScheduleBytes));
    // Slot 3 must hold exactly the bytes of the weekly program as blockOf encodes them.
    EXPECT_EQ(player.block(3), blockOf(weeklyProgram(3)));
    // The project name goes to EEPROM padded with zero bytes: four letters plus 60 zeros fill the
    // name area.
    EXPECT_EQ(player.eeprom(kEepromNameFirst, kEepromNameBytes), QByteArray("Hall") + QByteArray(60, '\0'));
    // There is one end of transfer, since verify is off and no read-back follows.
    EXPECT_EQ(player.endTransfers(), 1);
    // 255 exchanges of command and block, 64 EEPROM writes of four bytes, the end.
    EXPECT_EQ(player.received().size(), kSlotCount * (1 + kBlockSize) + kEepromNameBytes * 4 + 1);
    // The caption ends at 255 because a transmit walks every slot, free ones included.
    EXPECT_EQ(progressCaption(), caption255(255));
    EXPECT_FALSE(window->progressDialog()->isVisible());
    EXPECT_EQ(doc().programs(), programs);
    // ...but a passing note in the status bar.
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("2 programs transmitted"));
}

TEST_F(LinkCommandsTest, VerifyAfterTransmitReadsBackAndNamesTheProgramThatDiffers)
{
    // endTransfers is 2 when verify runs, one for the transmit and one for the read-back, and only
    // then does the caption gain "Verifying... ".
    struct Case {
        const char *name;
        bool verify;
        int corrupt;  // the program the player stores altered (0: none)
        QStringList shown; // after the question
        QString note;
        int endTransfers;
        QString lastCaption;  // the progress dialog's, once the run is over
    } cases[] = {
        {"verified", true, 0, {}, QStringLiteral("3 programs transmitted and verified"), 2,
         QStringLiteral("Verifying... ") + caption255(255)},
        {"one block altered", true, 2, {warning(Tr(link_text::kMismatchHeading, kEnglish))}, QString(), 2,
         QStringLiteral("Verifying... ") + caption255(255)},
        {"not asked", false, 2, {}, QStringLiteral("3 programs transmitted"), 1, caption255(255)},
    };
    // One window and three programs serve all cases; each case gets its own player on a new
    // pseudo-terminal and chooses it again as the port.
    start();
    addPrograms(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSimulator player;
        startPlayer(player);
        // Only corruptProgram is set; the other faults keep their defaults.
        player.setFaults({.corruptProgram = c.corrupt});
        choosePort(player.portPath());
        action("VerifyAfterTransmit1")->setChecked(c.verify);
        prompts.log.clear();
        prompts.yesNo.push_back(true);
        trigger("Transmit1");

        ASSERT_GE(prompts.log.size(), 1);
        EXPECT_EQ(prompts.log.first(), question(Tr(text::Message::AskTransmit)));
        const QStringList after = prompts.log.mid(1);
        // The mismatch message is checked line by line: its heading exactly, then a single detail
        // line that must name program 2 and its action parameters, whatever else it says.
        if (c.corrupt && c.verify) {
            // The heading, then exactly the altered program and what differs in it.
            ASSERT_EQ(after.size(), 1);
            const QStringList lines = after.first().split(QLatin1Char('\n'));
            EXPECT_EQ(lines.first(), c.shown.first());
            ASSERT_EQ(lines.size(), 2) << after.first().toStdString();
            EXPECT_TRUE(lines[1].contains(QStringLiteral("2"))) << lines[1].toStdString();
            EXPECT_TRUE(lines[1].contains(QStringLiteral("action parameters"))) << lines[1].toStdString();
        } else {
            EXPECT_EQ(after, c.shown);
        }
        // The note is empty when a mismatch is reported, so a failed verify leaves no note of
        // success.
        EXPECT_EQ(window->statusBar()->currentMessage(), c.note);
        EXPECT_EQ(player.endTransfers(), c.endTransfers);
        EXPECT_EQ(progressCaption(), c.lastCaption);
    }
}

TEST_F(LinkCommandsTest, VerifyAfterTransmitIsCheckedByDefaultAndKeptInTheSettings)
{
    start();
    // The ampersand is removed from the text below so that the comparison ignores the menu
    // mnemonic.
    EXPECT_TRUE(action("VerifyAfterTransmit1")->isCheckable());
    EXPECT_TRUE(action("VerifyAfterTransmit1")->isChecked());
    EXPECT_EQ(action("VerifyAfterTransmit1")->text().remove(QLatin1Char('&')), QStringLiteral("Verify after Transmit"));
    action("VerifyAfterTransmit1")->setChecked(false);
    // Closing writes the settings file, which is read back to find the unchecked option stored as
    // 0 before a new window starts from it.
    window->close();
    Settings saved;
    ASSERT_TRUE(ReadSettings(settingsPath(), saved).ok);
    EXPECT_EQ(saved.VerifyAfterTransmit, 0);
    window.reset();
    start(QSize(1100, 700), false);
    EXPECT_FALSE(action("VerifyAfterTransmit1")->isChecked());
}

TEST_F(LinkCommandsTest, ReceiveAppendsThePlayersProgramsInNumberOrderAndSelectsTheLast)
{
    PlayerSimulator player;
    startPlayer(player);
    // The player is given programs out of number order, 200, then 5, then 2, so the receive has to
    // sort them.
    player.setProgram(weeklyProgram(200));
    player.setProgram(weeklyProgram(5));
    TimerProgram two;
    two.Number = 2;
    two.TimerMode = 3;
    player.setProgram(two);
    start();
    addPrograms(1);
    doc().modifyProgram(0, [](TimerProgram &p) { p.Title = "kept"; });
    doc().takeSavedCopy();
    prompts.log.clear();

    choosePort(player.portPath());
    prompts.yesNo.push_back(true);
    trigger("Receive1");

    EXPECT_EQ(shown(prompts.log), shown(QStringList{kPortDialog, question(Tr(text::Message::AskReceive))}));
    // Received programs 2, 5 and 200 come after program 1 in number order, and the project's own
    // program keeps its title.
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 5, 200}));
    EXPECT_EQ(doc().program(0).Title, "kept");
    // Rows from 1 on are the received programs: each must match the player's block and carry "..."
    // as its title.
    for (int row = 1; row < doc().count(); ++row) {
        const TimerProgram &p = doc().program(row);
        EXPECT_EQ(blockOf(p), player.block(p.Number)) << "program " << int(p.Number);
        EXPECT_EQ(p.Title, "...");
    }
    // Row 3, program 200, is the last one received and becomes both the session's current row and
    // the editor's row.
    EXPECT_EQ(window->session()->current(), 3);
    EXPECT_EQ(window->editorPanel()->currentRow(), 3);
    EXPECT_TRUE(window->document()->isModified());
    EXPECT_EQ(player.endTransfers(), 1);
    EXPECT_TRUE(action("New1")->isEnabled());
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("3 programs received"));
}

TEST_F(LinkCommandsTest, ReceiveTakesProgramsInByNumberAsOneUndoStep)
{
    PlayerSimulator player;
    startPlayer(player);
    for (int number = 3; number <= 8; ++number)
        player.setProgram(weeklyProgram(number));
    start();
    // Programs 1 to 5, with titles the player never holds.
    doc().replaceAll(project(5, [](int, TimerProgram &p) { p.Color = PaletteColor(4); }));
    window->programSelection()->selectFirst();
    const ProgramList before = doc().programs();
    choosePort(player.portPath());
    prompts.yesNo.push_back(true);
    trigger("Receive1");

    // Numbers 3 to 5 were already in the project, so the six received programs give eight in all,
    // not eleven.
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Rows 0 to 4 keep their titles and colour, even rows 2 to 4, whose blocks the receive
    // replaced.
    for (int row = 0; row < 5; ++row) {
        const TimerProgram &p = doc().program(row);
        EXPECT_EQ(p.Title, "Program " + QByteArray::number(row + 1)) << row;
        EXPECT_EQ(p.Color, PaletteColor(4)) << row;
    }
    // Row r holds program r+1, so rows 2 to 7 carry the received programs 3 to 8.
    for (int row = 2; row < 8; ++row)
        EXPECT_EQ(blockOf(doc().program(row)), player.block(row + 1)) << "program " << row + 1;
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("6 programs received"));
    EXPECT_EQ(window->session()->undoStack()->count(), 1);

    // A single Undo restores both the programs and the first-row selection from before the
    // receive.
    trigger("Undo1");
    EXPECT_EQ(doc().programs(), before);
    EXPECT_EQ(window->session()->current(), 0);
}

TEST_F(LinkCommandsTest, APlayerFaultShowsItsMessageAndKeepsWhatWasDone)
{
    const QString notReady = Tr(LinkResult::NotReady);
    // Each case sets a simulator fault, the command, the number of programs the project starts
    // with, and the expected message, last program in the caption, programs taken in and count of
    // end transfers.
    struct Case {
        const char *name;
        PlayerSimulator::Faults faults;
        const char *command;
        int programsBefore;
        QString message;
        int lastProgram; // in the progress caption afterwards
        QList<int> received;
        int endTransfers; // sent only while the line itself is sound
    } cases[] = {
        {"silent from program 17", {.silentFromProgram = 17}, "Transmit1", 0, notReady, 17, {}, 0},
        {"silent at the project name", {.silentFromProgram = 256}, "Transmit1", 0, Tr(LinkResult::EepromWriteError), 255, {}, 0},
        {"short block", {.shortBlockAt = 20}, "Receive1", 0, Tr(LinkResult::ReadError), 20, {3}, 0},
        // A received program replaces the one of its number: only numbers the
        // project lacks need a free place (here the project holds 254 programs
        // numbered 1, so 3 fits and 20 does not).
        {"project full", {}, "Receive1", 254, Tr(text::Limit::TooManyPrograms), 20, {3}, 1},
    };

    start();
    // The reply timer is set to 300 ms for the cases in which the player stops answering.
    window->sendReceiveCommands()->replyTimer()->setInterval(300);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSimulator player;
        startPlayer(player);
        player.setFaults(c.faults);
        TimerProgram p;
        p.Number = 3;
        player.setProgram(p);
        p.Number = 20;
        player.setProgram(p);
        // The starting project holds c.programsBefore programs, all numbered 1: none for the first
        // three cases and 254 for the full one.
        doc().replaceAll(project(c.programsBefore, [](int, TimerProgram &p) { p.Number = 1; }));
        window->programSelection()->selectFirst();
        choosePort(player.portPath());
        prompts.log.clear();

        prompts.yesNo.push_back(true);
        trigger(c.command);

        // The transmit command logs the transmit question, and any other command logs the receive
        // question.
        const QString asked = Tr(QByteArray(c.command) == "Transmit1" ? text::Message::AskTransmit : text::Message::AskReceive);
        EXPECT_EQ(shown(prompts.log), shown(QStringList{question(asked), warning(c.message)}));
        EXPECT_EQ(progressCaption(), caption255(c.lastProgram));
        // The programs after the starting ones are those taken in before the fault: program 3 when
        // the short block or the full project stops the run at 20.
        EXPECT_EQ(numbers().mid(c.programsBefore), c.received);
        EXPECT_EQ(player.endTransfers(), c.endTransfers);
        EXPECT_FALSE(window->progressDialog()->isVisible());
        // A failure has its message box and no note of success.
        EXPECT_EQ(window->statusBar()->currentMessage(), QString());
    }
}

TEST_F(LinkCommandsTest, EachTransferAsksFirstAndWithoutAPortOnlyReportsTheOpeningError)
{
    start();
    addPrograms(2);
    prompts.log.clear();
    // A new window starts with the port NONE.
    EXPECT_EQ(window->optionsCommands()->portName(), QStringLiteral("NONE"));
    // A port dialog closed without a choice keeps the port.
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    trigger("RS2321");
    EXPECT_EQ(window->optionsCommands()->portName(), QStringLiteral("NONE"));

    PlayerSimulator player;
    startPlayer(player);
    const struct {
        const char *command;
        QString question;
    } commands[] = {{"Transmit1", Tr(text::Message::AskTransmit)}, {"Receive1", Tr(text::Message::AskReceive)}};
    for (const auto &c : commands) {
        SCOPED_TRACE(c.command);
        prompts.log.clear();
        // With No, the command stops after its question and shows no other prompt.
        prompts.yesNo.push_back(false);
        trigger(c.command);
        EXPECT_EQ(shown(prompts.log), shown(QStringList{question(c.question)}));

        prompts.log.clear();
        prompts.yesNo.push_back(true);
        // With Yes and no port, the command gets as far as opening the port and reports only that
        // error, leaving programs 1 and 2 and no progress dialog shown.
        trigger(c.command);
        EXPECT_EQ(shown(prompts.log),
                  shown(QStringList{question(c.question), warning(QStringLiteral("Opening Error of COM port"))}));
        EXPECT_EQ(numbers(), (QList<int>{1, 2}));
        EXPECT_FALSE(window->progressDialog()->isVisible());
    }

    // With the player chosen, No still sends nothing.
    choosePort(player.portPath());
    for (const auto &c : commands) {
        prompts.yesNo.push_back(false);
        trigger(c.command);
    }
    EXPECT_TRUE(player.received().isEmpty());

    // The next run starts without a port again.
    prompts.yesNo.push_back(false); // the save question at closing
    window->close();
    start();
    EXPECT_EQ(window->optionsCommands()->portName(), QStringLiteral("NONE"));
}

TEST_F(LinkCommandsTest, WhileThePlayerIsSilentTheWindowKeepsHandlingEventsAndStartsNothingElse)
{
    PlayerSimulator player;
    startPlayer(player);
    // The player answers nothing from program 1 on, so the transmit waits on the reply timer,
    // which is set to a second below.
    player.setFaults({.silentFromProgram = 1});
    start();
    addPrograms(1);
    choosePort(player.portPath());
    window->sendReceiveCommands()->replyTimer()->setInterval(1000);
    prompts.log.clear();

    int ticksDuringWait = 0;
    QTimer ticker;
    ticker.setInterval(10);
    // The ticker counts only while the progress dialog shows, that is, while the transfer waits.
    QObject::connect(&ticker, &QTimer::timeout, window.get(), [&] {
        if (!window->progressDialog()->isVisible())
            return;
        // On the first such tick the commands are triggered once, and then every toolbar button
        // bound to an action must be disabled.
        if (++ticksDuringWait == 1) {
            // A shortcut or a timer that fires now must not start anything.
            for (const char *name : {"Transmit1", "Receive1", "New1", "SpeedButton1", "Export1", "RS2321"})
                trigger(name);
            for (const QToolButton *button : window->findChildren<QToolButton *>()) {
                if (button->defaultAction()) {
                    EXPECT_FALSE(button->isEnabled()) << button->defaultAction()->objectName().toStdString();
                }
            }
        }
    });
    ticker.start();
    prompts.yesNo.push_back(true);
    trigger("Transmit1");
    ticker.stop();

    // A second of waiting at 10 ms a tick: a wait that blocked the thread would see none.
    EXPECT_GE(ticksDuringWait, 10);
    // Only the question and the not-ready warning are logged, so the commands triggered during the
    // wait showed nothing.
    EXPECT_EQ(shown(prompts.log), shown(QStringList{question(Tr(text::Message::AskTransmit)), warning(Tr(LinkResult::NotReady))}));
    EXPECT_EQ(doc().count(), 1);
    // The player received only the first transmit command byte, with no block after it.
    EXPECT_EQ(player.received(), QByteArray(1, char(kCmdTransmitProgram)));
    // The commands are back once the transfer is over.
    for (const char *name : {"Transmit1", "Receive1", "New1", "Export1", "RS2321", "Delete1"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
}

TEST_F(LinkCommandsTest, CancelStopsATransmitAtOnceAndTheWindowAnswersMeanwhile)
{
    PlayerSimulator player;
    startPlayer(player);
    player.setPaced(true); // over a second for the whole schedule
    start();
    addPrograms(3);
    const ProgramList programs = doc().programs();
    choosePort(player.portPath());
    prompts.log.clear();

    // Ticks are counted while the link runs, to show that the window's timers keep firing.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, window.get(), [&] {
        if (window->sendReceiveCommands()->playerLink()->isRunning())
            ++ticks;
    });
    ticker.start();
    QElapsedTimer sinceCancel;
    qint64 cancelMs = -1;
    // cancelMs takes the time from the click to the end of the run, or stays -1 when Cancel was
    // never clicked.
    QObject::connect(window->sendReceiveCommands()->playerLink(), &PlayerLink::finished, window.get(),
                     [&] { cancelMs = sinceCancel.isValid() ? sinceCancel.elapsed() : -1; });
    // The cancel comes at program 40, well before the last slot.
    cancelAt(40, sinceCancel);
    prompts.yesNo.push_back(true);
    trigger("Transmit1");
    ticker.stop();

    ASSERT_TRUE(sinceCancel.isValid()) << "the transmit never reached program 40";
    EXPECT_GE(cancelMs, 0);
    EXPECT_LT(cancelMs, 200) << "from the click on Cancel to the end of the run";
    // The window's own timers ran during the transfer.
    EXPECT_GE(ticks, 10);
    // The end of transfer went out last; nothing is shown for a cancel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.endTransfers() == 1; }, 1000));
    EXPECT_EQ(player.received().back(), char(kCmdEndTransfer));
    // The name area is still all zero bytes, because the run stopped before the name writes that
    // follow the slots.
    EXPECT_EQ(player.eeprom(kEepromNameFirst, kEepromNameBytes), QByteArray(kEepromNameBytes, '\0'));
    EXPECT_EQ(shown(prompts.log), shown(QStringList{question(Tr(text::Message::AskTransmit))}));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
    EXPECT_EQ(doc().programs(), programs);
    for (const char *name : {"Transmit1", "Receive1", "New1", "RS2321"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;

    // The next transmit goes through whole.
    action("VerifyAfterTransmit1")->setChecked(false);
    prompts.yesNo.push_back(true);
    trigger("Transmit1");
    EXPECT_EQ(player.schedule(), ScheduleBytes(programs, DateFormat{}).left(kScheduleBytes));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("3 programs transmitted"));
}

TEST_F(LinkCommandsTest, ACancelledReceiveLeavesTheProjectAndItsUndoStepsAsTheyWere)
{
    PlayerSimulator player;
    startPlayer(player);
    player.setPaced(true);
    // Programs 3 to 60 give the paced receive enough slots to reach program 30 before it ends.
    for (int number = 3; number <= 60; ++number)
        player.setProgram(weeklyProgram(quint8(number)));
    start();
    addPrograms(5);
    QUndoStack *undo = window->session()->undoStack();
    const ProgramList before = doc().programs();
    // The count, index and modified flag are kept to show that the cancelled receive pushed no
    // undo step and marked nothing.
    const int steps = undo->count();
    const int index = undo->index();
    const bool modified = window->document()->isModified();
    choosePort(player.portPath());
    prompts.log.clear();

    QElapsedTimer sinceCancel;
    cancelAt(30, sinceCancel);
    prompts.yesNo.push_back(true);
    trigger("Receive1");

    ASSERT_TRUE(sinceCancel.isValid()) << "the receive never reached program 30";
    // The programs received before the cancel at 30 are not kept in the project.
    EXPECT_EQ(doc().programs(), before);
    EXPECT_EQ(undo->count(), steps);
    EXPECT_EQ(undo->index(), index);
    EXPECT_EQ(window->document()->isModified(), modified);
    EXPECT_EQ(shown(prompts.log), shown(QStringList{question(Tr(text::Message::AskReceive))}));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.endTransfers() == 1; }, 1000));
}

TEST_F(LinkCommandsTest, ExportSaysWhatTheCardGaveBack)
{
    struct Case {
        const char *name;
        std::function<void(const QString &path)> card;  // what the card does to the written file
        QString shownPrefix;                             // the one message after the export
    } cases[] = {
        {"kept as written", {}, Tr(text::Message::ExportDone)},
        {"one byte altered",
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray bytes = file.readAll();
             // Flipping bit 0x40 of byte 100 makes the read-back differ there, so the message must
             // carry offset 100.
             bytes[100] = char(bytes[100] ^ 0x40);
             file.seek(0);
             file.write(bytes);
         },
         Tr(link_text::kExportDiffers).arg(100)},
        {"gone before the read-back", [](const QString &path) { QFile::remove(path); },
         Tr(link_text::kExportUnreadable).arg(QString())},
    };
    start();
    addPrograms(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The hook runs on the written file before it is read back, as a card would alter it; the
        // first case passes no hook.
        window->session()->setBeforeReadBack(c.card);
        prompts.log.clear();
        // The directory dialog is answered with the test's temporary folder.
        prompts.directories.push_back(dir.path());
        trigger("Export1");
        // The directory dialog, then one message.
        ASSERT_EQ(prompts.log.size(), 2) << prompts.log.join(QLatin1Char('|')).toStdString();
        // The message is matched by its start, with the offset or the empty argument already
        // filled in.
        EXPECT_TRUE(prompts.log.last().startsWith(warning(c.shownPrefix))) << prompts.log.last().toStdString();
    }
}

TEST_F(LinkCommandsTest, ExportFillsTheVerificationWindowAndImportClearsIt)
{
    start();
    addPrograms(2);
    doc().modifyProgram(1, [](TimerProgram &p) { p = weeklyProgram(7); });
    const ProgramList exported = doc().programs();
    prompts.directories.push_back(dir.path());
    // Exports program 1 and weekly program 7 into the test folder.
    trigger("Export1");

    trigger("Verification1");
    VerificationWindow *verification = window->fileCommands()->verificationWindow();
    EXPECT_TRUE(verification->isVisible());
    const QStringList lines = verification->lines();
    // The window has one line per slot, each block written as its bytes in decimal with a space
    // before each byte.
    ASSERT_EQ(lines.size(), kSlotCount);
    auto decimal = [](const QByteArray &block) {
        QString line;
        for (char byte : block)
            line += QLatin1Char(' ') + QString::number(quint8(byte));
        return line;
    };
    EXPECT_EQ(lines[0], decimal(blockOf(exported[0])));
    EXPECT_EQ(lines[6], decimal(blockOf(exported[1])));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" 0 2 129 "))) << lines[1].toStdString(); // a free slot

    prompts.yesNo.push_back(false); // do not save the changes
    // The file given to Import is in the folder the export wrote to, and the blocks compared below
    // must come back unchanged.
    prompts.files.push_back(dir.filePath(QStringLiteral("horal.hls")));
    trigger("Import1");
    EXPECT_TRUE(verification->lines().isEmpty());
    EXPECT_EQ(numbers(), (QList<int>{1, 7}));
    for (int row = 0; row < doc().count(); ++row)
        EXPECT_EQ(blockOf(doc().program(row)), blockOf(exported[row])) << "row " << row;
}

TEST_F(LinkCommandsTest, LinkMenusSitInPlaceAndFollowTheLanguage)
{
    start();
    QStringList bar;
    for (QAction *a : window->menuBar()->actions())
        bar << a->objectName();
    // Send-Receive sits between View and Options on the menu bar.
    EXPECT_EQ(bar, (QStringList{QStringLiteral("File1"), QStringLiteral("Edit1"), QStringLiteral("View1"),
                                QStringLiteral("SendReceive1"), QStringLiteral("Options1"), QStringLiteral("Help1")}));
    auto *options = window->findChild<QMenu *>(QStringLiteral("Options1"));
    ASSERT_NE(options, nullptr);
    // value(0) gives a null action on an empty menu, so the check fails instead of crashing.
    EXPECT_EQ(options->actions().value(0), action("RS2321"));

    const struct {
        const char *language;
        QString sendReceive, transmit, receive, port;
    } cases[] = {
        {"French1", QStringLiteral("&Envoyer-Recevoir"), QStringLiteral("&Transmettre les programmes"),
         QStringLiteral("&Recevoir les programmes"), QStringLiteral("&RS232 - Port COM")},
        {"Deutsch1", QStringLiteral("&Send-Receive"), QString::fromUtf8("Programme &Übertragen"),
         QStringLiteral("Programme &Empfangen"), QStringLiteral("&RS232 - Port COM")},
        {"English1", QStringLiteral("&Send-Receive"), QStringLiteral("&Transmit the Programs"),
         QStringLiteral("&Receive the Programs"), QStringLiteral("&RS232 - COM Port")},
    };
    // Each language action renames the link commands, while Verification keeps the same text in
    // all three.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        trigger(c.language);
        EXPECT_EQ(action("SendReceive1")->text(), c.sendReceive);
        EXPECT_EQ(action("Transmit1")->text(), c.transmit);
        EXPECT_EQ(action("Receive1")->text(), c.receive);
        EXPECT_EQ(action("RS2321")->text(), c.port);
        EXPECT_EQ(action("Verification1")->text(), QStringLiteral("&Verification..."));
    }
}

} // namespace horalis
