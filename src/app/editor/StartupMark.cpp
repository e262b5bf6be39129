#include "StartupMark.h"

#include "ui/main/MainWindow.h"

#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QWindow>

#include <chrono>

namespace horalis {

namespace {

// Watches the window's update requests and the exposes of its native side:
// the first one handled after the start-up work is over paints everything
// still dirty. The whole window is made dirty at that moment, so that nothing
// painted before counts.
class StartupMark : public QObject {
public:
    StartupMark(MainWindow *window, QString path) : QObject(window), m_window(window), m_path(std::move(path)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || m_window->FirstActivation())
            return false;
        if (!m_repaintAsked) {
            m_repaintAsked = true;
            m_window->update();
        }
        if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose)
            return false;
        // Handled here so that the time is taken once the pixels are out.
        static_cast<QObject *>(watched)->event(event);
        if (m_window->windowHandle()->isExposed()) {
            m_done = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            QFile file(m_path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(QByteArray::number(std::chrono::duration<double, std::milli>(now).count(), 'f', 1) + '\n');
        }
        return true;
    }

private:
    MainWindow *m_window;
    QString m_path;
    bool m_repaintAsked = false;
    bool m_done = false;
};

} // namespace

void InstallStartupMark(MainWindow *window)
{
    const QString path = qEnvironmentVariable("HORALIS_STARTUP_MARK");
    if (path.isEmpty() || !window->windowHandle())
        return;
    auto *mark = new StartupMark(window, path);
    window->installEventFilter(mark);
    window->windowHandle()->installEventFilter(mark);
}

} // namespace horalis
