// `horalis print`, run as a script runs it: no display, the example project.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PrintRun {
    int code = -1;
    QString err;
};

PrintRun horalis(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALIS_CLI), args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

const QString kDemo = QStringLiteral(HORALIS_TEST_DATA "/demo.prg");

} // namespace

TEST(CliPrint, WritesThePdfWithoutADisplay)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("demo.pdf"));
    const PrintRun run = horalis({QStringLiteral("--date-order"), QStringLiteral("dmy"), QStringLiteral("print"), kDemo, out,
                             QStringLiteral("--week"), QStringLiteral("2026-03-15"), QStringLiteral("--language"),
                             QStringLiteral("de")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString text = pdfText(out);
    for (const char *expected : {"Morning", "Demo", "Projekteigenschaften", "Montag", "Sonntag", "23:00", "Seite 1 von 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST(CliPrint, RefusesBadArgumentsAndUnreadableProjectsWithoutWriting)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QFile broken(dir.filePath(QStringLiteral("broken.prg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a project\r\n");
    broken.close();

    struct Case {
        QStringList args;
        int code;
        const char *inMessage;
    };
    const Case cases[] = {
        {{kDemo, out, QStringLiteral("--week"), QStringLiteral("2026-02-30")}, 2, "--week"},
        {{kDemo, out, QStringLiteral("--language"), QStringLiteral("it")}, 2, "--language"},
        {{kDemo}, 2, "expects"},
        {{dir.filePath(QStringLiteral("missing.prg")), out}, 1, "missing.prg"},
        {{broken.fileName(), out}, 1, "broken.prg"},
        {{kDemo, dir.filePath(QStringLiteral("no/such/dir/out.pdf"))}, 1, "out.pdf"},
    };
    for (const Case &c : cases) {
        const PrintRun run = horalis(QStringList{QStringLiteral("print")} + c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.inMessage))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}
