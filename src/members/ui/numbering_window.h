#pragma once

#include "data/helpers/record_navigation.h"
#include "members/numbering_list.h"
#include "members/numbering_module.h"
#include "members/ui/filtered_list_window.h"

class QAction;
class QProgressBar;
class QPushButton;

namespace tervona {

// F_UyeNoVerF, "Üye No Verilmesi": members without a head-office number,
// filtered by branch and dates and put in order, get their numbers in that
// order with "Üye No Ver". Only the administrator chooses the branch;
// everybody else numbers the own branch. A run shows its progress in the
// status bar and can be stopped after the current row.
class NumberingWindow : public FilteredListWindow {
public:
    NumberingWindow(NumberingModule& module, MemberWindows& windows, QWidget* parent = nullptr);
    ~NumberingWindow() override;

    NumberingList& list() { return list_; }

    // "Üye No Ver".
    void numberListed();
    // The stop button of a run.
    void stopRun() { stopAsked_ = true; }
    bool running() const { return running_; }

    QProgressBar* progressBar() const { return progress_; }
    QPushButton* stopButton() const { return stop_; }

    void reject() override;

protected:
    void makePages(FilterForm& form, QTabWidget* pages) override;
    FilterValues clearedFilter() override { return list_.clearedFilter(); }
    void openQuery(const FilterValues& values, int sortIndex, bool reverse) override
    {
        list_.open(values, sortIndex, reverse);
    }
    int countRows() override { return list_.countRows(); }
    double currentMemberKey() override { return list_.currentMemberKey(); }
    bool branchFieldsOpen() const override { return list_.scope().administrator; }
    void closeEvent(QCloseEvent* event) override;

private:
    void arrangeToolBar();
    void makeRunPanel();
    void showProgress(int done, int total);

    NumberingModule& module_;
    NumberingList list_;
    ListDataSetRegistration listRegistration_;
    QProgressBar* progress_ = nullptr;
    QPushButton* stop_ = nullptr;
    bool running_ = false;
    bool stopAsked_ = false;
    qint64 lastPaint_ = 0;
};

inline constexpr char kNumberingFormName[] = "F_UyeNoVerF";

} // namespace tervona
