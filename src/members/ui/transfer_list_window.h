#pragma once

#include "data/helpers/record_navigation.h"
#include "members/transfer_list.h"
#include "members/ui/filtered_list_window.h"
#include "printing/report_table_names.h"

namespace tervona {

// F_NakilListesiF, "Tayin Listesi": the members that were transferred,
// searched by the branch they are in now, the branch they left and the
// member list's other conditions. A branch user sees those that came into
// the own branch.
class TransferListWindow : public FilteredListWindow {
public:
    explicit TransferListWindow(MemberWindows& windows, QWidget* parent = nullptr);
    ~TransferListWindow() override;

    TransferList& list() { return list_; }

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
    TransferList list_;
    ListDataSetRegistration listRegistration_;
    OpenReportTable reportTable_;
};

inline constexpr char kTransferListFormName[] = "F_NakilListesiF";

} // namespace tervona
