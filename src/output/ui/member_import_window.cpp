/*
 * Runs a modal dialog that imports rows from a spreadsheet through MemberImport, using a field
 * mapping picked by operation type. The settings page holds the file, sheet, heading and
 * OpenOffice options, which are restored when the dialog opens and saved when it closes. "Kontrol
 * Et" and "Bilgileri Aktar" both go through run and differ only in dryRun. During a run, working_
 * blocks a second run and closing, the window is disabled, and the progress bar repaints about
 * every 100 ms. Errors come back through finished and fill a tab that stays hidden while empty.
 */
#include "output/ui/member_import_window.h"

#include "output/member_import_mapping.h"
#include "common/user_dialogs.h"
#include "output/member_import_settings.h"
#include "output/ui/import_mapping_grid.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

const char kFileFilter[] =
    "Excel Dosyalari (*.xls *.xlsx *.XLS *.XLSX);;OpenOffice Calc Dosyalari (*.ods *.ODS);;All files (*)";

} // namespace

// The pages are built before the saved state is read, because that state is written straight into
// their widgets.
MemberImportWindow::MemberImportWindow(D_Genel& genel, QWidget* parent) : QDialog(parent), genel_(genel)
{
    setObjectName(QLatin1String(kMemberImportWindowName));
    setWindowTitle(ProgramWindowCaption());
    setModal(true);
    resize(900, 640);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(MakePictureTitleStrip(QStringLiteral(" Excelden Veri Transferi"), this));
    column->addWidget(makeToolBar());
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Sayfalar"));
    pages_->addTab(makeSettingsPage(), QStringLiteral("Excel Bilgileri"));
    errorsPage_ = makeErrorsPage();
    pages_->addTab(errorsPage_, QStringLiteral("Hatalar"));
    // Tab 1, the error list, stays hidden until a run reports errors.
    pages_->setTabVisible(1, false);
    column->addWidget(pages_, 1);

    // The saved values replace the defaults set in makeSettingsPage; the spin box keeps the sheet
    // within 1 to 100.
    const ImportWindowState state = LoadImportWindowState();
    fileName_->setText(state.fileName);
    headings_->setChecked(state.firstRowHeadings);
    openOffice_->setChecked(state.openOffice);
    sheet_->setValue(state.sheet);
    buildMapping();
    // Connected after the first buildMapping, so the mapping is built once at start and again on
    // each operation change.
    connect(operation_, &QComboBox::currentIndexChanged, this, [this] { buildMapping(); });
    // A replaceable hook. chooseFile checks it for null and treats a null hook as a cancelled
    // choice.
    askFileName = [this](const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    };
}

QWidget* MemberImportWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* save = bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Yerleşimi Kaydet"));
    save->setObjectName(QStringLiteral("YerlesimiKaydet"));
    // Alt+F2 saves the mapping of the current operation.
    save->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F2));
    save->setToolTip(QStringLiteral("Yerleşimi Kaydet (Alt+F2)"));
    connect(save, &QAction::triggered, this, [this] { saveMapping(); });
    QAction* close = bar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"));
    close->setObjectName(QStringLiteral("Kapat"));
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    connect(close, &QAction::triggered, this, [this] {
        // Closing from the toolbar does nothing while a run is in progress.
        if (!working_)
            reject();
    });
    return bar;
}

QWidget* MemberImportWindow::makeSettingsPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* form = new QFormLayout;

    auto* fileLine = new QHBoxLayout;
    fileName_ = new QLineEdit(page);
    fileName_->setObjectName(QStringLiteral("DosyaAdi"));
    auto* browse = new QToolButton(page);
    browse->setObjectName(QStringLiteral("DosyaSec"));
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, [this] { chooseFile(); });
    fileLine->addWidget(fileName_, 1);
    fileLine->addWidget(browse);
    form->addRow(QStringLiteral("Excel Dosyasi Yolu :"), fileLine);

    sheet_ = new QSpinBox(page);
    sheet_->setObjectName(QStringLiteral("SayfaNo"));
    sheet_->setRange(1, 100);
    sheet_->setValue(1);
    auto* sheetLine = new QHBoxLayout;
    sheetLine->addWidget(sheet_);
    headings_ = new QCheckBox(QStringLiteral("Ilk Satir Basliklari icerir"), page);
    headings_->setObjectName(QStringLiteral("IlkSatirBaslik"));
    headings_->setChecked(true);
    openOffice_ = new QCheckBox(QStringLiteral("OpenOffice kullan"), page);
    openOffice_->setObjectName(QStringLiteral("OpenOfficeKullan"));
    sheetLine->addSpacing(16);
    sheetLine->addWidget(headings_);
    sheetLine->addSpacing(16);
    sheetLine->addWidget(openOffice_);
    sheetLine->addStretch(1);
    form->addRow(QStringLiteral("Bilgilerin alinacagi calisma sayfasi"), sheetLine);

    operation_ = new QComboBox(page);
    operation_->setObjectName(QStringLiteral("IslemTuru"));
    operation_->addItems(ImportOperationNames());
    operation_->setCurrentIndex(0);
    form->addRow(QStringLiteral("Aktarilacak Islem Turu :"), operation_);
    column->addLayout(form);

    // The mapping model belongs to the dialog; the grid only shows and edits it.
    model_ = new ImportMappingModel(this);
    grid_ = new ImportMappingGrid(model_, page);
    column->addWidget(grid_, 1);

    progressArea_ = new QWidget(page);
    progressArea_->setObjectName(QStringLiteral("IlerlemePaneli"));
    auto* progressLine = new QHBoxLayout(progressArea_);
    progressLine->setContentsMargins(0, 0, 0, 0);
    progressText_ = new QLabel(QStringLiteral("Excel den aktariliyor"), progressArea_);
    progressBar_ = new QProgressBar(progressArea_);
    progressBar_->setObjectName(QStringLiteral("Ilerleme"));
    progressLine->addWidget(progressText_);
    progressLine->addWidget(progressBar_, 1);
    progressArea_->hide();
    column->addWidget(progressArea_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* check = new QPushButton(QStringLiteral("Kontrol Et"), page);
    check->setObjectName(QStringLiteral("KontrolEt"));
    check->setToolTip(QStringLiteral("Her satırı okur ve denetler, hiçbir şey kaydetmez"));
    connect(check, &QPushButton::clicked, this, [this] { checkRows(); });
    auto* start = new QPushButton(QStringLiteral("Bilgileri Aktar"), page);
    start->setObjectName(QStringLiteral("BilgileriAktar"));
    connect(start, &QPushButton::clicked, this, [this] { importRows(); });
    buttons->addWidget(check);
    buttons->addWidget(start);
    column->addLayout(buttons);
    return page;
}

QWidget* MemberImportWindow::makeErrorsPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    errors_ = new QListWidget(page);
    errors_->setObjectName(QStringLiteral("HataListesi"));
    column->addWidget(errors_);
    return page;
}

void MemberImportWindow::buildMapping()
{
    // An empty combo box gives index -1, which is treated as operation 0.
    model_->setMapping(BuildImportMapping(std::max(0, operation_->currentIndex())));
}

void MemberImportWindow::saveMapping()
{
    const int operation = std::max(0, operation_->currentIndex());
    // On a failed write the user is shown the path that could not be written.
    if (!SaveImportMapping(ImportMappingPath(operation), model_->mapping()))
        InfoBox(ImportMappingPath(operation) + QStringLiteral("\r\ndosyası yazılamadı."));
}

void MemberImportWindow::chooseFile()
{
    // Cleared first, so cancelling the file dialog leaves the field empty rather than keeping the
    // old name.
    fileName_->clear();
    const QString chosen = askFileName ? askFileName(QString::fromUtf8(kFileFilter)) : QString();
    if (!chosen.isEmpty())
        fileName_->setText(chosen);
}

void MemberImportWindow::importRows()
{
    run(false);
}

void MemberImportWindow::checkRows()
{
    run(true);
}

void MemberImportWindow::run(bool dryRun)
{
    // Refuses a nested run, for example one reached through events handled during showProgress.
    if (working_)
        return;
    working_ = true;
    // Errors from the previous run are cleared before each new one.
    errors_->clear();
    MemberImportOptions options;
    options.fileName = fileName_->text().trimmed();
    options.sheet = sheet_->value();
    options.firstRowHeadings = headings_->isChecked();
    options.openOffice = openOffice_->isChecked();
    options.dryRun = dryRun;
    MemberImport import(genel_);
    QElapsedTimer sinceRepaint;
    bool started = false;
    import.progress = [&](int row, int lastRow) {
        // On the first callback the error tab is hidden and the progress text is set, for example
        // "Excel den denetleniyor" for a check. The panel is then shown and the window disabled.
        if (!started) {
            started = true;
            pages_->setTabVisible(1, false);
            progressText_->setText(QStringLiteral("%1 den %2")
                                       .arg(options.openOffice ? QStringLiteral("OpenOffice") : QStringLiteral("Excel"),
                                            dryRun ? QStringLiteral("denetleniyor") : QStringLiteral("aktariliyor")));
            progressArea_->show();
            setEnabled(false);
            sinceRepaint.start();
        }
        // the window stays responsive without repainting for every row
        if (sinceRepaint.elapsed() >= 100 || row == lastRow) {
            showProgress(row, lastRow);
            sinceRepaint.restart();
        }
    };
    import.finishing = [this](const MemberImportResult& result) { finished(result); };
    // whatever ends the import, the window is usable again afterwards
    struct Usable {
        MemberImportWindow* w;
        ~Usable()
        {
            w->setEnabled(true);
            w->progressArea_->hide();
            w->working_ = false;
        }
    } usable{this};
    import.run(options, model_->mapping());
}

void MemberImportWindow::showProgress(int row, int lastRow)
{
    // A minimum of 1 keeps the range from becoming 0 to 0, which QProgressBar draws as a busy
    // indicator.
    progressBar_->setRange(0, std::max(1, lastRow));
    progressBar_->setValue(row);
    // Lets repaints through while keeping clicks and keys out during the run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MemberImportWindow::finished(const MemberImportResult& result)
{
    setEnabled(true);
    progressArea_->hide();
    errors_->addItems(result.errors);
    // The error tab is shown and brought forward only when there are errors.
    pages_->setTabVisible(1, !result.errors.isEmpty());
    if (!result.errors.isEmpty())
        pages_->setCurrentWidget(errorsPage_);
}

void MemberImportWindow::done(int result)
{
    // Every close goes through done, including Esc and reject, so none can happen during a run.
    if (working_)
        return;
    // The options are saved on every close, whether accepted or rejected.
    ImportWindowState state;
    state.fileName = fileName_->text().trimmed();
    state.firstRowHeadings = headings_->isChecked();
    state.openOffice = openOffice_->isChecked();
    state.sheet = sheet_->value();
    SaveImportWindowState(state);
    QDialog::done(result);
}

} // namespace tervona
