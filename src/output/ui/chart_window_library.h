#pragma once

#include "output/ui/chart_window_host.h"

#include <QDialog>

#include <memory>

namespace tervona {

// Grafik_F from its library (chart_window_host.h); null, with the reason in
// `error`, when the library cannot be opened.
std::unique_ptr<QDialog> MakeChartWindow(ChartWindowRequest request, QString& error);

} // namespace tervona
