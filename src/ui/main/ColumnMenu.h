#pragma once
// A popup menu that lays its entries out in columns of a fixed height, the way
// the player's long numbered lists (255 programs, 256 values...) have always
// been offered. QMenu wraps into columns only when the screen is too short,
// so the entries live here as plain QActions (tag in data(), text, icon,
// enabled state) and one grid widget inside the menu paints and picks them.
// Choosing an entry closes the menu chain and makes QMenu::exec() return that
// entry, exactly as for an ordinary menu item.

#include <QList>
#include <QMenu>

class QWidgetAction;

namespace horalis {

class ColumnGrid;

class ColumnMenu : public QMenu {
    Q_OBJECT
public:
    // `rowsPerColumn`: entries per column (32 for the numbered lists).
    explicit ColumnMenu(int rowsPerColumn, QWidget *parent = nullptr);
    ~ColumnMenu() override;

    // Adds an entry; the menu owns it. `tag` goes into data().
    QAction *addEntry(const QString &text, const QIcon &icon, int tag);
    // Every entry in order, hidden ones included.
    const QList<QAction *> &entries() const { return m_entries; }
    // The entry with data() == tag, or nullptr.
    QAction *entryByTag(int tag) const;

    int rowsPerColumn() const { return m_rows; }
    // Draw a vertical bar between the columns (the colour menu has one).
    void setColumnBar(bool on) { m_columnBar = on; }
    bool columnBar() const { return m_columnBar; }

    // Ends the menu with `entry` chosen: what the grid does on a click or on
    // Return. The entry's triggered() fires and exec() returns it.
    void choose(QAction *entry);

private:
    void ensureGrid();

    int m_rows;
    bool m_columnBar = false;
    QList<QAction *> m_entries;
    QWidgetAction *m_gridAction = nullptr;
    ColumnGrid *m_grid = nullptr;
};

} // namespace horalis
