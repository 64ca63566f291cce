#pragma once

#include "output/ui/chart_window_host.h"

#include <QDialog>
#include <vector>

class QChart;
class QChartView;
class QPainter;
class QPrinter;
class QScrollArea;

namespace tervona {

// Grafik_F: a statistics result as a bar chart titled with the statistics
// window's title, one red bar per row with its value over it. Labels that
// do not fit under their bar stand upright; a chart of many bars grows
// wider than the window and scrolls. It can be saved as PNG or PDF and
// printed; Esc closes it.
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    ChartWindow(const QString& title, std::vector<ChartBar> bars, ChartWindowHost host = {},
                QWidget* parent = nullptr);
    ~ChartWindow() override;

    QChart* chart() const { return chart_; }
    QChartView* chartView() const { return view_; }
    // The labels as the axis shows them (empty labels and repeats made
    // distinct).
    QStringList axisLabels() const;
    int labelAngle() const;

    // "Kaydet": a file dialog, then saveTo. The file's extension chooses
    // PNG or PDF; false when it could not be written.
    void saveWithDialog();
    bool saveTo(const QString& path);
    // "Yazdır": the print dialog, then the chart on one page.
    void printWithDialog();
    void printTo(QPrinter& printer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitLabels();
    void paintChart(QPainter& painter, const QRectF& target);

    std::vector<ChartBar> bars_;
    ChartWindowHost host_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

inline constexpr char kChartFormName[] = "Grafik_F";

} // namespace tervona
