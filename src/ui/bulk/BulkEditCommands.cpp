/*
 * Runs the editor's commands that act on several programs at once, and puts them in the Edit menu,
 * the File menu and the program list's context menu. Each command takes its rows from the list's
 * selection, or the session's current row, and asks for input through a Prompts dialog where it
 * needs any. It then hands the work to a bulk edit function and passes the resulting BulkResult to
 * finish. finish warns, restores the selection, scrolls to the current row and refreshes which
 * entries are enabled. The clipboard, move and delete handlers return false below two rows,
 * leaving single programs to their caller.
 */
#include "ui/bulk/BulkEditCommands.h"

#include "document/BulkEdits.h"
#include "document/BulkTexts.h"
#include "model/Palette.h"
#include "storage/FileIo.h"
#include "storage/ProgramTable.h"
#include "text/LanguageManager.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/bulk/CopyToDaysDialog.h"
#include "ui/bulk/CsvImportDialog.h"
#include "ui/bulk/SeriesDialog.h"
#include "ui/bulk/ShiftDialog.h"
#include "ui/main/ProgramListView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace horalis {
namespace {

QIcon swatch(quint32 stored)
{
    // A 16-pixel square in the stored palette colour with a black outline, so a colour close to
    // the menu's own background still shows. The last pixel inside is 15, hence drawRect's 15.
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromRgb(ToRgb(stored)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

// Parented to the window, as are both menus, while the actions belong to this object, so
// everything goes away with the window. The retranslate and updateStates calls at the end set
// texts and enabled states before any signal arrives.
BulkEditCommands::BulkEditCommands(ProjectSession *session, ProgramListView *list, Prompts *prompts, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_list(list)
    , m_prompts(prompts)
    , m_window(window)
    , m_selectAll(new QAction(this))
    , m_selectedMenu(new QMenu(window))
    , m_colorMenu(new QMenu(window))
    , m_activate(new QAction(this))
    , m_deactivate(new QAction(this))
    , m_shift(new QAction(this))
    , m_copyToDays(new QAction(this))
    , m_series(new QAction(this))
    , m_exportCsv(new QAction(this))
    , m_importCsv(new QAction(this))
{
    m_selectAll->setObjectName(QStringLiteral("SelectAllPrograms"));
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    m_selectedMenu->setObjectName(QStringLiteral("SelectedProgramsMenu"));
    // The submenu's action carries the same object name as the menu. It is this action that sits
    // in the Edit menu, so IsOwnMenuEntry finds it there when access keys are handed out.
    m_selectedMenu->menuAction()->setObjectName(QStringLiteral("SelectedProgramsMenu"));
    m_colorMenu->setObjectName(QStringLiteral("SelectedColorMenu"));
    m_activate->setObjectName(QStringLiteral("ActivateSelected"));
    m_deactivate->setObjectName(QStringLiteral("DeactivateSelected"));
    m_shift->setObjectName(QStringLiteral("ShiftSelected"));
    m_copyToDays->setObjectName(QStringLiteral("CopyToDays"));
    m_series->setObjectName(QStringLiteral("Series"));
    m_exportCsv->setObjectName(QStringLiteral("ExportCsv"));
    m_importCsv->setObjectName(QStringLiteral("ImportCsv"));

    // One entry for each group from 1 to kColorGroupCount. Each lambda captures its group by
    // value, so each entry sets its own group. Texts start empty and retranslate fills them.
    for (int group = 1; group <= kColorGroupCount; ++group) {
        QAction *a = m_colorMenu->addAction(swatch(PaletteColor(group)), QString());
        a->setObjectName(QStringLiteral("SelectedColor%1").arg(group));
        connect(a, &QAction::triggered, this, [this, group] { setColorGroup(group); });
        m_colorActions.append(a);
    }
    m_selectedMenu->addMenu(m_colorMenu);
    m_selectedMenu->addActions({m_activate, m_deactivate, m_shift});

    connect(m_selectAll, &QAction::triggered, this, &BulkEditCommands::selectAll);
    connect(m_activate, &QAction::triggered, this, [this] { setActive(true); });
    connect(m_deactivate, &QAction::triggered, this, [this] { setActive(false); });
    connect(m_shift, &QAction::triggered, this, &BulkEditCommands::shiftTimes);
    connect(m_copyToDays, &QAction::triggered, this, &BulkEditCommands::copyToDays);
    connect(m_series, &QAction::triggered, this, &BulkEditCommands::series);
    connect(m_exportCsv, &QAction::triggered, this, &BulkEditCommands::exportCsv);
    connect(m_importCsv, &QAction::triggered, this, &BulkEditCommands::importCsv);

    ProjectDocument *document = m_session->document();
    connect(m_session, &ProjectSession::currentChanged, this, &BulkEditCommands::updateStates);
    // Inserts, removals, resets, a new current row and a new selection can all change what is
    // enabled, so each of them reruns updateStates.
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved})
        connect(document, signal, this, &BulkEditCommands::updateStates);
    connect(document, &ProjectDocument::resetDone, this, &BulkEditCommands::updateStates);
    connect(m_list, &ProgramListView::rowSelectionChanged, this, &BulkEditCommands::updateStates);
    connect(&LanguageManager::application(), &LanguageManager::languageChanged, this, &BulkEditCommands::retranslate);
    retranslate();
    updateStates();
}

void BulkEditCommands::attach(QMenu *editMenu, QMenu *fileMenu, QAction *fileBefore, const QList<QAction *> &listActions)
{
    editMenu->addSeparator();
    editMenu->addAction(m_selectAll);
    editMenu->addMenu(m_selectedMenu);
    editMenu->addActions({m_copyToDays, m_series});

    QAction *separator = new QAction(this);
    separator->setSeparator(true);
    // The CSV entries and their separator go in just ahead of fileBefore, in that order.
    fileMenu->insertActions(fileBefore, {m_exportCsv, m_importCsv, separator});

    // ActionsContextMenu makes the list's right-click menu show exactly its actions: the caller's
    // list actions, then a separator and the bulk entries.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction *listSeparator = new QAction(this);
    listSeparator->setSeparator(true);
    m_list->addActions(listActions);
    m_list->addActions({listSeparator, m_selectedMenu->menuAction(), m_copyToDays, m_series});
}

// Without a list there is no selection, so selection-based commands receive an empty row list.
QList<int> BulkEditCommands::selectedRows() const { return m_list ? m_list->selectedRows() : QList<int>{}; }

void BulkEditCommands::finish(const BulkResult &result)
{
    // A message is shown only with the Full, Failed or Nothing status; with any other status it is
    // dropped.
    if (!result.result.message.isEmpty()
        && (result.result.status == SessionResult::Status::Full || result.result.status == SessionResult::Status::Failed
            || result.result.status == SessionResult::Status::Nothing))
        m_prompts->warn(m_window, result.result.message);
    if (!m_list)
        return;
    // An empty selected list leaves the list's selection as it is rather than clearing it.
    if (!result.selected.isEmpty())
        m_list->selectRows(result.selected);
    // Scrolls to the session's current row, not to the reselected rows.
    const int current = m_session->current();
    if (current >= 0 && m_list->model())
        m_list->scrollTo(m_list->model()->index(current, 0));
    updateStates();
}

bool BulkEditCommands::deleteSelected()
{
    const QList<int> rows = selectedRows();
    // Returning false below two rows lets the caller's single-program path take over. True means
    // the bulk path handled the command, even when the user answers No.
    if (rows.size() < 2)
        return false;
    if (m_prompts->askYesNo(m_window, Tr(bulk_text::kAskDeleteMany).arg(rows.size())))
        finish(DeletePrograms(*m_session, rows));
    return true;
}

bool BulkEditCommands::cutSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.size() < 2)
        return false;
    finish(CutPrograms(*m_session, rows));
    return true;
}

bool BulkEditCommands::copySelected()
{
    const QList<int> rows = selectedRows();
    if (rows.size() < 2)
        return false;
    // Copying leaves the document and the selection unchanged, so finish is not called.
    CopyPrograms(*m_session, rows);
    return true;
}

bool BulkEditCommands::pasteSeveral()
{
    // Decided by how many programs are on the clipboard, not by the selection.
    if (m_session->clipboard().size() < 2)
        return false;
    finish(PastePrograms(*m_session));
    return true;
}

bool BulkEditCommands::moveSelected(int direction)
{
    const QList<int> rows = selectedRows();
    if (rows.size() < 2)
        return false;
    finish(MovePrograms(*m_session, rows, direction));
    return true;
}

void BulkEditCommands::selectAll()
{
    if (m_list)
        m_list->selectAllRows();
}

// Both act on the selected rows, which may be empty, because their entries are enabled by the
// current row alone.
void BulkEditCommands::setColorGroup(int group) { finish(SetColorGroup(*m_session, selectedRows(), group)); }

void BulkEditCommands::setActive(bool active) { finish(SetActive(*m_session, selectedRows(), active)); }

void BulkEditCommands::shiftTimes()
{
    const QList<int> rows = selectedRows();
    // With nothing selected no dialog opens, and the minutes are read only after OK.
    if (rows.isEmpty())
        return;
    ShiftDialog dialog(m_window);
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    finish(ShiftTimes(*m_session, rows, dialog.minutes()));
}

void BulkEditCommands::copyToDays()
{
    // Copy to days and series start from the session's current row, not the selection, so a
    // multi-row selection still copies one program.
    const int row = m_session->current();
    if (row < 0)
        return;
    CopyToDaysDialog dialog(m_session->document()->program(row).Number, m_window);
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    finish(CopyToDays(*m_session, row, dialog.weekdays()));
}

void BulkEditCommands::series()
{
    const int row = m_session->current();
    if (row < 0)
        return;
    // The dialog receives every program and the current row, and returns the first minute, the
    // last minute and the interval that AddSeries uses.
    SeriesDialog dialog(m_session->document()->programs(), row, m_window);
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    finish(AddSeries(*m_session, row, dialog.firstMinute(), dialog.lastMinute(), dialog.interval()));
}

QString BulkEditCommands::folder() const
{
    const QString project = m_session->fileName();
    // An unsaved project has an empty file name, so the file dialogs start in the home folder.
    // Otherwise they start in the project's folder.
    return project.isEmpty() ? QDir::homePath() : QFileInfo(project).absolutePath();
}

void BulkEditCommands::exportCsv()
{
    const QString path = m_prompts->saveFile(m_window, Tr(bulk_text::kCsvFilter), QStringLiteral("csv"), folder());
    if (path.isEmpty())
        return;
    // Exports every program of the document, not only the selection, with CsvSeparator's
    // separator. A write failure comes back in a FileResult, described in the interface language.
    const FileResult written =
        WriteFileAtomically(path, ProgramsToCsv(m_session->document()->programs(), CsvSeparator()));
    if (!written.ok)
        m_prompts->error(m_window, written.describe(uiLanguage()));
}

void BulkEditCommands::importCsv()
{
    const QString path = m_prompts->openFile(m_window, Tr(bulk_text::kCsvFilter), folder());
    if (path.isEmpty())
        return;
    QFile file(path);
    // A file that cannot be opened is reported with its path and Qt's reason, and the import
    // dialog never opens.
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompts->error(m_window, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return;
    }
    // The parsed table goes to the dialog with the current programs. The dialog's replace() choice
    // is then passed on to ImportPrograms.
    const TableRead read = ProgramsFromCsv(file.readAll(), CsvSeparator());
    CsvImportDialog dialog(read, m_session->document()->programs(), m_window);
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    const ProgramList programs = dialog.programs();
    // OK waits for a file without errors; an empty list here means there were some.
    if (programs.isEmpty() && !read.rows.isEmpty())
        return;
    // A file with no rows at all still reaches here with an empty list.
    finish(ImportPrograms(*m_session, programs, dialog.replace()));
}

// Runs at construction and on each languageChanged signal. Colour entries take their number from
// their position, so entry i shows group i + 1.
void BulkEditCommands::retranslate()
{
    m_selectAll->setText(Tr(bulk_text::kSelectAll));
    m_selectedMenu->setTitle(Tr(bulk_text::kSelectedPrograms));
    m_colorMenu->setTitle(Tr(bulk_text::kSetColorGroup));
    for (int i = 0; i < m_colorActions.size(); ++i)
        m_colorActions[i]->setText(Tr(bulk_text::kColorGroupEntry).arg(i + 1));
    m_activate->setText(Tr(bulk_text::kSetActive));
    m_deactivate->setText(Tr(bulk_text::kSetInactive));
    m_shift->setText(Tr(bulk_text::kShiftTimes));
    m_copyToDays->setText(Tr(bulk_text::kCopyToDays));
    m_series->setText(Tr(bulk_text::kSeries));
    m_exportCsv->setText(Tr(bulk_text::kExportCsv));
    m_importCsv->setText(Tr(bulk_text::kImportCsv));
}

void BulkEditCommands::updateStates()
{
    // While the m_paused callback is set and returns true, states stay as they are until a later
    // signal finds it false.
    if (m_paused && m_paused())
        return;
    const int count = m_session->document()->count();
    const int current = m_session->current();
    // Also covers a current index left past the end: with 3 programs, a current row of 3 disables
    // the per-program entries.
    const bool hasCurrent = current >= 0 && current < count;
    m_selectAll->setEnabled(count > 0);
    m_selectedMenu->menuAction()->setEnabled(hasCurrent);
    for (QAction *a : {m_activate, m_deactivate, m_shift, m_copyToDays, m_series})
        a->setEnabled(hasCurrent);
    // Import is never disabled here, so an empty project can still be filled from a file; export
    // needs at least one program.
    m_exportCsv->setEnabled(count > 0);
}

} // namespace horalis
