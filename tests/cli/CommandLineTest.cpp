// What the three programs answer on their command line before doing any work:
// one version for all, and the editor's own arguments.

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int code = -1;
    QString out;
    QString err;
};

ProgramRun run(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const QString kEditor = QStringLiteral(HORALIS_EDITOR);

} // namespace

TEST(CommandLine, EveryProgramShowsTheProjectVersion)
{
    const QString version = QStringLiteral(HORALIS_VERSION);
    ASSERT_FALSE(version.isEmpty());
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

TEST(CommandLine, EditorRefusesWhatItCannotOpenBeforeShowingAWindow)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.prg"));
    const struct {
        QStringList args;
        int code;
        QString stream;  // "out" or "err"
        QString text;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("out"), QStringLiteral("Usage: horalis-programmer [FILE.prg]")},
        {{missing}, 1, QStringLiteral("err"), missing + QStringLiteral(": no such file")},
        {{dir.path()}, 1, QStringLiteral("err"), QStringLiteral("is a folder, not a project file")},
        {{QStringLiteral("--bogus")}, 2, QStringLiteral("err"), QStringLiteral("unknown option '--bogus'")},
        {{QStringLiteral("a.prg"), QStringLiteral("b.prg")}, 2, QStringLiteral("err"),
         QStringLiteral("one project file at most")},
    };
    for (const auto &c : cases) {
        const ProgramRun r = run(kEditor, c.args);
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.code, c.code) << label;
        EXPECT_TRUE((c.stream == QLatin1String("out") ? r.out : r.err).contains(c.text))
            << label << ": " << r.out.toStdString() << r.err.toStdString();
    }
}
