/*
 * Shows a job's pages in a dialog one at a time, each as an image rendered at the chosen zoom,
 * with page navigation, zoom choices, printing through a dialog and saving as PDF. Two free
 * functions open the preview maximised or print straight to the default printer. Every page or
 * zoom change goes through render, which refreshes the label, the navigation buttons and the image
 * from page_ and zoom_. Printing and PDF output both use renderJob, so they match the screen.
 */
#include "printing/report_preview.h"

#include "common/user_dialogs.h"
#include "printing/report_job.h"
#include "printing/report_output.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

bool printJob(const ReportJob& job, QPrinter& printer)
{
    printer.setDocName(job.title());
    // Full-page mode puts the painter's origin at the paper's corner, matching the zero margins
    // renderJob sets; the report draws its own margins.
    printer.setFullPage(true);
    return renderJob(job, printer);
}

} // namespace

namespace {

QToolButton* toolButton(QWidget* parent, const QString& objectName, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

const double kZooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

} // namespace

ReportPreview::ReportPreview(ReportJob& job, QWidget* parent) : QDialog(parent), job_(job)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(job.title());
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* bar = new QHBoxLayout;
    first_ = toolButton(this, QStringLiteral("FirstPage"), QStringLiteral("|◀"), QStringLiteral("İlk sayfa"));
    prior_ = toolButton(this, QStringLiteral("PriorPage"), QStringLiteral("◀"), QStringLiteral("Önceki sayfa"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    // Sized for wide page numbers so the bar does not shift as the numbers grow.
    pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Sayfa 8888 / 8888")));
    pageLabel_->setAlignment(Qt::AlignCenter);
    next_ = toolButton(this, QStringLiteral("NextPage"), QStringLiteral("▶"), QStringLiteral("Sonraki sayfa"));
    last_ = toolButton(this, QStringLiteral("LastPage"), QStringLiteral("▶|"), QStringLiteral("Son sayfa"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("Zoom"));
    for (double z : kZooms)
        zoomBox_->addItem(QStringLiteral("%%1").arg(qRound(z * 100)), z);
    zoomBox_->addItem(QStringLiteral("Sayfa genişliği"), 0.0);
    auto* print = toolButton(this, QStringLiteral("Print"), QStringLiteral("Yazdır"), QStringLiteral("Yazıcıya gönder"));
    auto* pdf = toolButton(this, QStringLiteral("SavePdf"), QStringLiteral("PDF Olarak Kaydet"),
                           QStringLiteral("Raporu PDF dosyası olarak kaydet"));
    auto* close = toolButton(this, QStringLiteral("Close"), QStringLiteral("Kapat"), QStringLiteral("Önizlemeyi kapat"));
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prior_, pageLabel_, next_, last_, zoomBox_})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(close);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PageArea"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    pageImage_ = new QLabel;
    pageImage_->setObjectName(QStringLiteral("PageImage"));
    scroll_->setWidget(pageImage_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(prior_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(job_.pageCount() - 1); });
    // activated fires only on the user's choice, so setZoom's setCurrentIndex does not lead back
    // here.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        const double z = zoomBox_->itemData(index).toDouble();
        if (z > 0)
            setZoom(z);
        else
            zoomToWidth();
    });
    connect(print, &QToolButton::clicked, this, &ReportPreview::printWithDialog);
    connect(pdf, &QToolButton::clicked, this, [this] { saveAsPdf(); });
    connect(close, &QToolButton::clicked, this, &QDialog::accept);

    // This only selects the 100% entry in the box. It does not emit activated, and the image uses
    // zoom_ as it stands.
    zoomBox_->setCurrentIndex(2);
    render();
}

void ReportPreview::showPage(int index)
{
    // Clamping keeps the buttons and keys inside the job. With no pages the index stays 0.
    index = std::clamp(index, 0, std::max(0, job_.pageCount() - 1));
    // Rendering is skipped only when this page is already shown. A null pixmap, as before the
    // first render, forces it.
    if (index == page_ && !pageImage_->pixmap().isNull())
        return;
    page_ = index;
    render();
    scroll_->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 4.0);
    // Selects the listed entry when the zoom matches one; for example, pressing + from 0.8 gives
    // 1.0. Otherwise the box keeps its last selection.
    for (int i = 0; i < zoomBox_->count(); ++i)
        if (qFuzzyCompare(zoomBox_->itemData(i).toDouble(), zoom_))
            zoomBox_->setCurrentIndex(i);
    render();
}

void ReportPreview::zoomToWidth()
{
    if (job_.pageCount() == 0)
        return;
    // Uses the current page's own report, since reports in one job may differ in paper width.
    const double paper = job_.report(job_.pages()[size_t(page_)].report).paperLayout().width();
    // Keeps 20 pixels of slack. A 1014-pixel viewport and an A4 width of 794 give a zoom of about
    // 1.25.
    const int room = scroll_->viewport()->width() - 20;
    zoom_ = std::clamp(room / std::max(1.0, paper), 0.1, 4.0);
    render();
}

void ReportPreview::render()
{
    const int count = job_.pageCount();
    // With no pages the label reads "Sayfa 0 / 0" and renderJobPage returns a null image.
    pageLabel_->setText(QStringLiteral("Sayfa %1 / %2").arg(count ? page_ + 1 : 0).arg(count));
    first_->setEnabled(page_ > 0);
    prior_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    pageImage_->setPixmap(QPixmap::fromImage(renderJobPage(job_, page_, zoom_)));
    // Resizing the label to the new pixmap lets the scroll area's ranges follow the zoom.
    pageImage_->adjustSize();
}

bool ReportPreview::saveAsPdf(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        file = QFileDialog::getSaveFileName(this, QStringLiteral("PDF Olarak Kaydet"), QDir::homePath(),
                                            QStringLiteral("PDF Dosyası (*.pdf)"));
        if (file.isEmpty())
            return false;
        // The extension is added only to names picked in the dialog. A path given by the caller is
        // used as is.
        if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            file += QStringLiteral(".pdf");
    }
    if (!saveJobAsPdf(job_, file)) {
        InfoBox(QStringLiteral("PDF dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return true;
}

void ReportPreview::printWithDialog()
{
    // HighResolution makes the printer report its real resolution, which paintReportPage scales
    // to.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printJob(job_, printer))
        InfoBox(QStringLiteral("Rapor yazıcıya gönderilemedi."));
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: showPage(page_ + 1); return;
    case Qt::Key_PageUp: showPage(page_ - 1); return;
    case Qt::Key_Home:
        // Home and End without Ctrl fall through to the dialog's own handling.
        if (event->modifiers() & Qt::ControlModifier) { showPage(0); return; }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) { showPage(job_.pageCount() - 1); return; }
        break;
    // Each step is 25%, clamped by setZoom to 0.1–4.0. For example, 2.0 goes to 2.5 and then
    // 3.125.
    case Qt::Key_Plus: setZoom(zoom_ * 1.25); return;
    case Qt::Key_Minus: setZoom(zoom_ / 1.25); return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void ShowReportPreview(ReportJob& job)
{
    // exec runs modally, so the preview and its page image are released when it returns.
    ReportPreview preview(job);
    // This is the size restored when the user leaves the maximised state.
    preview.resize(900, 700);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

void PrintOnDefaultPrinter(ReportJob& job)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        InfoBox(QStringLiteral("Tanımlı bir yazıcı bulunamadı; rapor yazdırılamadı."));
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (!printJob(job, printer))
        InfoBox(QStringLiteral("Rapor yazıcıya gönderilemedi."));
}

} // namespace tervona
