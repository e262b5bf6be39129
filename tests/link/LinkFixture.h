#pragma once
// A simulated player on its own pseudo-terminal for every test, a driver with
// a short reply time-out, and hooks that record what the operator would see.

#include "link/PlayerSimulator.h"
#include "link/Transfers.h"
#include "model/DateTime.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace horalis {
inline void PrintTo(LinkResult code, std::ostream *os)
{
    *os << "code " << int(code) << " (" << LinkMessage(code, kEnglish).toStdString() << ")";
}
} // namespace horalis

namespace horalis::testing {

inline QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "test_link";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    return *QCoreApplication::instance();
}

// "00 0A FF" -> bytes
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct Recorder {
    int starts = 0;
    int finalizations = 0;
    std::vector<int> advanced;
    QStringList messages;

    TransferHooks hooks()
    {
        TransferHooks h;
        h.language = kEnglish;
        h.start = [this] { ++starts; };
        h.advance = [this](int n) { advanced.push_back(n); };
        h.finalization = [this] { ++finalizations; };
        h.showResult = [this](LinkResult code) { messages << LinkMessage(code, kEnglish); };
        h.showMessage = [this](const QString &message) { messages << message; };
        return h;
    }
    int lastAdvance() const { return advanced.empty() ? 0 : advanced.back(); }
};

class PlayerLink : public ::testing::Test {
protected:
    // Free slots carry the moment the filler program was made: fix it.
    static TDateTime fixedNow() { return EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0); }

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
    }

    LinkResult transmit(const ProgramList &programs, const Text &name)
    {
        return RunOnPort(driver, sim.portPath(),
                         [&] { return TransmitPrograms(driver, programs, name, recorder.hooks()); }, recorder.hooks());
    }
    LinkResult receive(ProgramList &programs)
    {
        return RunOnPort(driver, sim.portPath(),
                         [&] { return ReceivePrograms(driver, AppendTo(programs), recorder.hooks()); },
                         recorder.hooks());
    }

    static constexpr int kShortReplyMs = 1000;
    // The application comes first: the port below needs it.
    QCoreApplication &app = application();
    ScopedClock clock{fixedNow()};
    PlayerSimulator sim;
    SerialDriver driver{kShortReplyMs};
    Recorder recorder;
};

} // namespace horalis::testing
