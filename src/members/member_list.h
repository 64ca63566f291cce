#pragma once

#include "data/dataset.h"
#include "members/member_list_filter.h"

#include <QString>
#include <array>
#include <vector>

namespace tervona {

class D_Genel;

// The result query of the member list and what the window does with it:
// the filter statement, the row count, the calculated columns and the key
// list handed to bulk SMS. It lives as long as its window; a member card
// opened from the list keeps walking it.
class MemberList {
public:
    explicit MemberList(D_Genel& genel);

    DataSet& query() { return query_; }

    // The current user's view: the whole union at the head office, the
    // own branch otherwise.
    static FilterScope currentScope();

    // The form after "Temizle" for the given list title; a branch user's
    // own branch comes from the user's branch row.
    FilterValues clearedFilter(const QString& listTitle) const;

    // Opens the query with the filter's statement and counts its rows (-1
    // when counting failed). A database error leaves the query closed and
    // reaches the caller.
    int run(const FilterValues& values, int sortIndex, bool reverse);
    // The two halves of run(): the window shows the first rows before the
    // server has counted them all.
    void open(const FilterValues& values, int sortIndex, bool reverse);
    int countRows();

    // The key of the current row when there is a member on it.
    bool hasCurrentMember();
    double currentMemberKey();

    // "0" and the key of every listed member in list order, comma
    // separated; the current row is left where it was.
    QString memberKeysForSms();

private:
    void calcFields(DataSet& ds);

    D_Genel& genel_;
    DataSet query_;
    std::array<QString, 3> unionValues_;
    // Fields the calculation reads and writes, found once per opening
    // (empty until then): flag, its source, for each flag; the union's
    // columns; the institution's service branch.
    std::vector<int> calcIndexes_;
    int calcFieldCount_ = -1;  // fields of the opening they were found in
};

} // namespace tervona
