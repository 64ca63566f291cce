#pragma once

#include "data/helpers/record_navigation.h"
#include "members/change_log_list.h"
#include "members/ui/filtered_list_window.h"
#include "printing/report_table_names.h"

namespace tervona {

// F_DegisF: changes of members' acceptance dates and decision numbers.
// Shown to a branch user after logging in with the day's changes of the
// own branch (" (Bugün)", no filter panel); opened from the menu it is
// the head office's search over the whole change log.
class ChangeLogWindow : public FilteredListWindow {
public:
    enum class Mode { Today, Search };

    ChangeLogWindow(MemberWindows& windows, Mode mode, QWidget* parent = nullptr);
    ~ChangeLogWindow() override;

    ChangeLogList& list() { return list_; }
    Mode mode() const { return mode_; }

protected:
    void makePages(FilterForm& form, QTabWidget* pages) override;
    FilterValues clearedFilter() override { return list_.clearedFilter(); }
    void openQuery(const FilterValues& values, int sortIndex, bool reverse) override
    {
        list_.open(values, sortIndex, reverse);
    }
    int countRows() override { return list_.countRows(); }
    double currentMemberKey() override { return list_.currentMemberKey(); }
    void firstShown() override;

private:
    Mode mode_;
    ChangeLogList list_;
    ListDataSetRegistration listRegistration_;
    OpenReportTable reportTable_;
};

inline constexpr char kChangeLogFormName[] = "F_DegisF";

} // namespace tervona
