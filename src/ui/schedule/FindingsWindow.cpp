#include "ui/schedule/FindingsWindow.h"

#include "schedule/CheckTexts.h"
#include "text/ProgramText.h"
#include "ui/UiLanguage.h"
#include "ui/WindowPlacement.h"
#include "ui/schedule/ScheduleFindings.h"
#include "ui/schedule/ScheduleMarks.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace horalis {

namespace {

constexpr int kRowRole = Qt::UserRole + 1;
// Small enough to sit beside the main window; the messages wrap to fit.
constexpr QSize kMinimumSize(400, 200);

// Enter on a finding does what a double-click does, whatever the style's habit.
class FindingsList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
            emit itemActivated(currentItem(), 0);
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
};

// A message wraps at the width of its column, and its row is as tall as the
// wrapped text: a long finding is read whole at any width of the window.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
        // The heights follow the column's width.
        connect(view->header(), &QHeaderView::sectionResized, this, [this] { emit sizeHintChanged(QModelIndex()); });
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize plain = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        // The style keeps this much free on each side of a text.
        const int margin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
        const int width = std::max(1, m_view->header()->sectionSize(index.column()) - 2 * margin);
        const QRect text = item.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, item.text);
        return {plain.width(), std::max(plain.height(), text.height() + plain.height() - item.fontMetrics.height())};
    }

private:
    QTreeView *m_view;
};

} // namespace

FindingsWindow::FindingsWindow(ProjectDocument *document, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_findings(ScheduleFindings::of(document))
    , m_list(new FindingsList)
    , m_summary(new QLabel)
{
    setObjectName(QStringLiteral("FindingsWindow"));
    KeepOnScreen(this);
    m_list->setObjectName(QStringLiteral("FindingsList"));
    m_summary->setObjectName(QStringLiteral("FindingsSummary"));
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    // Long messages wrap onto more lines rather than lose their end.
    m_list->setUniformRowHeights(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setItemDelegateForColumn(1, new WrappingDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->setExpandsOnDoubleClick(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_summary);

    // itemActivated comes with a double-click, and with Enter (above).
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { activate(item); });
    connect(m_findings, &ScheduleFindings::changed, this, [this] {
        if (isVisible())
            fill();
    });
    setMinimumSize(kMinimumSize);
    resize(560, 300);
    applyLanguage();
}

void FindingsWindow::applyLanguage()
{
    const Language language = uiLanguage();
    setWindowTitle(Tr(check_text::kWindowTitle, language));
    m_list->setHeaderLabels({Tr(check_text::kProgramColumn, language), Tr(check_text::kMessageColumn, language)});
    m_findings->refresh();
    fill();
}

void FindingsWindow::keyPressEvent(QKeyEvent *event)
{
    // A window beside the editor: Escape puts it away, as its close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindingsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // "Now" has moved since the last run: a date may have passed meanwhile.
    m_findings->refresh();
}

void FindingsWindow::fill()
{
    const Language language = uiLanguage();
    const QList<Finding> &findings = m_findings->findings();
    // Keep the user's place: the same program and kind stay current after a run.
    const QTreeWidgetItem *current = m_list->currentItem();
    const QString currentKey = current ? current->data(0, Qt::UserRole).toString() : QString();

    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(findings.size());
    QTreeWidgetItem *again = nullptr;
    for (const Finding &f : findings) {
        auto *item = new QTreeWidgetItem({ZeroPadded(f.program, 3), f.message});
        item->setIcon(0, SeverityIcon(f.severity));
        // A long message in a narrow window is cut: the tooltip holds it whole.
        item->setToolTip(1, f.message);
        item->setToolTip(0, Tr(f.severity == Severity::Error ? check_text::kError : check_text::kWarning, language));
        item->setData(0, kRowRole, f.row);
        const QString key = KindName(f.kind) + QLatin1Char(':') + QString::number(f.row);
        item->setData(0, Qt::UserRole, key);
        if (!again && key == currentKey)
            again = item;
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    if (again)
        m_list->setCurrentItem(again);
    // Emptied while it holds the focus and its current finding goes, the list
    // repaints the old current row only and leaves the others on screen as
    // they were: the whole list is asked for.
    m_list->viewport()->update();

    const int errors = ErrorCount(findings);
    m_summary->setText(findings.isEmpty() ? Tr(check_text::kNoProblem, language)
                                          : Tr(check_text::kSummary, language).arg(errors).arg(findings.size() - errors));
}

void FindingsWindow::activate(QTreeWidgetItem *item)
{
    if (item)
        emit programActivated(item->data(0, kRowRole).toInt());
}

void FindingsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLanguage();
    QWidget::changeEvent(event);
}

} // namespace horalis
