#pragma once

#include "data/helpers/record_navigation.h"
#include "members/member_history_list.h"
#include "members/ui/filtered_list_window.h"

namespace tervona {

class MemberHistoryModule;

// F_GecmisF, "Değişiklik Geçmişi": the changes of members searched by
// day, user, branch, member name, field and kind, with the list grid's
// exports; "Kartını Aç" opens the member of the row. A branch user sees
// the changes made while the member was in the own branch.
class MemberHistoryListWindow : public FilteredListWindow {
public:
    MemberHistoryListWindow(MemberHistoryModule& module, MemberWindows& windows, QWidget* parent = nullptr);
    ~MemberHistoryListWindow() override;

    MemberHistoryList& list() { return list_; }

protected:
    void makePages(FilterForm& form, QTabWidget* pages) override;
    FilterValues clearedFilter() override { return list_.clearedFilter(); }
    void openQuery(const FilterValues& values, int sortIndex, bool reverse) override
    {
        list_.open(values, sortIndex, reverse);
    }
    int countRows() override { return list_.countRows(); }
    double currentMemberKey() override { return list_.currentMemberKey(); }

private:
    MemberHistoryList list_;
    ListDataSetRegistration listRegistration_;
};

inline constexpr char kMemberHistoryListFormName[] = "F_GecmisF";

} // namespace tervona
