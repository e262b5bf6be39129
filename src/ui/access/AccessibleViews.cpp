/*
 * Builds the accessible interfaces of the editor's painted views and of the caption-less widgets
 * in its editor panel and action box. PaintedItems turns a subclass's item count, names,
 * rectangles, states and activation into child interfaces: each is a PaintedItem, registered once
 * per index and cached by id. ProgramListAccessible fills it from the program list and the main
 * window's document, WeekGridAccessible from the week view's agenda. PanelField and
 * ActionRowButton give single widgets their own name and a press action. EditorAccessibleFactory
 * picks among them by class name and ancestry, RegisterEditorInterfaces registers the ones for
 * plain Qt classes, and SendClick fakes a left click at a widget's centre.
 */
#include "ui/access/AccessibleViews.h"

#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "ui/UiLanguage.h"
#include "ui/access/AccessTexts.h"
#include "ui/access/SpokenNames.h"
#include "ui/main/FrameContent.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"
#include "ui/schedule/WeekView.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>

#include <vector>

namespace horalis {

namespace {

// A view whose items exist only as paint: it hands out one accessible child
// per item, created when first asked for and kept until the view goes.
class PaintedItems : public QAccessibleWidget {
public:
    // `itemRole` is the role given to every child item.
    PaintedItems(QWidget *widget, QAccessible::Role role, QAccessible::Role itemRole)
        : QAccessibleWidget(widget, role), m_itemRole(itemRole)
    {
    }
    ~PaintedItems() override
    {
        // Each id that child() registered is released here; a zero slot is an index that was never
        // asked for.
        for (QAccessible::Id id : m_ids)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    virtual int itemCount() const = 0;
    virtual QString itemName(int index) const = 0;
    // In the view's own coordinates.
    virtual QRect itemRect(int index) const = 0;
    virtual QAccessible::State itemState(int index) const = 0;
    virtual void activateItem(int index) = 0;
    // -1 when no item is current; focusChild checks for that.
    virtual int currentItem() const = 0;
    QAccessible::Role itemRole() const { return m_itemRole; }
    QWidget *viewWidget() const { return widget(); }

    int childCount() const override { return itemCount(); }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // `x` and `y` are screen coordinates, mapped into the view's own to match itemRect; when
        // items overlap, the lowest index wins.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < itemCount(); ++i)
            if (itemRect(i).contains(local))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() && currentItem() >= 0 ? child(currentItem()) : nullptr;
    }

private:
    QAccessible::Role m_itemRole;
    // Filled lazily by the const child(), hence mutable; slot i holds the id of item i, or 0 if
    // none has been made yet.
    mutable std::vector<QAccessible::Id> m_ids;
};

class PaintedItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedItem(PaintedItems *owner, int index) : m_owner(owner), m_index(index) {}

    // An item stays registered after the view shrinks, but reads as invalid: index 5 is invalid
    // once only 4 items remain.
    bool isValid() const override { return m_owner->isValid() && m_index < m_owner->itemCount(); }
    // A painted item has no QObject of its own.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window(); }
    QAccessibleInterface *parent() const override { return m_owner; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is given; every other text is empty.
        return t == QAccessible::Name && isValid() ? m_owner->itemName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_owner->itemRect(m_index);
        // itemRect is in the view's coordinates; Qt expects rect() in global screen coordinates.
        return QRect(m_owner->viewWidget()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return m_owner->itemRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = isValid() ? m_owner->itemState(m_index) : QAccessible::State();
        // Set on every item, valid or not.
        s.selectable = true;
        s.focusable = true;
        // Off screen when the view is hidden or the item lies outside the view's rectangle, as a
        // strip scrolled out of sight does.
        if (!m_owner->viewWidget()->isVisible() || !m_owner->viewWidget()->rect().intersects(m_owner->itemRect(m_index)))
            s.offscreen = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is the only extra one exposed.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Any action name other than press, or a press on an invalid item, does nothing.
        if (name == pressAction() && isValid())
            m_owner->activateItem(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    PaintedItems *m_owner;
    int m_index;
};

QAccessibleInterface *PaintedItems::child(int index) const
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    // Grows with zeros: asking for index 3 on an empty vector makes four slots, and slots 0 to 2
    // stay 0 until they are asked for.
    if (std::size_t(index) >= m_ids.size())
        m_ids.resize(std::size_t(index) + 1, 0);
    QAccessible::Id &id = m_ids[std::size_t(index)];
    // Registered once per index; the same id comes back on later calls, so a screen reader keeps
    // one object per item.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new PaintedItem(const_cast<PaintedItems *>(this), index));
    return QAccessible::accessibleInterface(id);
}

int PaintedItems::indexOfChild(const QAccessibleInterface *child) const
{
    // A linear search over the registered items; an id beyond the current item count answers -1.
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] && QAccessible::accessibleInterface(m_ids[i]) == child)
            return int(i) < itemCount() ? int(i) : -1;
    return -1;
}

// The program strips: each a row named as it would be read out.
class ProgramListAccessible : public PaintedItems {
public:
    explicit ProgramListAccessible(ProgramListView *view) : PaintedItems(view, QAccessible::List, QAccessible::ListItem) {}

    ProgramListView *view() const { return static_cast<ProgramListView *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget, such as one from nameControls, wins over the default.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Tr(access_text::kProgramList, uiLanguage());
        return PaintedItems::text(t);
    }
    // With no model the list reports no items.
    int itemCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QString itemName(int index) const override
    {
        // The document says more than the painted strip: the schedule in words.
        if (const auto *main = qobject_cast<MainWindow *>(view()->window()))
            if (index < main->document()->programs().size())
                return SpokenProgram(main->document()->programs()[index], uiLanguage());
        const auto strip = view()->model()->index(index, 0).data(ProgramListModel::FrameContentRole).value<FrameContent>();
        // The fallback reads the strip's number and title, joined by a comma.
        return strip.number + QStringLiteral(", ") + strip.title;
    }
    QRect itemRect(int index) const override
    {
        const QRect r = view()->visualRect(view()->model()->index(index, 0));
        // visualRect is in viewport coordinates; it is moved into the view's, as PaintedItems
        // expects.
        return QRect(view()->viewport()->mapTo(view(), r.topLeft()), r.size());
    }
    QAccessible::State itemState(int index) const override
    {
        QAccessible::State s;
        const QModelIndex item = view()->model()->index(index, 0);
        s.selected = view()->selectionModel() && view()->selectionModel()->isSelected(item);
        s.focused = view()->hasFocus() && view()->currentIndex() == item;
        // Active simply follows selected.
        s.active = s.selected;
        // Checked: the program is active on the player.
        s.checkable = true;
        s.checked = item.data(ProgramListModel::FrameContentRole).value<FrameContent>().active;
        return s;
    }
    // Activation emits the view's frameClicked with the row.
    void activateItem(int index) override { emit view()->frameClicked(index); }
    // An invalid current index gives row -1, which PaintedItems reads as no current item.
    int currentItem() const override { return view()->currentIndex().row(); }
};

// The marks of the week grid, in time order.
class WeekGridAccessible : public PaintedItems {
public:
    explicit WeekGridAccessible(WeekView *view) : PaintedItems(view, QAccessible::List, QAccessible::ListItem) {}

    WeekView *view() const { return static_cast<WeekView *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Tr(access_text::kWeekGrid, uiLanguage());
        return PaintedItems::text(t);
    }
    int itemCount() const override { return int(view()->agenda().firings.size()); }
    QString itemName(int index) const override
    {
        const Firing &f = view()->agenda().firings[index];
        // The firing's row picks its program from the view's program list.
        return SpokenFiring(view()->agenda().timeOf(f), view()->programs()[f.row], uiLanguage());
    }
    QRect itemRect(int index) const override
    {
        // An empty rectangle means the mark is not drawn on its own.
        if (const QRect r = view()->markRect(index); !r.isEmpty())
            return r;
        // A mark counted in its hour's "+N": the hour's cell stands for it.
        const Firing &f = view()->agenda().firings[index];
        // A firing at minute 615 of day 2 stands on hour 10 of day 2; a day of 7 or more has no
        // cell and gets an empty rectangle.
        return f.day() < 7 ? view()->cellRect(f.day(), f.minuteOfDay() / 60) : QRect();
    }
    QAccessible::State itemState(int index) const override
    {
        QAccessible::State s;
        // Only the view's current mark reads as selected.
        s.selected = view()->currentMark() == index;
        s.focused = s.selected && view()->hasFocus();
        return s;
    }
    void activateItem(int index) override
    {
        // The mark is made current first, so that the one activated is also the current one.
        view()->setCurrentMark(index);
        view()->activateMark(index);
    }
    int currentItem() const override { return view()->currentMark(); }
};

// A caption-less field of the editor panel that opens its editor on a click:
// a button with a name of its own and its shown value as description.
class PanelField : public QAccessibleWidget {
public:
    // `m_name` is a reference; the factory passes only the constants of AccessTexts.h, which live
    // for the whole program.
    PanelField(QWidget *widget, const OwnText &name) : QAccessibleWidget(widget, QAccessible::Button), m_name(name) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name set on the widget wins over the table's.
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            const QString name = Tr(m_name, uiLanguage());
            // Compared by address, so only the swatch, built with kColour, gets its group put into
            // %1.
            return &m_name == &access_text::kColour ? name.arg(colourGroup()) : name;
        }
        if (t == QAccessible::Description)
            if (const auto *label = qobject_cast<QLabel *>(widget()); label && !label->text().isEmpty())
                return label->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            SendClick(widget());
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The swatch's group, two digits; the other fields have no %1.
    QString colourGroup() const
    {
        // Alpha is masked off so only RGB is compared. The first group whose palette colour equals
        // the swatch's background wins: group 3 gives "03", and no match gives "--".
        const QRgb shown = widget()->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
        for (int group = 1; group <= kColorGroupCount; ++group)
            if (ToRgb(PaletteColor(group)) == shown)
                return QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
        return QStringLiteral("--");
    }

    const OwnText &m_name;
};

// The two buttons of an action row: the row's number, then what they show.
class ActionRowButton : public QAccessibleWidget {
public:
    ActionRowButton(QAbstractButton *button, const OwnText &name)
        : QAccessibleWidget(button, QAccessible::Button), m_name(name)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        auto *button = static_cast<QAbstractButton *>(widget());
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        // The number comes from the button's "tag" property and the shown text loses its mnemonic
        // ampersands: tag 2 showing "&Lamp" reads "Action 2: Lamp" in English.
        return Tr(m_name, uiLanguage()).arg(button->property("tag").toInt()).arg(shown.simplified());
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<QAbstractButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    const OwnText &m_name;
};

bool insidePanel(const QWidget *widget)
{
    // Any ancestor named "Panel1" counts, however deep.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("Panel1"))
            return true;
    return false;
}

const OwnText *panelFieldName(const QString &objectName)
{
    static const std::pair<const char *, const OwnText *> fields[] = {
        {"Panel2", &access_text::kProgramNumber},   {"Shape8", &access_text::kColour},
        {"StaticText1", &access_text::kProgramTitle}, {"Image16", &access_text::kCollapsePanel},
        {"Image19", &access_text::kExpandPanel}};
    for (const auto &[name, text] : fields)
        if (objectName == QLatin1String(name))
            return text;
    return nullptr;
}

} // namespace

QAccessibleInterface *EditorAccessibleFactory(const QString &className, QObject *object)
{
    // Null for non-widgets and unknown classes lets Qt build its default interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // The names are compared with the namespace, as the meta-object reports them.
    if (className == QLatin1String("horalis::ProgramListView"))
        return new ProgramListAccessible(static_cast<ProgramListView *>(widget));
    if (className == QLatin1String("horalis::WeekView"))
        return new WeekGridAccessible(static_cast<WeekView *>(widget));
    // The panel's fields sit inside the panel; a label elsewhere keeps Qt's reading.
    if ((className == QLatin1String("QLabel") || className == QLatin1String("QFrame")) && insidePanel(widget))
        if (const OwnText *name = panelFieldName(object->objectName()))
            return new PanelField(widget, *name);
    if (className == QLatin1String("QToolButton") && widget->parentWidget()
        && widget->parentWidget()->objectName() == QLatin1String("ActionBox")) {
        // SpeedButton12..17 choose the actions, 18..23 their values.
        const int number = object->objectName().mid(11).toInt();
        if (object->objectName().startsWith(QLatin1String("SpeedButton")) && number >= 12 && number <= 23)
            return new ActionRowButton(static_cast<QAbstractButton *>(widget),
                                       number <= 17 ? access_text::kActionRow : access_text::kActionValue);
    }
    return nullptr;
}

void SendClick(QWidget *widget)
{
    // In local coordinates: a 40 by 20 widget is clicked at (20, 10).
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Press, then release, both delivered synchronously before SendClick returns.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void RegisterEditorInterfaces(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The property keeps a widget from being registered twice when its window shows again.
        if (w->property("horalisAccessible").toBool())
            continue;
        const QString className = QLatin1String(w->metaObject()->className());
        // The editor's own classes reach the factory through Qt's lookup.
        if (className.startsWith(QLatin1String("horalis::")))
            continue;
        if (QAccessibleInterface *iface = EditorAccessibleFactory(className, w)) {
            // Registering puts the interface in Qt's cache for this widget, so later lookups
            // return it rather than a default one.
            QAccessible::registerAccessibleInterface(iface);
            w->setProperty("horalisAccessible", true);
        }
    }
}

} // namespace horalis
