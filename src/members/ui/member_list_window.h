#pragma once

#include "members/member_list.h"
#include "members/ui/filtered_list_window.h"
#include "printing/report_table_names.h"
#include "data/helpers/record_navigation.h"

class QAction;

namespace tervona {

// F_UyeF: members searched by the filter pages and listed in the grid.
// The same window serves the member list, the resignation list and the
// birthday list; the opener chooses by the list title and birthday mode.
// Besides the list's tools it has "Excel Çıktısı" (the member list),
// "İstifa Excel" (the resignation list) and "Toplu SMS".
class MemberListWindow : public FilteredListWindow {
    Q_OBJECT
public:
    MemberListWindow(MemberWindows& windows, QString listTitle, bool birthdayMode, QWidget* parent = nullptr);
    ~MemberListWindow() override;

    MemberList& list() { return list_; }
    QString listTitle() const { return listTitle_; }
    bool birthdayMode() const { return birthdayMode_; }

    void exportSet(const QString& setName, const QString& baseName);  // "Excel Çıktısı", "İstifa Excel"
    void sendBulkSms();                    // "Toplu SMS"

protected:
    void makePages(FilterForm& form, QTabWidget* pages) override;
    void makeTools() override;
    FilterValues clearedFilter() override { return list_.clearedFilter(listTitle_); }
    void openQuery(const FilterValues& values, int sortIndex, bool reverse) override
    {
        list_.open(values, sortIndex, reverse);
    }
    int countRows() override { return list_.countRows(); }
    double currentMemberKey() override { return list_.hasCurrentMember() ? list_.currentMemberKey() : 0; }
    void firstShown() override;
    void memberCardClosed() override;

private:
    QString listTitle_;
    bool birthdayMode_;
    MemberList list_;
    ListDataSetRegistration listRegistration_;
    OpenReportTable reportTable_;
    QAction* excelAction_ = nullptr;
    QAction* resignedExcelAction_ = nullptr;
    QAction* smsAction_ = nullptr;
};

// The window's name and the title the birthday list shows.
inline constexpr char kMemberListFormName[] = "F_UyeF";

} // namespace tervona
