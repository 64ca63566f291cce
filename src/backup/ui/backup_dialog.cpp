/*
 * Runs a backup set from a modal dialog, either after the user has chosen the folders or on its
 * own as the automatic window. The constructor builds a page stack whose first page is the choice
 * page in manual mode and the progress panel otherwise. backUp copies the request, fills it from
 * the edits, hands it to the module and shows each status line on the panel. working_ blocks a
 * second run, and the dialog's rejection, while a set is being made.
 */
#include "backup/ui/backup_dialog.h"

#include "backup/backup_module.h"
#include "backup/backup_texts.h"
#include "backup/ui/progress_panel.h"
#include "uicore/window_parts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

using namespace backup_texts;

BackupDialog::BackupDialog(BackupModule& module, BackupRequest request, QWidget* parent)
    : QDialog(parent), module_(module), request_(std::move(request)), automatic_(request_.kind == BackupKind::Automatic)
{
    setObjectName(QLatin1String(automatic_ ? kAutoBackupWindowName : kBackupDialogName));
    setWindowTitle(ProgramWindowCaption());
    setModal(true);
    resize(560, automatic_ ? 380 : 320);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 8);
    column->addWidget(MakePictureTitleStrip(automatic_ ? kAutoBackupHeader : kBackupHeader, this));

    pages_ = new QStackedWidget(this);
    progress_ = new ProgressPanel(pages_);
    // The choice page exists only in manual mode, so index 0 is the choice page there and the
    // progress panel in the automatic window.
    if (!automatic_)
        pages_->addWidget(makeChoicePage());
    pages_->addWidget(progress_);
    column->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    back_ = new QPushButton(QStringLiteral("Geri"), this);
    back_->setObjectName(QStringLiteral("GeriBtn"));
    close_ = new QPushButton(QStringLiteral("Kapat"), this);
    close_->setObjectName(QStringLiteral("KapatBtn"));
    buttons->addWidget(back_);
    buttons->addWidget(close_);
    column->addLayout(buttons);
    // The automatic window shows no buttons at all and closes by its timer.
    back_->setVisible(!automatic_);
    back_->setEnabled(false);
    close_->setVisible(!automatic_);
    // Geri goes back to the choice page; it is enabled only after a run has finished.
    connect(back_, &QPushButton::clicked, this, [this] {
        pages_->setCurrentIndex(0);
        back_->setEnabled(false);
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // The automatic panel starts with its texts at once, because backUp calls start only in manual
    // mode.
    if (automatic_)
        progress_->start(kBackupWorking, kBackupStarting);
}

QWidget* BackupDialog::makeChoicePage()
{
    auto* page = new QWidget(pages_);
    auto* form = new QFormLayout(page);
    const auto folderRow = [&](const char* name, const QString& caption, const QString& value) {
        auto* line = new QHBoxLayout;
        auto* edit = new QLineEdit(QDir::toNativeSeparators(value), page);
        edit->setObjectName(QLatin1String(name));
        auto* browse = new QToolButton(page);
        browse->setText(QStringLiteral("..."));
        // Each browse button fills the edit of its own row.
        connect(browse, &QToolButton::clicked, this, [this, edit] { chooseFolder(edit); });
        line->addWidget(edit, 1);
        line->addWidget(browse);
        form->addRow(caption, line);
        return edit;
    };
    source_ = folderRow("KaynakDizin", QStringLiteral("Kaynak Dizin"), request_.source);
    // a server's folder is not chosen from here
    source_->setReadOnly(!request_.sourceFiles.isEmpty());
    target_ = folderRow("HedefDizin", QStringLiteral("Hedef Dizin"), request_.backupFolder);
    overwrite_ = new QCheckBox(QStringLiteral("Hedef Dizin Mevcutsa Üzerine Yaz"), page);
    overwrite_->setObjectName(QStringLiteral("UzerineYaz"));
    overwrite_->setChecked(request_.overwrite);
    form->addRow(QString(), overwrite_);
    auto* start = new QPushButton(QStringLiteral("Yedekle"), page);
    start->setObjectName(QStringLiteral("YedekleBtn"));
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &BackupDialog::backUp);
    auto* line = new QHBoxLayout;
    line->addStretch(1);
    line->addWidget(start);
    form->addRow(QString(), line);
    return page;
}

void BackupDialog::chooseFolder(QLineEdit* edit)
{
    // The folder dialog opens at the edit's current folder; cancelling returns an empty string and
    // leaves the edit unchanged.
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), QDir::fromNativeSeparators(edit->text()));
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

void BackupDialog::backUp()
{
    if (working_)
        return;
    working_ = true;
    // Working on a copy leaves request_ with its starting values, so each run reads the edits
    // anew, trimmed.
    BackupRequest request = request_;
    if (!automatic_) {
        request.source = source_->text().trimmed();
        request.backupFolder = target_->text().trimmed();
        request.overwrite = overwrite_->isChecked();
        pages_->setCurrentWidget(progress_);
        progress_->start(kBackupWorking, kBackupStarting);
    }
    back_->setEnabled(false);
    close_->setEnabled(false);
    // In the automatic window the whole window is disabled while the module works.
    if (automatic_)
        setEnabled(false);
    // The result is kept for result(), and each line of the run goes to the progress panel.
    result_ = module_.runBackup(request, [this](const QString& line) { progress_->show(line); });
    working_ = false;
    back_->setEnabled(true);
    close_->setEnabled(true);
    if (automatic_) {
        setEnabled(true);  // the last lines readable until it closes
        // The window closes after closeDelay_ milliseconds, 2000 unless setCloseDelay changed it.
        QTimer::singleShot(closeDelay_, this, &QDialog::accept);
    }
}

void BackupDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (automatic_ && !started_) {
        started_ = true;
        // A zero timer runs backUp from the event loop once the show handling has returned, so the
        // window is on screen first; started_ makes this happen only on the first show.
        QTimer::singleShot(0, this, &BackupDialog::backUp);
    }
}

void BackupDialog::reject()
{
    // Escape while the server works is ignored: the set would be cut short
    if (!working_)
        QDialog::reject();
}

} // namespace tervona
