#pragma once
// Where the editor's own windows open: fully on the screen that holds the main
// window (a window manager may put a tall window's bottom below the screen's
// edge), and where the user last left them while the program runs.

#include <QRect>

class QWidget;

namespace horalis {

// `frame` moved (and, when larger, cut down to `available` but never below
// `minimum`) so that it lies inside `available`; when it cannot, its top left
// corner stays on the screen, where the title bar is.
QRect FitOnScreen(QRect frame, const QRect &available, QSize minimum = QSize());

// From now on `window` opens centred over the main window, fully on that
// window's screen, or at the place and size it had when last hidden (by its
// objectName, for the life of the program, even for a new window of the same
// name), moved back onto a screen if that place is no longer on one.
void KeepOnScreen(QWidget *window);
// Forgets every remembered place (tests).
void ForgetWindowPlaces();

// Widens `window` so that the window manager's title bar can show its title
// whole, whatever the language; called once its layout is complete, as the
// least width it sets replaces the layout's.
void MakeRoomForTitle(QWidget *window);

} // namespace horalis
