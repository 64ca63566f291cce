#pragma once

#include "data/dataset.h"
#include "members/member_list_columns.h"
#include "members/numbering_filter.h"

namespace tervona {

class D_Genel;

// The result set of the numbering window, UyeNo_Ds: members without a
// head-office number as the filter chose them. It has no member rules; the
// numbering writes its own statement. Lives as long as its window.
class NumberingList {
public:
    explicit NumberingList(D_Genel& genel);

    DataSet& query() { return query_; }

    NumberingScope scope() const;
    FilterValues clearedFilter() const { return ClearedNumberingFilter(scope()); }

    // Opens the set with the filter's statement; a database error leaves it
    // closed and reaches the caller. The count is -1 when counting failed.
    void open(const FilterValues& values, int sortIndex, bool reverse);
    int countRows();

    double currentMemberKey();

private:
    D_Genel& genel_;
    DataSet query_;
};

// The grid's columns: the numbers, branch and name first, then the member
// list's columns from the institution on, with the two record keys before
// the special codes.
const std::vector<ListColumnDef>& NumberingColumns();

} // namespace tervona
