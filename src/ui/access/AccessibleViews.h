#pragma once
// Screen reader access to the views that paint their items themselves: the
// program strips and the marks of the week grid. Each item is a child of its
// view's accessible object, with a spoken name, a place on screen, a state
// (selected, focused, checked when active) and a press action.

class QAccessibleInterface;
class QObject;
class QString;

namespace horalis {

// The accessibility factory of the editor's own widgets; given to
// QAccessible::installFactory once (InstallAccessibility does it).
QAccessibleInterface *EditorAccessibleFactory(const QString &className, QObject *object);

} // namespace horalis
