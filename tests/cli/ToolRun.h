#pragma once

// The command-line tool run as a user runs it, in a locale of the test's
// choosing (C unless said), so that dates and messages do not follow the
// machine's.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace horalis::testing {

struct ToolRun {
    int code = -1; // -1 as well when the tool crashed or did not end
    QString out;
    QString err;
    QByteArray bytes; // stdout as written, for output that is not text
};

inline ToolRun runTool(const QStringList &args, const QString &locale = QStringLiteral("C"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALIS_CLI), args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    const QByteArray bytes = p.readAllStandardOutput();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(bytes),
            QString::fromUtf8(p.readAllStandardError()), bytes};
}

} // namespace horalis::testing
