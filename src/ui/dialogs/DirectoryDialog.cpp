#include "ui/dialogs/DirectoryDialog.h"

#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace horalis {

struct DirectoryDialog::Ui {
    QLabel *instruction = nullptr;
    QFrame *frame = nullptr;
    QTreeView *tree = nullptr;
    QFileSystemModel *model = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The path handed in by the caller, returned as given (trailing separator
    // and all) until the user picks another directory.
    QString givenPath;
    QPersistentModelIndex givenIndex;
    // The directory the tree is still being opened at: the model reads
    // directories in the background, so the view is scrolled again each time
    // one of its branches has been read.
    QString pendingPath;
    // Every directory the model has finished reading.
    QSet<QString> loaded;
    // The pending directory and those above it that the model has not read
    // yet. Left alone, the tree would first show "/" and then jump to the
    // directory as its branches arrive, so it is held blank until they have
    // (for a moment at most).
    QStringList unlisted;
    // The model inserts the rows it has read unsorted and sorts them in a
    // step of its own, queued after it announces the directory read: the
    // tree is shown only after that sort, or the directory could move out of
    // sight between the reveal and the first paint.
    bool sortPending = false;
    QTimer *holdLimit = nullptr;

    void openAt(const QString &dirPath)
    {
        const QModelIndex index = model->index(dirPath);
        if (!index.isValid())
            return;
        tree->setCurrentIndex(index);
        tree->expand(index);
        // Expands every ancestor as well.
        tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
        givenIndex = index;
    }

    void scrollToPath(const QString &dirPath)
    {
        const QModelIndex index = model->index(dirPath);
        if (index.isValid())
            tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
};

DirectoryDialog::DirectoryDialog(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    setObjectName(QStringLiteral("OKBottomDlg2"));
    setWindowTitle(QStringLiteral("Select location directory"));
    setModal(true);
    setFixedSize(400, 420);

    // One frame round the instruction strip and the tree.
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("Shape1"));
    ui->frame->setFrameShape(QFrame::Box);
    ui->frame->setFrameShadow(QFrame::Plain);

    ui->instruction = new QLabel(QStringLiteral("Select Directory"), ui->frame);
    ui->instruction->setObjectName(QStringLiteral("Panel1"));
    ui->instruction->setWordWrap(true);
    ui->instruction->setAlignment(Qt::AlignCenter);
    ui->instruction->setMargin(6);
    ui->instruction->setMinimumHeight(44);
    ui->instruction->setAutoFillBackground(true);
    {
        // A dark strip (the button shadow colour) with light text on it.
        QPalette pal = ui->instruction->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::BrightText));
        ui->instruction->setPalette(pal);
    }

    ui->model = new QFileSystemModel(this);
    ui->model->setReadOnly(true);
    ui->model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Drives on Windows, the file-system root elsewhere.
    ui->model->setRootPath(QString());
    connect(ui->model, &QFileSystemModel::directoryLoaded, this, &DirectoryDialog::branchListed);
    ui->holdLimit = new QTimer(this);
    ui->holdLimit->setSingleShot(true);
    ui->holdLimit->setInterval(1500);
    connect(ui->holdLimit, &QTimer::timeout, this, &DirectoryDialog::reveal);

    ui->tree = new QTreeView(ui->frame);
    ui->tree->setObjectName(QStringLiteral("LsDirTree211"));
    ui->tree->setModel(ui->model);
    ui->tree->setHeaderHidden(true);
    for (int column = 1; column < ui->model->columnCount(); ++column)
        ui->tree->hideColumn(column);
    ui->tree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->tree->header()->setStretchLastSection(false);

    auto *shapeLayout = new QVBoxLayout(ui->frame);
    shapeLayout->setContentsMargins(1, 1, 1, 1);
    shapeLayout->setSpacing(0);
    shapeLayout->addWidget(ui->instruction);
    shapeLayout->addWidget(ui->tree, 1);

    // "OK" and "Annuler" in every language.
    ui->OKBtn = new QPushButton(QStringLiteral("OK"), this);
    ui->OKBtn->setObjectName(QStringLiteral("OKBtn"));
    ui->OKBtn->setDefault(true);
    ui->CancelBtn = new QPushButton(QStringLiteral("Annuler"), this);
    ui->CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ui->OKBtn);
    buttons->addWidget(ui->CancelBtn);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui->frame, 1);
    layout->addLayout(buttons);

    // The model reads directories in the background and the view lays the
    // new rows out later still: each time the tree's height changes while it
    // is being opened, the pending directory is brought back into view.
    connect(ui->tree->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        // Not from inside the layout pass that reports the new range.
        QTimer::singleShot(0, this, [this] {
            if (!ui->pendingPath.isEmpty())
                ui->scrollToPath(ui->pendingPath);
        });
    });
    // Rows arriving or sorted move the pending directory: it is brought back
    // into view at once, before the tree can paint them. Connected after the
    // view's own handlers, so that the view already knows of the change.
    connect(ui->model, &QAbstractItemModel::rowsInserted, this, [this] {
        ui->sortPending = true;
        if (!ui->pendingPath.isEmpty())
            ui->scrollToPath(ui->pendingPath);
    });
    connect(ui->model, &QAbstractItemModel::layoutChanged, this, [this] {
        ui->sortPending = false;
        if (!ui->pendingPath.isEmpty())
            ui->scrollToPath(ui->pendingPath);
        revealIfListed();
    });
    // Once the user picks a directory, the tree is theirs to scroll.
    connect(ui->tree, &QAbstractItemView::clicked, this, [this] { ui->pendingPath.clear(); });
}

DirectoryDialog::~DirectoryDialog() { delete ui; }

void DirectoryDialog::setSelectedPath(const QString &path)
{
    ui->givenPath = path;
    ui->givenIndex = QPersistentModelIndex();
    ui->pendingPath.clear();
    ui->unlisted.clear();
    ui->holdLimit->stop();
    ui->tree->setUpdatesEnabled(true);
    ui->tree->selectionModel()->clear();

    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    ui->pendingPath = absolute;
    // Opening the path makes the model add its branches, one row each, with
    // no sort to follow: only the rows it reads from now on announce one.
    const bool sortWasPending = ui->sortPending;
    ui->openAt(absolute);
    ui->sortPending = sortWasPending;
    for (QDir dir(absolute);;) {
        const QString branch = QDir::cleanPath(dir.absolutePath());
        // Directories read before announce nothing more.
        if (!ui->loaded.contains(branch))
            ui->unlisted << branch;
        if (!dir.cdUp())
            break;
    }
    if (ui->unlisted.isEmpty())
        return;
    ui->tree->setUpdatesEnabled(false);
    ui->holdLimit->start();
}

void DirectoryDialog::branchListed(const QString &path)
{
    const QString branch = QDir::cleanPath(path);
    ui->loaded.insert(branch);
    if (ui->unlisted.removeAll(branch) > 0)
        revealIfListed();
}

void DirectoryDialog::revealIfListed()
{
    if (ui->holdLimit->isActive() && ui->unlisted.isEmpty() && !ui->sortPending)
        reveal();
}

void DirectoryDialog::reveal()
{
    ui->holdLimit->stop();
    ui->unlisted.clear();
    // The branches read since the tree was opened may have moved the directory.
    if (!ui->pendingPath.isEmpty())
        ui->openAt(ui->pendingPath);
    ui->tree->setUpdatesEnabled(true);
}

QString DirectoryDialog::SelectedPath() const
{
    // The selection, not the current index: a view that takes the focus
    // without a current item makes its first row current, unselected.
    const QModelIndexList selected = ui->tree->selectionModel()->selectedRows();
    if (selected.isEmpty() || selected.first() == QModelIndex(ui->givenIndex))
        return ui->givenPath;
    return QDir::toNativeSeparators(ui->model->filePath(selected.first()));
}

void DirectoryDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::DirectoryChoice::Title));
    ui->instruction->setText(Tr(text::DirectoryChoice::Prompt));
    QDialog::showEvent(event);
    // Once the tree has its size on screen, bring the chosen directory into view.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = ui->tree->currentIndex();
        if (current.isValid())
            ui->tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
    ui->tree->setFocus();
}

} // namespace horalis
