#pragma once

#include "data/dataset.h"
#include "members/change_log_filter.h"
#include "members/member_list_columns.h"

namespace tervona {

class D_Genel;

// The result query of the change-log window: today's changes of the own
// branch, or what the head office's search asked for.
class ChangeLogList {
public:
    explicit ChangeLogList(D_Genel& genel);

    DataSet& query() { return query_; }

    FilterValues clearedFilter() const;

    // The changes saved on `day` for members now in the user's branch
    // (the branch of the user's branch row).
    void openDay(const QDate& day);
    // The search; a database error leaves the query closed and reaches the
    // caller.
    void open(const FilterValues& values, int sortIndex, bool reverse);
    int countRows();

    double currentMemberKey();

private:
    D_Genel& genel_;
    DataSet query_;
};

// The grid's columns in their order.
const std::vector<ListColumnDef>& ChangeLogColumns();

} // namespace tervona
