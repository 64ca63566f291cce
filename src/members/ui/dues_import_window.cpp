/*
 * Builds a modal dialog that reads a deduction list from a spreadsheet and turns its rows into
 * payment amounts for a chosen year and month through DuesImport. The constructor lays out the
 * choice group and the result area, restores the saved choices and connects every choice widget to
 * choicesChanged, which disables the import button. check runs DuesImport as a dry run and enables
 * import only when the outcome is Checked; importRows then runs it for real with the same choices
 * and, on Written, hands the year and month to showDuesList. run keeps working_ set for its whole
 * span, and close, check, importRows and done do nothing while it is set.
 */
#include "members/ui/dues_import_window.h"

#include "members/dues_import_settings.h"
#include "members/payment_months.h"
#include "members/payments_module.h"
#include "members/ui/dues_check_model.h"
#include "output/spreadsheet/spreadsheet_reader.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

// The filter handed to askFileName by chooseFile; entries are separated by ";;" and the last one
// lets any file be picked.
const char kFileFilter[] =
    "Excel Dosyalari (*.xls *.xlsx *.XLS *.XLSX);;OpenOffice Calc Dosyalari (*.ods *.ODS);;All files (*)";

// Both the key and the amount column are picked from the same list of ColumnLetters texts for
// columns 1 to 104. The choice is read back by its text, not its index, so options and the saved
// state carry the letters themselves.
QComboBox* columnChoice(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int c = 1; c <= 104; ++c)
        box->addItem(ColumnLetters(c));
    box->setMaxVisibleItems(20);
    return box;
}

} // namespace

DuesImportWindow::DuesImportWindow(PaymentsModule& payments, QWidget* parent) : QDialog(parent), payments_(payments)
{
    setObjectName(QLatin1String(kDuesImportWindowName));
    setWindowTitle(ProgramWindowCaption());
    setModal(true);
    resize(960, 680);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(MakePictureTitleStrip(QStringLiteral(" ") + QString::fromUtf8(kDuesImportTitle), this));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* close = bar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"));
    close->setObjectName(QStringLiteral("Kapat"));
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    // Closing is refused while run is working, so the dialog cannot go away under an import that
    // is still reading or writing.
    connect(close, &QAction::triggered, this, [this] {
        if (!working_)
            reject();
    });
    column->addWidget(bar);
    column->addWidget(makeChoices());
    column->addWidget(makeResults(), 1);

    // Only the file, sheet, heading, key and column choices come back from the saved state; the
    // year and month always start at today and the overwrite box keeps its default.
    const DuesImportWindowState state = LoadDuesImportWindowState();
    fileName_->setText(state.fileName);
    sheet_->setValue(state.sheet);
    headings_->setChecked(state.firstRowHeadings);
    // The saved DuesKey is used as a combo index, which works because makeChoices adds the key
    // captions in the order whose indices options casts back to DuesKey.
    key_->setCurrentIndex(int(state.key));
    // setCurrentText only selects a letter that is in the list; a saved text that is not there
    // leaves the first column chosen.
    keyColumn_->setCurrentText(state.keyColumn);
    amountColumn_->setCurrentText(state.amountColumn);
    const QDate today = QDate::currentDate();
    year_->setValue(today.year());
    // Month items follow PaymentMonths in order, so index is month minus one: in March month()
    // gives 3 and index 2 is chosen, and options adds the 1 back.
    month_->setCurrentIndex(today.month() - 1);
    // Called once by hand so that the import button starts disabled before any check has been
    // made.
    choicesChanged();

    // Connected only after the restore. From here on any edit of a choice, the overwrite box
    // included, disables import until a fresh check of the new choices.
    connect(fileName_, &QLineEdit::textChanged, this, [this] { choicesChanged(); });
    for (QSpinBox* b : {sheet_, year_})
        connect(b, &QSpinBox::valueChanged, this, [this] { choicesChanged(); });
    for (QCheckBox* b : {headings_, overwrite_})
        connect(b, &QCheckBox::toggled, this, [this] { choicesChanged(); });
    for (QComboBox* b : {month_, key_, keyColumn_, amountColumn_})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { choicesChanged(); });
    // The default asks through a file dialog; tests replace this function so chooseFile never
    // opens a window.
    askFileName = [this](const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    };
}

QWidget* DuesImportWindow::makeChoices()
{
    auto* box = new QGroupBox(QStringLiteral(" Kesinti Listesi "), this);
    box->setObjectName(QStringLiteral("KesintiListesi"));
    auto* grid = new QGridLayout(box);

    fileName_ = new QLineEdit(box);
    fileName_->setObjectName(QStringLiteral("DosyaAdi"));
    auto* browse = new QToolButton(box);
    browse->setObjectName(QStringLiteral("DosyaSec"));
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, [this] { chooseFile(); });
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(fileName_, 1);
    fileLine->addWidget(browse);
    grid->addWidget(new QLabel(QStringLiteral("Liste Dosyası :"), box), 0, 0, Qt::AlignRight);
    // The file line spans grid columns 1 to 5, the same width as the key row, which is the widest
    // row.
    grid->addLayout(fileLine, 0, 1, 1, 5);

    sheet_ = new QSpinBox(box);
    sheet_->setObjectName(QStringLiteral("SayfaNo"));
    // Sheet numbers are one-based and reach DuesImportOptions as they are.
    sheet_->setRange(1, 100);
    headings_ = new QCheckBox(QStringLiteral("İlk satır başlıkları içerir"), box);
    headings_->setObjectName(QStringLiteral("IlkSatirBaslik"));
    grid->addWidget(new QLabel(QStringLiteral("Çalışma Sayfası :"), box), 1, 0, Qt::AlignRight);
    grid->addWidget(sheet_, 1, 1, Qt::AlignLeft);
    grid->addWidget(headings_, 1, 2, 1, 2);

    year_ = new QSpinBox(box);
    year_->setObjectName(QStringLiteral("AidatYili"));
    // Any four-digit year is allowed; with the group separator off a year shows as plain digits
    // rather than with a thousands separator.
    year_->setRange(1, 9999);
    year_->setGroupSeparatorShown(false);
    month_ = new QComboBox(box);
    month_->setObjectName(QStringLiteral("AidatAyi"));
    // The item order is what options turns into a month number, index plus one.
    for (const PaymentMonth& m : PaymentMonths())
        month_->addItem(m.name);
    grid->addWidget(new QLabel(QStringLiteral("Aidat Yılı :"), box), 2, 0, Qt::AlignRight);
    grid->addWidget(year_, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Aidat Ayı :"), box), 2, 2, Qt::AlignRight);
    grid->addWidget(month_, 2, 3, Qt::AlignLeft);

    key_ = new QComboBox(box);
    key_->setObjectName(QStringLiteral("Kimlik"));
    // The position of each caption is cast straight to DuesKey in options and back in the
    // constructor, so this order is what ties a caption to its key.
    for (DuesKey k : {DuesKey::Tc, DuesKey::MemberNo, DuesKey::BranchMemberNo})
        key_->addItem(DuesKeyCaption(k));
    keyColumn_ = columnChoice(QStringLiteral("KimlikSutunu"), box);
    amountColumn_ = columnChoice(QStringLiteral("TutarSutunu"), box);
    grid->addWidget(new QLabel(QStringLiteral("Üyeyi Belirleyen :"), box), 3, 0, Qt::AlignRight);
    grid->addWidget(key_, 3, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Sütunu :"), box), 3, 2, Qt::AlignRight);
    grid->addWidget(keyColumn_, 3, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Tutar Sütunu :"), box), 3, 4, Qt::AlignRight);
    grid->addWidget(amountColumn_, 3, 5, Qt::AlignLeft);

    overwrite_ = new QCheckBox(QStringLiteral("Mevcut tutarların üzerine yaz"), box);
    overwrite_->setObjectName(QStringLiteral("UzerineYaz"));
    grid->addWidget(overwrite_, 4, 1, 1, 3);

    check_ = new QPushButton(QStringLiteral("Kontrol Et"), box);
    check_->setObjectName(QStringLiteral("KontrolEt"));
    check_->setToolTip(QStringLiteral("Her satırı üyesiyle eşleştirir ve ne olacağını gösterir; hiçbir şey yazmaz"));
    connect(check_, &QPushButton::clicked, this, [this] { check(); });
    import_ = new QPushButton(QStringLiteral("Aktar"), box);
    import_->setObjectName(QStringLiteral("Aktar"));
    // The button itself only becomes usable after a check whose outcome is Checked, as set in
    // check.
    import_->setToolTip(QStringLiteral("Önce \"Kontrol Et\" ile denetleyiniz"));
    connect(import_, &QPushButton::clicked, this, [this] { importRows(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(check_);
    buttons->addWidget(import_);
    grid->addLayout(buttons, 4, 4, 1, 2);
    // Column 6 takes all extra width, so the fields keep their natural size at the left when the
    // dialog grows.
    grid->setColumnStretch(6, 1);
    return box;
}

QWidget* DuesImportWindow::makeResults()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(area);
    progress_->setObjectName(QStringLiteral("Ilerleme"));
    // Hidden until the progress callback in run first shows it; Usable hides it again when run
    // ends.
    progress_->hide();
    column->addWidget(progress_);
    model_ = new DuesCheckModel(this);
    table_ = new QTableView(area);
    table_->setObjectName(QStringLiteral("KontrolTablosu"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table only shows what a check or import found; nothing in it is edited here.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // Rows are one text line plus 6 pixels high, so more of a long list fits on screen.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table_, 1);
    summary_ = MakePlainLabel(QString(), area);
    summary_->setObjectName(QStringLiteral("Ozet"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // room for the longest summary, so that the table gives way, not it
    summary_->setMinimumHeight(summary_->fontMetrics().lineSpacing() * 8);
    column->addWidget(summary_);
    return area;
}

DuesImportOptions DuesImportWindow::options() const
{
    DuesImportOptions o;
    // Spaces around the path are dropped before it reaches DuesImport and the saved state.
    o.fileName = fileName_->text().trimmed();
    o.sheet = sheet_->value();
    o.firstRowHeadings = headings_->isChecked();
    o.year = year_->value();
    // Combo index 0 is month 1.
    o.month = month_->currentIndex() + 1;
    // An empty combo reports index -1; clamping it to 0 gives the first key instead of an
    // out-of-range cast.
    o.key = DuesKey(std::max(0, key_->currentIndex()));
    o.keyColumn = keyColumn_->currentText();
    o.amountColumn = amountColumn_->currentText();
    // dryRun is not set here; run decides it for each call.
    o.overwrite = overwrite_->isChecked();
    return o;
}

void DuesImportWindow::choicesChanged()
{
    // what was checked is no longer what would be imported
    import_->setEnabled(false);
}

void DuesImportWindow::chooseFile()
{
    // A cancelled dialog or an unset askFileName both give an empty name, which leaves the field
    // as it was.
    const QString chosen = askFileName ? askFileName(QString::fromUtf8(kFileFilter)) : QString();
    if (!chosen.isEmpty())
        fileName_->setText(chosen);
}

DuesImportResult DuesImportWindow::run(bool dryRun)
{
    // Set before anything else, so a second click, Esc or the close action reaching the dialog
    // during the run finds it busy; Usable clears it on the way out.
    working_ = true;
    DuesImportOptions o = options();
    o.dryRun = dryRun;
    DuesImport import(payments_.genel());
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    import.progress = [this, &sinceRepaint](const QString& stage, int done, int total) {
        // Repaints at most every 100 ms, except that a call with done 0 always draws so the start
        // of each stage shows. Example: a call 40 ms after the last repaint with done 50 is
        // skipped; one with done 0 is drawn at once.
        if (sinceRepaint.elapsed() < 100 && done != 0)
            return;
        progress_->setFormat(stage + QStringLiteral(" %p%"));
        // Keeps the range at least 0..1, because a 0..0 range makes QProgressBar draw a busy
        // indicator instead of a percentage.
        progress_->setRange(0, std::max(1, total));
        progress_->setValue(done);
        progress_->show();
        // User input is left out so that the disabled dialog only repaints and no click or key is
        // acted on in the middle of the import.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceRepaint.restart();
    };
    setEnabled(false);
    // Its destructor re-enables the dialog, hides the bar and clears working_ on every way out of
    // run, including an exception from import.run.
    struct Usable {
        DuesImportWindow* w;
        ~Usable()
        {
            w->setEnabled(true);
            w->progress_->hide();
            w->working_ = false;
        }
    } usable{this};
    const DuesImportResult result = import.run(o);
    using Outcome = DuesImportResult::Outcome;
    // Checked, Written and Failed have per-row results to show; any other outcome empties the
    // table and the summary so nothing from an earlier run is left behind.
    if (result.outcome == Outcome::Checked || result.outcome == Outcome::Written
        || result.outcome == Outcome::Failed) {
        // The model is told whether overwriting was chosen and, through !dryRun, whether the rows
        // were actually written.
        model_->setResult(result, o.overwrite, !dryRun);
        table_->resizeColumnsToContents();
        // CRLF line breaks in the summary text are turned into plain LF before the label shows it.
        summary_->setText(DuesImportSummary(result, o).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else {
        model_->clear();
        summary_->clear();
    }
    return result;
}

void DuesImportWindow::check()
{
    if (working_)
        return;
    const DuesImportResult result = run(true);
    // Import becomes possible only after a check whose outcome is Checked; any later change of a
    // choice disables it again through choicesChanged.
    import_->setEnabled(result.outcome == DuesImportResult::Outcome::Checked);
}

void DuesImportWindow::importRows()
{
    // The button state is tested too, because importRows is public and can be called without the
    // button being clicked.
    if (working_ || !import_->isEnabled())
        return;
    // Read before run, since the result does not carry the year and month that showDuesList needs.
    const DuesImportOptions o = options();
    const DuesImportResult result = run(false);
    // Disabled whatever the outcome, so importing again needs a new check.
    import_->setEnabled(false);
    // showDuesList is optional; when it is unset a successful import just leaves the results on
    // screen.
    if (result.outcome == DuesImportResult::Outcome::Written && showDuesList)
        showDuesList(o.year, o.month);
}

void DuesImportWindow::done(int result)
{
    // Refused while a run is working; this catches Esc and reject as well as the close action, and
    // nothing is saved then.
    if (working_)
        return;
    // Saved on both accept and reject; year, month and overwrite are left out because the
    // constructor sets them anew each time.
    DuesImportWindowState state;
    const DuesImportOptions o = options();
    state.fileName = o.fileName;
    state.sheet = o.sheet;
    state.firstRowHeadings = o.firstRowHeadings;
    state.key = o.key;
    state.keyColumn = o.keyColumn;
    state.amountColumn = o.amountColumn;
    SaveDuesImportWindowState(state);
    QDialog::done(result);
}

} // namespace tervona
