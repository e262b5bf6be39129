#pragma once
// A real ser2net on 127.0.0.1 that serves a pseudo-terminal (a simulated
// player's) as rfc2217:// or socket://, on a port free at run time, with its
// configuration and pid file in a temporary folder of its own.

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>

namespace horalis::testing {

// A TCP port nothing listens on right now.
inline quint16 FreeTcpPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

class Ser2net {
public:
    enum class Kind { Rfc2217, Raw };

    ~Ser2net() { stop(); }

    // Serves `device`; the pty is first set to `configuredBaud`, which an
    // rfc2217 client then changes. False, with the reason in error(), when
    // ser2net is missing or does not listen within a few seconds.
    bool start(const QString &device, Kind kind, int configuredBaud = 57600)
    {
        m_port = FreeTcpPort();
        if (!m_dir.isValid() || m_port == 0) {
            m_error = QStringLiteral("no temporary folder or free port");
            return false;
        }
        const QString accepter = kind == Kind::Rfc2217 ? QStringLiteral("telnet(rfc2217),tcp(nodelay),127.0.0.1,%1")
                                                       : QStringLiteral("tcp(nodelay),127.0.0.1,%1");
        const QString config = QStringLiteral("%YAML 1.1\n---\n"
                                              "connection: &player\n"
                                              "  accepter: %1\n"
                                              "  connector: serialdev,%2,%3n81,local\n"
                                              "  options:\n"
                                              "    kickolduser: true\n"
                                              // ser2net otherwise holds what the line sends for a few
                                              // milliseconds to fill its packets: each acknowledgement
                                              // would wait that long.
                                              "    chardelay: false\n")
                                   .arg(accepter.arg(m_port), device)
                                   .arg(configuredBaud);
        QFile file(m_dir.filePath(QStringLiteral("ser2net.yaml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
            m_error = QStringLiteral("cannot write the configuration");
            return false;
        }
        file.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("ser2net"), {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"),
                                                    file.fileName(), QStringLiteral("-P"),
                                                    m_dir.filePath(QStringLiteral("ser2net.pid"))});
        if (!m_process.waitForStarted(5000)) {
            m_error = QStringLiteral("ser2net does not start (is the ser2net package installed?): ")
                      + m_process.errorString();
            return false;
        }
        m_pid = m_process.processId();
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200)) {
                probe.abort();
                // The probe's connection must be gone before the client's.
                QThread::msleep(100);
                return true;
            }
            if (m_process.state() != QProcess::Running)
                break;
            QThread::msleep(50);
        }
        m_error = QStringLiteral("ser2net does not listen: ") + QString::fromLocal8Bit(m_process.readAll());
        return false;
    }

    // Ends it at once, as a pulled cable or a crashed server would; safe from
    // any thread.
    void kill() const
    {
        if (const qint64 pid = m_pid.load(); pid > 0)
            ::kill(pid_t(pid), SIGKILL);
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    quint16 port() const { return m_port; }
    QString url(Kind kind) const
    {
        return (kind == Kind::Rfc2217 ? QStringLiteral("rfc2217://127.0.0.1:%1") : QStringLiteral("socket://127.0.0.1:%1"))
            .arg(m_port);
    }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    std::atomic<qint64> m_pid{0};
    quint16 m_port = 0;
    QString m_error;
};

} // namespace horalis::testing
