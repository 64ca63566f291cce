/*
 * Shows a two-column statistics result as one bar series of a Qt Charts chart inside a scroll
 * area, with a toolbar to save, print and close. The constructor builds the bar set, category axis
 * and value axis from the bars. fitLabels runs after construction and on every resize, and turns
 * labels upright and widens the view when they crowd. PNG saving renders the view directly; PDF
 * and printing go through paintChart. tervona_make_chart_window is the C entry point that the
 * program resolves from this library.
 */
#include "output/ui/chart_window.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QValueAxis>
#include <QVBoxLayout>

namespace tervona {

namespace {

// A longer label is cut to 39 characters plus an ellipsis, so no label exceeds 40 characters.
constexpr int kLongestLabel = 40;
const QColor kBarColour(Qt::red);

// Example: a blank text becomes "(Boş)". If "(Boş)" is already taken, it gets one zero-width
// space, and a third blank gets two. The chosen label is also appended to taken.
QString axisLabel(const QString& text, QStringList& taken)
{
    QString label = text.trimmed().isEmpty() ? QStringLiteral("(Boş)") : text.trimmed();
    // Checked after trimming. The size counts UTF-16 units.
    if (label.size() > kLongestLabel)
        label = label.left(kLongestLabel - 1) + QChar(0x2026);
    // The axis needs distinct labels; a repeat gets invisible marks.
    while (taken.contains(label))
        label += QChar(0x200B);
    taken << label;
    return label;
}

} // namespace

// The window title comes from the host's caption, while the chart and its bar set are titled with
// title.
ChartWindow::ChartWindow(const QString& title, std::vector<ChartBar> bars, ChartWindowHost host, QWidget* parent)
    : QDialog(parent), bars_(std::move(bars)), host_(std::move(host))
{
    setObjectName(QLatin1String(kChartFormName));
    setWindowTitle(host_.caption);
    setSizeGripEnabled(true);

    // The set has no parent here. Ownership passes to the series on append and to the chart on
    // addSeries.
    auto* set = new QBarSet(title);
    set->setColor(kBarColour);
    set->setBorderColor(kBarColour.darker(130));
    set->setLabelColor(Qt::black);
    QStringList labels;
    // Starts at 0, so negative values never raise it and the value axis always starts at 0.
    double highest = 0;
    for (const ChartBar& bar : bars_) {
        *set << bar.value;
        labels << axisLabel(bar.label, labels);
        highest = std::max(highest, bar.value);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setBarWidth(0.7);

    chart_ = new QChart;
    chart_->setTitle(title);
    QFont titleFont = chart_->titleFont();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    chart_->setTitleFont(titleFont);
    chart_->addSeries(series);
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    // The label is shortened here, once, and otherwise shown whole.
    categories->setTruncateLabels(false);
    chart_->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // Example: a tallest bar of 40 gives a range of 0 to 46, room for the value labels drawn
    // outside the bar ends. With no positive value the range is 0 to 1. applyNiceNumbers then
    // rounds the range and ticks.
    values->setRange(0, highest > 0 ? highest * 1.15 : 1);
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->applyNiceNumbers();
    chart_->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    // The scroll area holds the view and resizes it to the viewport. Only the minimum width that
    // fitLabels sets can make the view wider and bring a scroll bar.
    view_ = new QChartView(chart_);
    view_->setObjectName(QStringLiteral("Grafik"));
    view_->setRenderHint(QPainter::Antialiasing);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* save = bar->addAction(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Kaydet"));
    save->setObjectName(QStringLiteral("Kaydet"));
    save->setToolTip(QStringLiteral("Grafiği PNG ya da PDF olarak kaydet"));
    connect(save, &QAction::triggered, this, &ChartWindow::saveWithDialog);
    QAction* print = bar->addAction(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                    QStringLiteral("Yazdır"));
    print->setObjectName(QStringLiteral("Yazdir"));
    print->setToolTip(QStringLiteral("Grafiği yazdır"));
    connect(print, &QAction::triggered, this, &ChartWindow::printWithDialog);
    QAction* close = bar->addAction(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"));
    close->setObjectName(QStringLiteral("Kapat"));
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    // Closing rejects the dialog, the same as QDialog does on Esc.
    connect(close, &QAction::triggered, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(bar);
    column->addWidget(scroll_, 1);
    resize(900, 640);
    // fitLabels reads scroll_ and view_, so it comes after both exist. resizeEvent repeats it.
    fitLabels();
}

ChartWindow::~ChartWindow() = default;

// Reads the first horizontal axis. The list is empty when there is none or it is not a category
// axis.
QStringList ChartWindow::axisLabels() const
{
    const auto axes = chart_->axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    return axis ? axis->categories() : QStringList();
}

int ChartWindow::labelAngle() const
{
    const auto axes = chart_->axes(Qt::Horizontal);
    return axes.isEmpty() ? 0 : axes.first()->labelsAngle();
}

void ChartWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitLabels();
}

// Example: with a 900 px viewport the plot width is 780. Ten bars give 78 px slots, so a 90 px
// widest label (98 with padding) stands upright. At 16 px line height the upright slot is 24, so
// no extra width is needed and the minimum height is 350. Fifty bars give 15 px slots, under 24,
// so the view asks for 50 × 24 + 120 = 1320 px and scrolls.
void ChartWindow::fitLabels()
{
    const auto axes = chart_->axes(Qt::Horizontal);
    if (axes.isEmpty() || bars_.empty())
        return;
    QAbstractAxis* axis = axes.first();
    const QFontMetrics metrics(axis->labelsFont());
    int widest = 0;
    for (const QString& label : axisLabels())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const int count = int(bars_.size());
    // An upright label needs a line's height of its bar's slot; with many
    // bars the chart grows wider and the window scrolls.
    const int uprightSlot = metrics.height() * 3 / 2;
    const int plotWidth = std::max(200, scroll_->viewport()->width() - 120);
    // The early return on no bars keeps count above zero here.
    const int slot = plotWidth / count;
    const bool upright = widest + 8 > slot;
    axis->setLabelsAngle(upright ? -90 : 0);
    const int wanted = upright && slot < uprightSlot ? count * uprightSlot + 120 : 0;
    // A wanted width of 0 drops an earlier minimum, so the view fits the window again once the
    // labels have room.
    view_->setMinimumWidth(wanted);
    // room under the plot for upright labels, so none is cut short
    view_->setMinimumHeight(upright ? 260 + widest : 300);
}

// The picture is twice the view's size at device pixel ratio 2, so it keeps the view's logical
// coordinates with double detail. It is scaled without distortion and placed at the target's
// top-left, not centred.
void ChartWindow::paintChart(QPainter& painter, const QRectF& target)
{
    // Drawn at the view's own size, then scaled to the page.
    const QSize size = view_->size().isEmpty() ? QSize(900, 560) : view_->size();
    QPixmap picture(size * 2);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        view_->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QSizeF scaled = QSizeF(size).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRectF(target.topLeft(), scaled), picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
}

// Only the suffix "pdf", in any case, gives a PDF. Any other suffix, or none, writes PNG data
// under the given path. The result is whether painting ended or the image saved.
bool ChartWindow::saveTo(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        // pdf.width() and pdf.height() are then in pixels at 150 dpi, the target that paintChart
        // scales the picture into.
        pdf.setResolution(150);
        pdf.setTitle(chart_->title());
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        paintChart(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
        return painter.end();
    }
    // PNG is written at the view's size, or 900 × 560 before the view has one, one pixel per
    // logical pixel.
    const QSize size = view_->size().isEmpty() ? QSize(900, 560) : view_->size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view_->render(&painter);
    }
    return image.save(path, "PNG");
}

// A cancelled dialog does nothing. A name typed without an extension takes the extension of the
// chosen filter. A failed save is reported only when the host gave a tell function.
void ChartWindow::saveWithDialog()
{
    QString chosenFilter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Grafiği Kaydet"), chart_->title() + QStringLiteral(".png"),
                                                QStringLiteral("PNG resmi (*.png);;PDF belgesi (*.pdf)"), &chosenFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += chosenFilter.contains(QLatin1String("pdf")) ? QStringLiteral(".pdf") : QStringLiteral(".png");
    if (!saveTo(path) && host_.tell)
        host_.tell(QStringLiteral("Grafik kaydedilemedi: ") + path);
}

// The paint rectangle is moved to the origin because the painter's coordinates on the printer
// start at the paintable area's top-left. A printer that cannot begin is left silently.
void ChartWindow::printTo(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    paintChart(painter, printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                            -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
    painter.end();
}

void ChartWindow::printWithDialog()
{
    // Landscape is set before the dialog so that the dialog opens with it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

} // namespace tervona

// C linkage keeps the exported name equal to kMakeChartWindowFunction. Bars and host are moved out
// of the request. The caller owns the returned window.
extern "C" Q_DECL_EXPORT QDialog* tervona_make_chart_window(tervona::ChartWindowRequest* request)
{
    return new tervona::ChartWindow(request->title, std::move(request->bars), std::move(request->host),
                                    request->parent);
}
