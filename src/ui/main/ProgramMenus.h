#pragma once
// The editor panel's two menus about the program itself: its number (1..255,
// the numbers in use disabled) and its colour group (26 swatches). Both share
// the numbered-list layout of the action menus.

#include "model/ProgramList.h"

#include <QIcon>
#include <memory>

namespace horalis {

class ColumnMenu;

class ProgramMenus {
public:
    // `programIcon` and `bitIcon` mark the entries (the bit icon for 1, 2, 4 ... 128).
    ProgramMenus(const QIcon &programIcon, const QIcon &bitIcon);
    ~ProgramMenus();
    ProgramMenus(const ProgramMenus &) = delete;
    ProgramMenus &operator=(const ProgramMenus &) = delete;

    ColumnMenu *numberMenu() const { return m_numberMenu.get(); } // PopupMenu3
    ColumnMenu *colorMenu() const { return m_colorMenu.get(); }   // PopupMenu4

    // Enables every number but those `programs` hold.
    void updateNumbers(const ProgramList &programs);

private:
    // Popups of their own: no widget parent.
    std::unique_ptr<ColumnMenu> m_numberMenu;
    std::unique_ptr<ColumnMenu> m_colorMenu;
};

} // namespace horalis
