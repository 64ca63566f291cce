/*
 * Runs the restore window: one tab lists the recorded backups from the module, the other takes a
 * single record file, and a progress panel replaces both tabs while a restore runs. restore()
 * picks the source by the current tab and runs the whole restore synchronously inside the click,
 * passing the module a callback that feeds the panel. working_ blocks a second restore and
 * reject() meanwhile. rows_ holds the records behind the list, so a list row index is also a rows_
 * index.
 */
#include "backup/ui/restore_dialog.h"

#include "backup/backup_module.h"
#include "backup/backup_texts.h"
#include "backup/ui/progress_panel.h"
#include "uicore/window_parts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tervona {

using namespace backup_texts;

namespace {

// These serve as the list headers and as the form captions on the manual page; linesOf returns its
// values in this same order.
const QStringList kColumns{QStringLiteral("Yedekleme Tipi"), QStringLiteral("Yedekleme Tarihi"),
                           QStringLiteral("Yedekleme Saati"), QStringLiteral("Kaynak Dizin"),
                           QStringLiteral("Hedef Dizin")};

QStringList linesOf(const BackupRecord& r)
{
    return {r.type, r.date, r.time, r.sourceFolder, r.targetFolder};
}

} // namespace

RestoreDialog::RestoreDialog(BackupModule& module, QWidget* parent) : QDialog(parent), module_(module)
{
    setObjectName(QLatin1String(kRestoreDialogName));
    setWindowTitle(ProgramWindowCaption());
    setModal(true);
    resize(760, 420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 8);
    column->addWidget(MakePictureTitleStrip(kRestoreHeader, this));

    // pages_ holds the tabs at index 0 and the progress panel at index 1; restore() switches to
    // the panel and never switches back.
    pages_ = new QStackedWidget(this);
    tabs_ = new QTabWidget(pages_);
    tabs_->addTab(makeListPage(), QStringLiteral("Otomatik Geri Yükleme"));
    tabs_->addTab(makeFilePage(), QStringLiteral("Manuel Geri Yükleme"));
    progress_ = new ProgressPanel(pages_);
    pages_->addWidget(tabs_);
    pages_->addWidget(progress_);
    column->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    restore_ = new QPushButton(QStringLiteral("Geri Yükle"), this);
    restore_->setObjectName(QStringLiteral("GeriYukleBtn"));
    close_ = new QPushButton(QStringLiteral("Kapat"), this);
    close_->setObjectName(QStringLiteral("KapatBtn"));
    buttons->addWidget(restore_);
    buttons->addWidget(close_);
    column->addLayout(buttons);
    connect(restore_, &QPushButton::clicked, this, &RestoreDialog::restore);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    fillList();
}

QWidget* RestoreDialog::makeListPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    list_ = new QTreeWidget(page);
    list_->setObjectName(QStringLiteral("YedeklemeListesi"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels(kColumns);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(list_, 1);
    auto* line = new QHBoxLayout;
    auto* reset = new QToolButton(page);
    reset->setObjectName(QStringLiteral("SifirlaBtn"));
    reset->setText(QStringLiteral("X"));
    reset->setToolTip(kResetHint);
    connect(reset, &QToolButton::clicked, this, &RestoreDialog::resetRecords);
    line->addWidget(reset);
    line->addStretch(1);
    column->addLayout(line);
    return page;
}

QWidget* RestoreDialog::makeFilePage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QLabel* text = MakePlainLabel(kManualRestoreText, page);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* line = new QHBoxLayout;
    recordFile_ = new QLineEdit(page);
    recordFile_->setObjectName(QStringLiteral("BilgiDosyasi"));
    auto* browse = new QToolButton(page);
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, [this] {
        // The browse dialog opens in the module's record folder; a cancelled dialog returns an
        // empty path and changes nothing.
        const QString file = QFileDialog::getOpenFileName(this, QString(), module_.recordFolder(), kRecordFileFilter);
        if (!file.isEmpty())
            chooseRecordFile(file);
    });
    // A typed path is read when editing ends, the same way as a browsed one.
    connect(recordFile_, &QLineEdit::editingFinished, this, [this] { chooseRecordFile(recordFile_->text()); });
    line->addWidget(recordFile_, 1);
    line->addWidget(browse);
    column->addLayout(line);
    auto* box = new QGroupBox(QStringLiteral("Yedekleme Bilgileri"), page);
    auto* form = new QFormLayout(box);
    // Adds one value label per column and keeps it in recordLines_ in column order, so
    // chooseRecordFile can fill the labels by index.
    for (const QString& caption : kColumns) {
        QLabel* value = MakePlainLabel(QString(), box);
        recordLines_ << value;
        form->addRow(caption + QStringLiteral(" :"), value);
    }
    column->addWidget(box);
    column->addStretch(1);
    return page;
}

void RestoreDialog::fillList()
{
    list_->clear();
    rows_.clear();
    // If the module returns an empty optional, the list stays empty rather than keeping the old
    // rows.
    if (const auto rows = module_.restoreList())
        rows_ = *rows;
    for (const BackupRecord& r : rows_)
        list_->addTopLevelItem(new QTreeWidgetItem(linesOf(r)));
}

void RestoreDialog::chooseRecordFile(const QString& path)
{
    // The path is shown in native form but read with forward slashes. A path that is not a file,
    // or a record ReadBackupRecord rejects, blanks every label, because lines.value(i) gives an
    // empty string past the end.
    recordFile_->setText(QDir::toNativeSeparators(path));
    const QString file = QDir::fromNativeSeparators(path);
    const auto record = QFileInfo(file).isFile() ? ReadBackupRecord(file) : std::nullopt;
    const QStringList lines = record ? linesOf(*record) : QStringList();
    for (int i = 0; i < recordLines_.size(); ++i)
        recordLines_[i]->setText(lines.value(i));
}

void RestoreDialog::resetRecords()
{
    // Refills the list only when the module reports that the reset succeeded.
    if (module_.resetRecords())
        fillList();
}

void RestoreDialog::restore()
{
    if (working_)
        return;
    // Tab 0 is the list and tab 1 is the manual file.
    const bool fromList = tabs_->currentIndex() == 0;
    if (fromList && (rows_.isEmpty() || !list_->currentItem())) {
        // With nothing chosen, the module is still called with index -1 and no progress callback,
        // and the dialog stays on the tabs.
        module_.restoreChosen(rows_, -1, {});  // says what is missing
        return;
    }
    // A path that is not a file goes to the module the same way, without switching pages.
    if (!fromList && !QFileInfo(QDir::fromNativeSeparators(recordFile_->text())).isFile()) {
        module_.restoreRecordFile(recordFile_->text(), {});
        return;
    }
    // From here until the module returns, the dialog is disabled and reject() does nothing,
    // because the whole restore runs inside this call.
    working_ = true;
    pages_->setCurrentWidget(progress_);
    progress_->start(kRestoreWorking, kRestoreStarting);
    setEnabled(false);
    const auto show = [this](const QString& line) { progress_->show(line); };
    // The row index matches rows_ because fillList adds one item per record, in order.
    const bool done = fromList ? module_.restoreChosen(rows_, list_->indexOfTopLevelItem(list_->currentItem()), show)
                               : module_.restoreRecordFile(recordFile_->text(), show);
    if (!done)
        progress_->show(QStringLiteral("Geri Yüklemede bir sorun ile karşılaşıldı..."));
    // Re-enables the dialog but leaves Geri Yükle disabled, so the button offers no second
    // restore.
    setEnabled(true);
    restore_->setEnabled(false);
    working_ = false;
}

void RestoreDialog::reject()
{
    if (!working_)
        QDialog::reject();
}

} // namespace tervona
