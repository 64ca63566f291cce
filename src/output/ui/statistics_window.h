#pragma once

#include "output/statistics_queries.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QStatusBar;

namespace tervona {

class D_Genel;
class ListGrid;
class ReportJob;

// F_IstatistikF: one distribution of the "İstatistik" menu. The query is
// prepared when the window is made and runs with "Göster" (F2); "Yazdır"
// (F4) previews the result as a plain list titled with the window's title,
// "Grafik" (Alt+G) shows a two-column result as a bar chart, "Kapat" (Esc)
// closes. The grid's menu offers the two exports only.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(D_Genel& genel, const StatisticsEntry& entry, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    const StatisticsEntry& entry() const { return entry_; }
    ListGrid* grid() const { return grid_; }
    QAction* printAction() const { return print_; }
    QAction* chartAction() const { return chart_; }

    void showResult();  // "Göster"
    void printResult(); // "Yazdır"
    void showChart();   // "Grafik"

    // How "Yazdır" shows its report and "Grafik" its window; the program's
    // preview and the modal chart window when unset.
    std::function<void(ReportJob&)> reportPreview;
    std::function<void(QDialog&)> showChartWindow;

private:
    QWidget* makeToolBar();

    D_Genel& genel_;
    StatisticsEntry entry_;
    ListGrid* grid_ = nullptr;
    QAction* print_ = nullptr;
    QAction* chart_ = nullptr;
    QLabel* countPanel_ = nullptr;
};

inline constexpr char kStatisticsFormName[] = "F_IstatistikF";

// The statistics windows as the main window opens them: entry is the
// place in the menu (0..14).
class StatisticsWindows {
public:
    explicit StatisticsWindows(D_Genel& genel) : genel_(genel) {}

    void showStatistics(int entry, QWidget* parent);

    // Dresses the window before it is shown (caption and the picture of
    // its group); by default only the program's caption.
    std::function<void(QWidget* window, bool resigned)> dress;

private:
    D_Genel& genel_;
};

} // namespace tervona
