/*
 * Makes the chart window library object on the first call and keeps it for later calls, resolving
 * the factory each time and giving the caller ownership of the window.
 */
#include "output/ui/chart_window_library.h"

#include "common/on_demand_library.h"

#include <QCoreApplication>
#include <QDir>

namespace tervona {

std::unique_ptr<QDialog> MakeChartWindow(ChartWindowRequest request, QString& error)
{
    static OnDemandLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kChartWindowLibrary)));
    MakeChartWindowFunction make = nullptr;
    if (!library.resolve(kMakeChartWindowFunction, make)) {
        error = library.errorString();
        return nullptr;
    }
    // The request is passed by address, and the factory moves its bars and host out.
    return std::unique_ptr<QDialog>(make(&request));
}

} // namespace tervona
