#pragma once
// Screen reader access to the views that paint their items themselves: the
// program strips and the marks of the week grid. Each item is a child of its
// view's accessible object, with a spoken name, a place on screen, a state
// (selected, focused, checked when active) and a press action.

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace horalis {

// The accessibility factory of the editor's own widgets; given to
// QAccessible::installFactory once (InstallAccessibility does it).
QAccessibleInterface *EditorAccessibleFactory(const QString &className, QObject *object);

// Qt's own factory answers first for its plain classes (a QLabel, a
// QToolButton), so the editor's readings of those are registered for their
// widgets directly, before anyone asks. Safe to call again.
void RegisterEditorInterfaces(QWidget *window);

// A left click at the middle of `widget`: what its owner does with a click,
// the keyboard and the screen reader get too.
void SendClick(QWidget *widget);

} // namespace horalis
