#include "ui/dialogs/TOKBottomDlg2.h"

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

struct TOKBottomDlg2::Ui {
    QLabel *Panel1 = nullptr;
    QFrame *Shape1 = nullptr;
    QTreeView *LsDirTree211 = nullptr;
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
        LsDirTree211->setCurrentIndex(index);
        LsDirTree211->expand(index);
        // Expands every ancestor as well.
        LsDirTree211->scrollTo(index, QAbstractItemView::PositionAtCenter);
        givenIndex = index;
    }

    void scrollToPath(const QString &dirPath)
    {
        const QModelIndex index = model->index(dirPath);
        if (index.isValid())
            LsDirTree211->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
};

TOKBottomDlg2::TOKBottomDlg2(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    setObjectName(QStringLiteral("OKBottomDlg2"));
    setWindowTitle(QStringLiteral("Select location directory"));
    setModal(true);
    setFixedSize(400, 420);

    // Shape1 frames the instruction strip and the tree together.
    ui->Shape1 = new QFrame(this);
    ui->Shape1->setObjectName(QStringLiteral("Shape1"));
    ui->Shape1->setFrameShape(QFrame::Box);
    ui->Shape1->setFrameShadow(QFrame::Plain);

    ui->Panel1 = new QLabel(QStringLiteral("Select Directory"), ui->Shape1);
    ui->Panel1->setObjectName(QStringLiteral("Panel1"));
    ui->Panel1->setWordWrap(true);
    ui->Panel1->setAlignment(Qt::AlignCenter);
    ui->Panel1->setMargin(6);
    ui->Panel1->setMinimumHeight(44);
    ui->Panel1->setAutoFillBackground(true);
    {
        // A dark strip (the button shadow colour) with light text on it.
        QPalette pal = ui->Panel1->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::BrightText));
        ui->Panel1->setPalette(pal);
    }

    ui->model = new QFileSystemModel(this);
    ui->model->setReadOnly(true);
    ui->model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Drives on Windows, the file-system root elsewhere.
    ui->model->setRootPath(QString());
    connect(ui->model, &QFileSystemModel::directoryLoaded, this,
            [this](const QString &path) { ui->loaded.insert(QDir::cleanPath(path)); });

    ui->LsDirTree211 = new QTreeView(ui->Shape1);
    ui->LsDirTree211->setObjectName(QStringLiteral("LsDirTree211"));
    ui->LsDirTree211->setModel(ui->model);
    ui->LsDirTree211->setHeaderHidden(true);
    for (int column = 1; column < ui->model->columnCount(); ++column)
        ui->LsDirTree211->hideColumn(column);
    ui->LsDirTree211->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->LsDirTree211->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->LsDirTree211->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->LsDirTree211->header()->setStretchLastSection(false);

    auto *shapeLayout = new QVBoxLayout(ui->Shape1);
    shapeLayout->setContentsMargins(1, 1, 1, 1);
    shapeLayout->setSpacing(0);
    shapeLayout->addWidget(ui->Panel1);
    shapeLayout->addWidget(ui->LsDirTree211, 1);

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
    layout->addWidget(ui->Shape1, 1);
    layout->addLayout(buttons);

    // The model reads directories in the background and the view lays the
    // new rows out later still: each time the tree's height changes while it
    // is being opened, the pending directory is brought back into view.
    connect(ui->LsDirTree211->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        // Not from inside the layout pass that reports the new range.
        QTimer::singleShot(0, this, [this] {
            if (!ui->pendingPath.isEmpty())
                ui->scrollToPath(ui->pendingPath);
        });
    });
    // Once the user picks a directory, the tree is theirs to scroll.
    connect(ui->LsDirTree211, &QAbstractItemView::clicked, this, [this] { ui->pendingPath.clear(); });
}

TOKBottomDlg2::~TOKBottomDlg2() { delete ui; }

void TOKBottomDlg2::setSelectedPath(const QString &path)
{
    ui->givenPath = path;
    ui->givenIndex = QPersistentModelIndex();
    ui->pendingPath.clear();
    ui->LsDirTree211->selectionModel()->clear();

    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    ui->pendingPath = absolute;
    ui->openAt(absolute);
    waitForBranches(absolute);
    ui->openAt(absolute);
}

void TOKBottomDlg2::waitForBranches(const QString &dirPath)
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

QString TOKBottomDlg2::SelectedPath() const
{
    // The selection, not the current index: a view that takes the focus
    // without a current item makes its first row current, unselected.
    const QModelIndexList selected = ui->LsDirTree211->selectionModel()->selectedRows();
    if (selected.isEmpty() || selected.first() == QModelIndex(ui->givenIndex))
        return ui->givenPath;
    return QDir::toNativeSeparators(ui->model->filePath(selected.first()));
}

void TOKBottomDlg2::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::DirectoryChoice::Title));
    ui->Panel1->setText(Tr(text::DirectoryChoice::Prompt));
    QDialog::showEvent(event);
    // Once the tree has its size on screen, bring the chosen directory into view.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = ui->LsDirTree211->currentIndex();
        if (current.isValid())
            ui->LsDirTree211->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
    ui->LsDirTree211->setFocus();
}

} // namespace horalis
