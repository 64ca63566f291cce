#pragma once

#include "data/dataset.h"
#include "members/member_list_columns.h"
#include "members/transfer_list_filter.h"

namespace tervona {

class D_Genel;

// The result query of the transfer list: members with a transfer date,
// filtered by the form; the delegate flags shown as "Evet". It lives as
// long as its window; a member card opened from the list walks it.
class TransferList {
public:
    explicit TransferList(D_Genel& genel);

    DataSet& query() { return query_; }

    // The form after "Temizle": a branch user's own branch from the
    // user's branch row.
    FilterValues clearedFilter() const;

    // Opens the query with the filter's statement; a database error leaves
    // it closed and reaches the caller. The count (-1 when counting
    // failed) comes separately, once the first rows are on the screen.
    void open(const FilterValues& values, int sortIndex, bool reverse);
    int countRows();

    double currentMemberKey();

private:
    D_Genel& genel_;
    DataSet query_;
};

// The grid's columns: the member list's without the union's and the
// institution's service-branch columns, the former branch right after
// the branch name.
const std::vector<ListColumnDef>& TransferListColumns();

} // namespace tervona
