#pragma once

#include "data/dataset.h"
#include "members/dues_list_filter.h"
#include "members/member_list_columns.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tervona {

class D_Genel;

// Every column of the dues list in its design order: the member list's,
// less the union's, the law number, the work address, the assignment
// date and the delegate marks, with the year, its total and the twelve
// amounts after the surname.
const std::vector<ListColumnDef>& DuesListColumns();
// The fields shown as money.
bool IsDuesAmountField(const QString& field);

// The result queries of the dues list: one line per member and payment
// row of the year, and the monthly sums of exactly those rows. They live
// as long as the window; a member card opened from the list walks it.
class DuesList {
public:
    explicit DuesList(D_Genel& genel);

    DataSet& query() { return query_; }
    DataSet& totals() { return totals_; }

    // The form after "Temizle"; a branch user's own branch comes from the
    // user's branch row.
    FilterValues clearedFilter(const QDate& today) const;

    // Opens the list with the filter's statement and keeps the totals'
    // statement, made from the same conditions, for openTotals(). A
    // filter without a year opens nothing and gives false. A database
    // error leaves both closed and reaches the caller.
    bool open(const FilterValues& values, int sortIndex, bool reverse);
    // The sums of the rows open() listed; the window shows the list's
    // first rows before the server has summed them all.
    void openTotals();
    // The listed rows, counted by the server; -1 when counting failed.
    int countRows();
    // All three; -1 also without a year.
    int run(const FilterValues& values, int sortIndex, bool reverse);

    bool hasCurrentMember();
    double currentMemberKey();

    // An amount as the settings show money.
    QString amountText(const QVariant& amount) const;

private:
    D_Genel& genel_;
    DataSet query_;
    DataSet totals_;
    QStringList totalsStatement_;
};

} // namespace tervona
