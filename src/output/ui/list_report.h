#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace tervona {

class DataSet;
class ReportJob;

// One column of the plain list report: a field, its heading and how many
// characters wide it prints.
struct ListReportColumn {
    QString field;
    QString caption;
    int displayWidth = 10;
};

// The plain list report "Liste": every row of the data set with the given
// columns in the given order, 8 point text, each column as wide as its
// display width in average characters. Columns that no longer fit on the
// paper's width are left off. The title line reads title.
inline const QString kListReportTitle = QStringLiteral("Liste");
std::unique_ptr<ReportJob> BuildListReport(DataSet& data, const std::vector<ListReportColumn>& columns,
                                           const QString& title = kListReportTitle);

} // namespace tervona
