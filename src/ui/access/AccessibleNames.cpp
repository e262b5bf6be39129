/*
 * Gives the editor's windows spoken names and keyboard reach for their click-only fields.
 * MakeAccessible registers the custom interfaces, names caption-less fields from a table keyed by
 * object name in the interface language, adds menu access keys, and marks the editor panel's
 * click-only fields and the action box's tool buttons with a property and a strong focus policy.
 * InstallAccessibility, once per application, applies the palette, installs the factory and an
 * application-wide AccessFilter. That filter reruns MakeAccessible as each window shows, renames
 * on a language change, turns Enter, Return or Space on a marked widget into a click, and rings
 * marked non-buttons with one shared focus frame.
 */
#include "ui/access/AccessibleNames.h"

#include "schedule/HolidayTexts.h"
#include "ui/UiLanguage.h"
#include "ui/access/AccessTexts.h"
#include "ui/access/AccessibleViews.h"
#include "ui/access/KeyboardAccess.h"
#include "ui/access/Palettes.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>

#include <utility>

namespace horalis {

namespace {

// Fields whose neighbouring caption is not tied to them, by object name.
constexpr std::pair<const char *, const OwnText *> kNamed[] = {
    {"mxFlatDateTimePicker1", &access_text::kClock}, {"mxFlatDateTimePicker2", &access_text::kDate},
    {"mxFlatComboBox1", &access_text::kWeekDay},     {"mxFlatSpinEdit1", &access_text::kMinute},
    {"Memo1", &access_text::kComments},               {"FindingsList", &access_text::kFindings},
    {"AgendaTable", &access_text::kAgenda},           {"HolidayPrograms", &holiday_text::kProgramsToSilence},
    {"PortList", &access_text::kPortList},            {"PortEdit", &access_text::kPortPath},
    {"Edit2", &access_text::kProgramTitle},           {"Memo2", &access_text::kComments},
    {"WeekTabs", &access_text::kWeekPages},
    {"SeriesPreview", &access_text::kSeriesPreview},  {"ImportPreview", &access_text::kImportPreview},
    {"HolidayCalendarPeriods", &holiday_text::kCalendarPeriods},
    {"HolidayCalendarPrograms", &holiday_text::kProgramsToSilence},
};

// The editor panel's fields that do their work on a click only.
constexpr const char *kClickOnly[] = {"Image16", "Image19", "StaticText1", "Panel2", "Shape8", "Memo1"};

// The mark MakeAccessible sets on a widget that Enter, Return and Space must press; AccessFilter
// reads it on key presses and focus changes.
const char *const kPressProperty = "horalisPressTarget";

// Only inside the editor panel: a dialog may use the same object names for
// ordinary fields (the properties' memo is "Memo1" too).
bool isClickOnly(const QWidget *widget)
{
    // The name is checked first; the ancestor walk runs only when it matched, and stops at the
    // first ancestor named "Panel1".
    bool named = false;
    for (const char *n : kClickOnly)
        named = named || widget->objectName() == QLatin1String(n);
    for (const QWidget *w = widget->parentWidget(); named && w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("Panel1"))
            return true;
    return false;
}

// Where a press lands: a text area takes its clicks on its viewport.
QWidget *pressTarget(QWidget *widget)
{
    // Any QAbstractScrollArea answers with its viewport; every other widget receives the click
    // itself.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area->viewport();
    return widget;
}

void nameControls(QWidget *window)
{
    // Read once, so every name set in one pass is in the same language.
    const Language language = uiLanguage();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // The window itself goes through the table too, not only its descendants.
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        for (const auto &[objectName, text] : kNamed)
            if (name == QLatin1String(objectName)) {
                // A caption borrowed from the screen reads without its colon.
                QString spoken = Tr(*text, language).trimmed();
                // Any number of trailing colons goes, with the spaces before each: a caption "Name
                // :" becomes "Name".
                while (spoken.endsWith(QLatin1Char(':')))
                    spoken = spoken.chopped(1).trimmed();
                w->setAccessibleName(spoken);
            }
    }
    // A field built of parts (a spin box's text line) takes its focus on an
    // inner part: the part answers to the field's name.
    for (QWidget *w : std::as_const(widgets)) {
        // A second pass, run after every name above is set, so an inner part copies the field's
        // final name; only Qt's internal parts, whose object names start with "qt_", are renamed.
        QWidget *inner = w->focusProxy();
        if (!inner || !inner->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The outer interface's Name is whatever a screen reader would hear for the field, whether
        // set above or taken from a caption tied to it.
        if (QAccessibleInterface *outer = QAccessible::queryAccessibleInterface(w))
            inner->setAccessibleName(outer->text(QAccessible::Name));
    }
}

class AccessFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter sees every object's events; non-widgets pass
        // through untouched.
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        // Runs on every show, not only the first; the repeat re-registers nothing, as
        // RegisterEditorInterfaces skips widgets it has already marked.
        case QEvent::Show:
            if (widget->isWindow())
                MakeAccessible(widget);
            break;
        // Only the names are redone here; the custom interfaces look their texts up in the current
        // language each time they are asked.
        case QEvent::LanguageChange:
            if (widget->isWindow())
                nameControls(widget);
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Enter on the keypad carries KeypadModifier and still counts; any other modifier,
            // such as Shift with Space, leaves the key to the widget.
            const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
            if (!press || key->modifiers() & ~Qt::KeypadModifier || !widget->property(kPressProperty).toBool())
                break;
            // A real button clicks itself and emits its signals; anything else gets a synthetic
            // left press and release at its centre.
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                button->click();
            else
                SendClick(pressTarget(widget));
            // Consumed, so the widget does not also act on the same key.
            return true;
        }
        case QEvent::FocusIn:
            // A label draws no focus of its own: a frame rings it.
            if (widget->property(kPressProperty).toBool() && !qobject_cast<QAbstractButton *>(widget)) {
                // One frame serves every marked widget, made on the first focus; the QPointer goes
                // null if the frame is destroyed, and a new one is made then.
                if (!m_ring)
                    m_ring = new QFocusFrame;
                m_ring->setWidget(widget);
                m_ring->show();
            }
            break;
        case QEvent::FocusOut:
            // Detaches only if the frame still rings this widget, so a focus that has already
            // moved on keeps its ring.
            if (m_ring && m_ring->widget() == widget)
                m_ring->setWidget(nullptr);
            break;
        default:
            break;
        }
        // Every event, handled or not, except the consumed key press, goes on to its target.
        return false;
    }

private:
    QPointer<QFocusFrame> m_ring;
};

} // namespace

void MakeAccessible(QWidget *window)
{
    // Registering comes first, so that nameControls' focus-proxy pass reads the names of the
    // custom interfaces.
    RegisterEditorInterfaces(window);
    nameControls(window);
    GiveMenuKeys(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Tool buttons sitting directly in "ActionBox" and the panel's click-only fields are the
        // ones Enter and Space must press.
        const bool actionButton = qobject_cast<QToolButton *>(w) && w->parentWidget()
                                  && w->parentWidget()->objectName() == QLatin1String("ActionBox");
        if (!actionButton && !isClickOnly(w))
            continue;
        w->setProperty(kPressProperty, true);
        // Only a widget that took no focus at all is raised; any existing focus policy is kept.
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    }
}

void InstallAccessibility()
{
    // With no application yet the call returns without setting the flag, so a later call installs;
    // after that every call is a no-op for the life of the process.
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    ApplyPaletteFromEnvironment();
    QAccessible::installFactory(&EditorAccessibleFactory);
    // The filter is a child of the application and goes with it.
    qApp->installEventFilter(new AccessFilter(qApp));
}

} // namespace horalis
