#pragma once
// For the start-up benchmark only: with HORALIS_STARTUP_MARK naming a file,
// the editor writes there, once, the monotonic clock in milliseconds when the
// window has first been painted whole with the project it opened at start.
// Without the variable nothing is installed.

namespace horalis {

class MainWindow;

void InstallStartupMark(MainWindow *window);

} // namespace horalis
