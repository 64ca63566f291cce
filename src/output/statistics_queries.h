#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tervona {

class DataSet;

// The fifteen distributions of the "İstatistik" menu: counts of active
// members (the first eight) and of resigned members (the last seven),
// grouped over UYE. Each query has four lines: the SELECT line, the status
// line, a branch line for a user who is not at the head office, and the
// GROUP BY line. The last column of every result is the count ADET.
struct StatisticsEntry {
    QString menuCaption;
    QString title;  // the window's title
    QString selectLine;
    QString groupLine;
    bool resigned = false;
};

const std::vector<StatisticsEntry>& StatisticsEntries();

inline const QString kActiveStatus = QStringLiteral("AKTİF");
inline const QString kResignedStatus = QStringLiteral("İSTİFA");

// The query of entry for the user: a branch user counts the own branch
// only. An entry whose SELECT line ends with WHERE takes the status line
// without it.
QStringList StatisticsQuery(const StatisticsEntry& entry, bool headOfficeUser, const QString& userBranchCode);

// "Grafik" is offered for results of exactly two columns: a label and a
// number.
bool ChartOffered(const DataSet& result);

// One bar of the chart: the first column's text and the second column's
// number of a result row.
struct ChartBar {
    QString label;
    double value = 0;
};

// The bars of an open two-column result, from its first row on; the
// result is left on its first row.
std::vector<ChartBar> ChartBars(DataSet& result);

} // namespace tervona
