#pragma once

#include "output/statistics_queries.h"

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace tervona {

// What the chart window takes from the program: it lives in a library of
// its own (libtervona_chart_window.so beside the program), opened the first
// time a chart is asked for, so Qt Charts weighs nothing on the program's
// start. The library holds no state of the program's: its caption and its
// way of telling the user come with each request.
struct ChartWindowHost {
    QString caption;
    std::function<void(const QString&)> tell;
};

struct ChartWindowRequest {
    QString title;
    std::vector<ChartBar> bars;
    ChartWindowHost host;
    QWidget* parent = nullptr;
};

inline constexpr char kChartWindowLibrary[] = "libtervona_chart_window.so";
inline constexpr char kMakeChartWindowFunction[] = "tervona_make_chart_window";
// The library's function by that name: the window, owned by the caller.
using MakeChartWindowFunction = QDialog* (*)(ChartWindowRequest* request);

} // namespace tervona
