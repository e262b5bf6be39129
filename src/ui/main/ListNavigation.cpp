#include "ui/main/ListNavigation.h"

#include <Qt>

namespace horalis {

NavigationStep NavigateKey(int key, int current, int count, int scroll, int viewHeight, int rowHeight)
{
    NavigationStep step;
    if (count <= 0 || current < 0 || current >= count)
        return step;
    switch (key) {
    case Qt::Key_End:
        step.row = count - 1;
        step.scroll = (count - 1) * rowHeight;
        break;
    case Qt::Key_Home:
        step.row = 0;
        step.scroll = 0;
        break;
    case Qt::Key_Up:
        if (current == 0)
            break;
        step.row = current - 1;
        // Moving above the visible area scrolls by exactly one strip.
        if (step.row * rowHeight < scroll)
            step.scroll = step.row * rowHeight;
        break;
    case Qt::Key_Down:
        if (current >= count - 1)
            break;
        step.row = current + 1;
        // Moving below the visible area turns a page: the new strip becomes the top row.
        if (viewHeight + scroll < (current + 2) * rowHeight - 1)
            step.scroll = step.row * rowHeight;
        break;
    default:
        break;
    }
    return step;
}

} // namespace horalis
