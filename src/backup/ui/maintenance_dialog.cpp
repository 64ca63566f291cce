/*
 * Lets the user pick database files of a data folder and runs maintenance over the ticked ones.
 * The list is filled once, with each file ticked, and filesFromList turns it back into
 * MaintenanceFile entries in list order. start hands those entries to the module with callbacks
 * that write the current file and the status into two labels, then copies the ticks the module
 * left back into the list.
 */
#include "backup/ui/maintenance_dialog.h"

#include "backup/backup_module.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

MaintenanceDialog::MaintenanceDialog(BackupModule& module, const QString& dataFolder, const QString& logFile,
                                     QWidget* parent)
    : QDialog(parent), module_(module), logFile_(logFile)
{
    setObjectName(QLatin1String(kMaintenanceDialogName));
    setWindowTitle(ProgramWindowCaption());
    setModal(true);
    resize(520, 360);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 8);
    column->addWidget(MakePictureTitleStrip(QStringLiteral("Veritabanı Bakımı"), this));

    auto* box = new QGroupBox(QStringLiteral("Veritabanı Dosyaları"), this);
    auto* boxColumn = new QVBoxLayout(box);
    list_ = new QListWidget(box);
    list_->setObjectName(QStringLiteral("VeritabaniDosyalari"));
    // The list is filled only here; each item's text is the native path, which filesFromList later
    // passes back as the path.
    for (const MaintenanceFile& f : MaintenanceFilesIn(dataFolder)) {
        auto* item = new QListWidgetItem(f.path, list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click menu ticks or unticks every item, opening at the click point mapped from the
    // viewport to the screen.
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Tümünü Seç"), this, [this] { tickAll(true); });
        menu.addAction(QStringLiteral("Tümünü Kaldır"), this, [this] { tickAll(false); });
        menu.exec(list_->viewport()->mapToGlobal(at));
    });
    boxColumn->addWidget(list_);
    column->addWidget(box, 1);

    auto* form = new QFormLayout;
    database_ = MakePlainLabel(QString(), this);
    database_->setObjectName(QStringLiteral("Veritabani"));
    status_ = MakePlainLabel(QString(), this);
    status_->setObjectName(QStringLiteral("Durum"));
    status_->setWordWrap(true);
    form->addRow(QStringLiteral("Veritabanı :"), database_);
    form->addRow(QStringLiteral("Durum :"), status_);
    column->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    start_ = new QPushButton(QStringLiteral("Bakım İşlemlerine Başla"), this);
    start_->setObjectName(QStringLiteral("BaslaBtn"));
    buttons->addWidget(start_);
    column->addLayout(buttons);
    connect(start_, &QPushButton::clicked, this, &MaintenanceDialog::start);
}

void MaintenanceDialog::tickAll(bool ticked)
{
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QList<MaintenanceFile> MaintenanceDialog::filesFromList() const
{
    QList<MaintenanceFile> files;
    for (int i = 0; i < list_->count(); ++i)
        files << MaintenanceFile{list_->item(i)->text(), list_->item(i)->checkState() == Qt::Checked};
    return files;
}

void MaintenanceDialog::start()
{
    QList<MaintenanceFile> files = filesFromList();
    start_->setEnabled(false);
    // Processing events without user input lets the labels repaint while maintain runs within this
    // call, and clicks and keys wait until it returns.
    const auto repaint = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    const MaintenanceProgress progress{[this, repaint](const QString& f) {
                                           database_->setText(f);
                                           repaint();
                                       },
                                       [this, repaint](const QString& line) {
                                           // Status lines are trimmed before they are shown, since
                                           // the server's lines may carry surrounding whitespace.
                                           status_->setText(line.trimmed());
                                           repaint();
                                       }};
    const bool ran = module_.maintain(files, logFile_, progress);
    // Ticks are copied back by index, bounded by both counts in case the two lists differ in
    // length.
    for (int i = 0; i < files.size() && i < list_->count(); ++i)
        list_->item(i)->setCheckState(files[i].ticked ? Qt::Checked : Qt::Unchecked);
    start_->setEnabled(true);
    // The dialog closes only when maintain returned true; otherwise it stays open with the start
    // button enabled, so the still-ticked files can be run again.
    if (ran)
        accept();
}

} // namespace tervona
