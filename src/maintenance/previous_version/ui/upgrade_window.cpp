/*
 * A modal dialog that imports a previous installation's data: the clerk gives the old data folder
 * and the head office's branch code, confirms, and the import runs on the GUI thread. The old
 * tables are opened first, so a bad folder or code only shows a message and the window stays
 * usable. Only once they are open does setWorking lock every input. The progress callbacks then
 * set the label and bar and pump events to repaint. When the import returns the window is unlocked
 * and the result is shown. `working_` is shared by upgrade, setWorking and reject, so neither a
 * second import nor a close can start during the run.
 */
#include "maintenance/previous_version/ui/upgrade_window.h"

#include "common/user_dialogs.h"
#include "maintenance/previous_version/previous_version_import.h"
#include "maintenance/previous_version/ui/upgrade_help_window.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

UpgradeWindow::UpgradeWindow(D_Genel& genel, QWidget* parent) : QDialog(parent), genel_(genel)
{
    setObjectName(QStringLiteral("TUpgradeF"));
    setWindowTitle(QStringLiteral("Kavrelon-Upgrade"));
    setModal(true);
    resize(560, 330);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 8);
    column->addWidget(MakePictureTitleStrip(QStringLiteral("Sendika Upgrade"), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    body->addWidget(MakePlainLabel(QStringLiteral("Sendika programının veri klasörü (SUBE.DB dosyasının bulunduğu klasör)"), this));
    auto* folderLine = new QHBoxLayout;
    // defaultFolder() returns an empty string, so the folder box starts blank until the clerk
    // types or browses.
    folder_ = new QLineEdit(defaultFolder(), this);
    folder_->setObjectName(QStringLiteral("DizinEdit"));
    auto* browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("DizinSecBtn"));
    browse->setText(QStringLiteral("..."));
    // The browse button has no member pointer: setWorking finds it again by the object name
    // "DizinSecBtn", so renaming it here leaves it enabled during an import.
    connect(browse, &QToolButton::clicked, this, &UpgradeWindow::chooseFolder);
    folderLine->addWidget(folder_, 1);
    folderLine->addWidget(browse);
    body->addLayout(folderLine);

    body->addWidget(MakePlainLabel(
        QStringLiteral("Merkez Şube kaydının Şube Kodu (aktarımlar merkez veritabanından yapılacaktır.)"), this));
    headOffice_ = new QLineEdit(this);
    headOffice_->setObjectName(QStringLiteral("MerkezKoduEdit"));
    MakeNarrow(headOffice_, 14);
    body->addWidget(headOffice_);

    auto* warning = MakePlainLabel(
        QStringLiteral("Dikkat : Upgrade işlemini gerçekleştirmeden önce eski veritabanınızın mutlaka yedeğini alınız."),
        this);
    warning->setObjectName(QStringLiteral("UyariLabel"));
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    body->addSpacing(6);
    body->addWidget(warning);

    progressText_ = MakePlainLabel(QString(), this);
    progressText_->setObjectName(QStringLiteral("IslemLabel"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    // Hidden until an import has opened its tables.
    progress_->setVisible(false);
    body->addStretch(1);
    body->addWidget(progressText_);
    body->addWidget(progress_);
    column->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    help_ = new QPushButton(QStringLiteral("Yardım"), this);
    help_->setObjectName(QStringLiteral("YardimBtn"));
    upgrade_ = new QPushButton(QStringLiteral("Upgrade"), this);
    upgrade_->setObjectName(QStringLiteral("UpgradeBtn"));
    upgrade_->setDefault(true);
    close_ = new QPushButton(QStringLiteral("Kapat"), this);
    close_->setObjectName(QStringLiteral("KapatBtn"));
    buttons->addWidget(help_);
    buttons->addStretch(1);
    buttons->addWidget(upgrade_);
    buttons->addWidget(close_);
    column->addLayout(buttons);
    connect(help_, &QPushButton::clicked, this, &UpgradeWindow::showHelp);
    connect(upgrade_, &QPushButton::clicked, this, &UpgradeWindow::upgrade);
    // Close goes through the reject override, so it is ignored while an import runs, like Escape.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void UpgradeWindow::chooseFolder()
{
    // The picker starts in the folder now typed. A cancelled picker returns an empty string and
    // the typed text is kept.
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Dizin Seçiniz"), QDir::fromNativeSeparators(folder_->text()));
    if (!folder.isEmpty())
        folder_->setText(QDir::toNativeSeparators(folder));
}

void UpgradeWindow::showHelp()
{
    // A local modal dialog: it is destroyed when exec returns.
    UpgradeHelpWindow help(this);
    help.exec();
}

void UpgradeWindow::setWorking(bool working)
{
    working_ = working;
    // Every input and button is switched together, Close included, so nothing can change the
    // folder, code or state mid-run.
    for (QWidget* w : {static_cast<QWidget*>(folder_), static_cast<QWidget*>(headOffice_),
                       static_cast<QWidget*>(upgrade_), static_cast<QWidget*>(close_), static_cast<QWidget*>(help_)})
        w->setEnabled(!working);
    if (QWidget* browse = findChild<QWidget*>(QStringLiteral("DizinSecBtn")))
        browse->setEnabled(!working);
}

void UpgradeWindow::upgrade()
{
    // Events pumped by the progress callbacks could reach this slot again; the flag makes such a
    // call return at once.
    if (working_)
        return;
    // Any answer but Yes cancels before anything is opened or locked.
    if (AskYesNo(ImportQuestion(genel_)) != DialogAnswer::Yes)
        return;
    QString message;
    // On failure `tables` is empty and `message` says why. The window has not been locked yet, so
    // returning leaves it usable.
    const auto tables = OpenPreviousVersionTables({folder_->text(), headOffice_->text()}, &message);
    if (!tables) {
        InfoBox(message);
        return;
    }
    setWorking(true);
    progress_->setVisible(true);
    ImportProgress progress;
    // Each table resets the bar to its own length. For example, a table of 250 records gives range
    // 0 to 250, value 0. processEvents lets the label and bar repaint during the blocking import.
    progress.tableStarted = [this](const QString& text, int records) {
        progressText_->setText(text);
        progress_->setRange(0, records);
        progress_->setValue(0);
        QApplication::processEvents();
    };
    // `done` counts within the current table, matching the range set when that table started.
    progress.recordSaved = [this](int done) {
        progress_->setValue(done);
        QApplication::processEvents();
    };
    // Blocking call; the window only repaints through the processEvents calls in the two
    // callbacks.
    const ImportResult result = RunPreviousVersionImport(genel_, *tables, progress);
    // A committed import shows its own message in the label, a stopped one a fixed text; both
    // cases still get the message box below.
    progressText_->setText(result.committed ? result.message : QStringLiteral("Aktarım durduruldu."));
    // a stopped import wrote nothing: no bar half way
    progress_->setVisible(result.committed);
    // Unlocked before the message box, so the window can be closed once the box is dismissed.
    setWorking(false);
    InfoBox(result.message);
}

// Both the Close button and Escape arrive here.
void UpgradeWindow::reject()
{
    // Escape while the import runs is ignored: it ends in one piece
    if (!working_)
        QDialog::reject();
}

} // namespace tervona
