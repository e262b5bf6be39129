#include "ui/dialogs/DirectoryDialog.h"

#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QDir>
#include <QEventLoop>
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
    connect(ui->model, &QFileSystemModel::directoryLoaded, this,
            [this](const QString &path) { ui->loaded.insert(QDir::cleanPath(path)); });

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
    // Once the user picks a directory, the tree is theirs to scroll.
    connect(ui->tree, &QAbstractItemView::clicked, this, [this] { ui->pendingPath.clear(); });
}

DirectoryDialog::~DirectoryDialog() { delete ui; }

void DirectoryDialog::setSelectedPath(const QString &path)
{
    ui->givenPath = path;
    ui->givenIndex = QPersistentModelIndex();
    ui->pendingPath.clear();
    ui->tree->selectionModel()->clear();

    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    ui->pendingPath = absolute;
    ui->openAt(absolute);
    waitForBranches(absolute);
    ui->openAt(absolute);
}

void DirectoryDialog::waitForBranches(const QString &dirPath)
{
    // The model lists directories in the background. Left to it, the tree
    // first shows "/" and jumps to the directory once its branches arrive; a
    // short wait here lets the dialog open at the directory instead.
    constexpr int kLongestWaitMs = 1500;
    QStringList pending;
    for (QDir dir(dirPath);; ) {
        pending << QDir::cleanPath(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    QEventLoop loop;
    const QMetaObject::Connection loaded =
        connect(ui->model, &QFileSystemModel::directoryLoaded, &loop, [&pending, &loop](const QString &path) {
            pending.removeAll(QDir::cleanPath(path));
            if (pending.isEmpty())
                loop.quit();
        });
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    // Directories read before announce nothing more.
    for (const QString &done : std::as_const(ui->loaded))
        pending.removeAll(done);
    if (!pending.isEmpty())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(loaded);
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
