// What the three programs answer on their command line before doing any work:
// one version for all, and the editor's own arguments.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Holds the outcome of one run; a default-constructed one, with code -1 and both texts empty,
// stands for a program that timed out or did not exit normally.
struct ProgramRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the program with the offscreen Qt platform, so the editor can start without a display, and
// with LC_ALL set to C, so the output does not depend on the user's locale settings.
ProgramRun run(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Allows 30 seconds. On timeout the child is killed and reaped before returning the default
    // result, so a hung program fails every code check instead of blocking the suite.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // A crash reports -1 rather than the exit code QProcess holds, so a crashed program can never
    // pass a check for 0.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const QString kEditor = QStringLiteral(HORALIS_EDITOR);

} // namespace

TEST(CommandLine, EveryProgramShowsTheProjectVersion)
{
    const QString version = QStringLiteral(HORALIS_VERSION);
    // An empty version would let "name \n" pass as a version line, so the test stops here.
    ASSERT_FALSE(version.isEmpty());
    // The editor is checked with both its long and its short option. Standard output must be
    // exactly the name, one space, the version and a newline, with nothing else on it.
    const struct {
        QString program;
        QString name;
        QString option;
    } cases[] = {
        {QStringLiteral(HORALIS_CLI), QStringLiteral("horalis"), QStringLiteral("--version")},
        {kEditor, QStringLiteral("horalis-programmer"), QStringLiteral("--version")},
        {kEditor, QStringLiteral("horalis-programmer"), QStringLiteral("-v")},
        {QStringLiteral(HORALIS_SIM), QStringLiteral("horalis-player-sim"), QStringLiteral("--version")},
    };
    for (const auto &c : cases) {
        const ProgramRun r = run(c.program, {c.option});
        EXPECT_EQ(r.code, 0) << c.name.toStdString();
        EXPECT_EQ(r.out, c.name + QLatin1Char(' ') + version + QLatin1Char('\n')) << c.name.toStdString();
    }
}

// A project path that cannot be opened is not refused here: the window opens
// and says why, as Open does.
TEST(CommandLine, EditorRefusesBadArgumentsBeforeShowingAWindow)
{
    // Help text is expected on standard output with code 0. Refusals are expected on standard
    // error with code 2, before any window is shown.
    const struct {
        QStringList args;
        int code;
        QString stream;  // "out" or "err"
        QString text;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("out"), QStringLiteral("Usage: horalis-programmer [FILE.prg]")},
        {{QStringLiteral("--bogus")}, 2, QStringLiteral("err"), QStringLiteral("unknown option '--bogus'")},
        {{QStringLiteral("a.prg"), QStringLiteral("b.prg")}, 2, QStringLiteral("err"),
         QStringLiteral("one project file at most")},
    };
    for (const auto &c : cases) {
        const ProgramRun r = run(kEditor, c.args);
        // The joined arguments name the failing case, and both streams are printed so a message
        // sent to the wrong stream shows.
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.code, c.code) << label;
        EXPECT_TRUE((c.stream == QLatin1String("out") ? r.out : r.err).contains(c.text))
            << label << ": " << r.out.toStdString() << r.err.toStdString();
    }
}

namespace {

// Reads NAME.1.scd from the manual directory. It returns an empty string if the file cannot be
// opened, which the caller's isEmpty assertion catches.
QString manualPage(const char *name)
{
    QFile f(QStringLiteral(HORALIS_MAN_DIR "/") + QLatin1String(name) + QStringLiteral(".1.scd"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The long options a --help text lists in its Options section, --help-all aside.
QStringList helpOptions(const QString &help)
{
    QStringList options;
    // The search for the end starts at the Options heading, so an Arguments heading earlier in the
    // text is not taken as the end.
    const qsizetype start = help.indexOf(QLatin1String("\nOptions:\n"));
    const qsizetype end = help.indexOf(QLatin1String("\nArguments:"), start);
    // Matches a long option at the start of an indented line, optionally after a short form. For
    // example, "  -o, --output FILE" yields "--output".
    static const QRegularExpression option(QStringLiteral("(?:^|\\n)\\s+(?:-\\w, )?(--[a-z][a-z-]*)"));
    // With no Arguments heading, the length of -1 takes the rest of the text.
    auto it = option.globalMatch(help.mid(start, end < 0 ? -1 : end - start));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (name != QLatin1String("--help-all"))
            options << name;
    }
    return options;
}

} // namespace

// A command or option added to a program and forgotten in its manual page.
TEST(CommandLine, ManualPagesDescribeEveryCommandAndOption)
{
    const QString horalisPage = manualPage("horalis");
    ASSERT_FALSE(horalisPage.isEmpty());
    const ProgramRun overview = run(QStringLiteral(HORALIS_CLI), {QStringLiteral("--help")});
    // Only the text after "Commands:" is searched, so usage lines above it are not taken for
    // commands.
    const qsizetype commandsAt = overview.out.indexOf(QLatin1String("Commands:\n"));
    ASSERT_GE(commandsAt, 0);
    // A command line is exactly two spaces, a lower-case name and a space. MultilineOption makes ^
    // match at every line start.
    static const QRegularExpression commandLine(QStringLiteral("^  ([a-z][a-z-]*) "), QRegularExpression::MultilineOption);
    QStringList commands;
    auto it = commandLine.globalMatch(overview.out.mid(commandsAt));
    while (it.hasNext())
        commands << it.next().captured(1);
    // A lower bound, so that a regex that matches nothing cannot let the loop below pass with no
    // checks at all.
    ASSERT_GE(commands.size(), 6);
    for (const QString &command : commands) {
        // Names must appear between asterisks, which is scdoc's bold markup, not merely somewhere
        // in the text.
        EXPECT_TRUE(horalisPage.contains(QLatin1Char('*') + command + QLatin1Char('*'))) << command.toStdString();
        const ProgramRun help = run(QStringLiteral(HORALIS_CLI), {command, QStringLiteral("--help")});
        const QStringList options = helpOptions(help.out);
        // A subcommand whose --help lists no options means the parsing of its help text failed, so
        // that counts as a failure.
        EXPECT_FALSE(options.isEmpty()) << command.toStdString();
        for (const QString &option : options)
            EXPECT_TRUE(horalisPage.contains(QLatin1Char('*') + option + QLatin1Char('*')))
                << command.toStdString() << ' ' << option.toStdString();
    }

    const QString simPage = manualPage("horalis-player-sim");
    const QStringList simOptions = helpOptions(run(QStringLiteral(HORALIS_SIM), {QStringLiteral("--help")}).out);
    // As with the commands, a floor of ten options keeps an empty parse from passing.
    EXPECT_GE(simOptions.size(), 10);
    for (const QString &option : simOptions)
        EXPECT_TRUE(simPage.contains(QLatin1Char('*') + option + QLatin1Char('*'))) << option.toStdString();
}
