#pragma once

#include "data/dataset.h"
#include "members/member_history_filter.h"
#include "members/member_list_columns.h"

namespace tervona {

class MemberHistoryModule;

// The result query of "Değişiklik Geçmişi".
class MemberHistoryList {
public:
    explicit MemberHistoryList(MemberHistoryModule& module);

    DataSet& query() { return query_; }

    // A branch user's own branch; the rest empty.
    FilterValues clearedFilter() const;

    // A database error leaves the query closed and reaches the caller.
    void open(const FilterValues& values, int sortIndex, bool reverse);
    int countRows();

    // The member of the current row; 0 when there is none.
    double currentMemberKey();

    // The captions the last run used, for the field choice.
    const MemberFieldCaptions& captions() const { return captions_; }
    void readCaptions();

private:
    MemberHistoryModule& module_;
    DataSet query_;
    MemberFieldCaptions captions_;
};

// The grid's columns in their order.
const std::vector<ListColumnDef>& MemberHistoryColumns();

} // namespace tervona
