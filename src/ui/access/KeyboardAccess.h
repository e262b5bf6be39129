#pragma once
// Keys for the project's own menu entries (those the design's tables do not
// caption): a shortcut each, and an access key free in its menu in whatever
// language the entry reads.

#include <QString>

class QMenu;
class QWidget;

namespace horalis {

// True for the project's own entries, by object name.
bool IsOwnMenuEntry(const QString &objectName);

// Gives each own entry of `menu` an access key that no other entry of the
// menu uses; the design's entries keep theirs. Safe to repeat: an entry keeps
// its key while it stays free.
void GiveAccessKeys(QMenu *menu);

// The own entries' shortcuts (where none is set yet), and their access keys
// each time a menu of `window` opens, after the menu has captioned itself.
void GiveMenuKeys(QWidget *window);

} // namespace horalis
