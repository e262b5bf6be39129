#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace horalis {
namespace {

// Frame position and inner size of each window as last seen.
QHash<QString, QRect> &places()
{
    static QHash<QString, QRect> remembered;
    return remembered;
}

QString keyOf(const QWidget *window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

class Keeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Sent before the window is mapped: a move now is where it appears.
            place(window);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (window->isVisible())
                remember(window);
            break;
        case QEvent::Hide:
            remember(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void remember(const QWidget *window)
    {
        places().insert(keyOf(window), QRect(window->frameGeometry().topLeft(), window->size()));
    }

    static void place(QWidget *window)
    {
        QWidget *main = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        // Before its first show the window manager has not framed the window
        // yet: the main window's frame is the best guess.
        QMargins margins = frameMargins(window);
        if (margins.isNull() && main)
            margins = frameMargins(main);
        QScreen *home = main ? main->screen() : QGuiApplication::primaryScreen();
        if (!home)
            return;

        QRect frame;
        QScreen *screen = home;
        const auto known = places().constFind(keyOf(window));
        if (known != places().constEnd()) {
            frame = QRect(known->topLeft(), known->size().grownBy(margins));
            // A screen unplugged since: back to the main window's.
            if (QScreen *at = QGuiApplication::screenAt(frame.center()))
                screen = at;
        } else {
            frame = QRect(QPoint(), window->size().grownBy(margins));
            frame.moveCenter(main ? main->frameGeometry().center() : home->availableGeometry().center());
        }
        const QRect fitted =
            FitOnScreen(frame, screen->availableGeometry(), window->minimumSize().grownBy(margins));
        window->resize(fitted.size().shrunkBy(margins));
        window->move(fitted.topLeft());
    }
};

} // namespace

QRect FitOnScreen(QRect frame, const QRect &available, QSize minimum)
{
    frame.setWidth(std::min(frame.width(), std::max(available.width(), minimum.width())));
    frame.setHeight(std::min(frame.height(), std::max(available.height(), minimum.height())));
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    return frame;
}

void KeepOnScreen(QWidget *window) { window->installEventFilter(new Keeper(window)); }

void ForgetWindowPlaces() { places().clear(); }

void MakeRoomForTitle(QWidget *window)
{
    // Title bars draw in their own, often bold and larger, font, next to an
    // icon and three buttons no toolkit can measure: a generous guess.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    constexpr int kButtonsAndIcon = 150;
    const int wanted = QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kButtonsAndIcon;
    // A minimum width set by hand replaces the layout's, which must still hold.
    window->setMinimumWidth(std::max({window->minimumWidth(), window->minimumSizeHint().width(), wanted}));
}

} // namespace horalis
