#pragma once
// Walking the program list with Up, Down, Home and End: which program becomes
// current and where the list scrolls. Pure arithmetic, so every rule can be
// checked without a window.

#include <optional>

namespace horalis {

struct NavigationStep {
    int row = -1;               // the program to select; -1 when the key does nothing
    std::optional<int> scroll;  // the new vertical scroll position, when it changes
};

// `key` is a Qt::Key; `current` the current row, `count` the number of
// programs, `scroll` the scroll position, `viewHeight` the visible height and
// `rowHeight` the height of one strip. Positions are not yet limited to the
// scroll bar's range: the caller's scroll bar does that.
NavigationStep NavigateKey(int key, int current, int count, int scroll, int viewHeight, int rowHeight);

} // namespace horalis
