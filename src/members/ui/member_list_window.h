#pragma once

#include "members/member_list.h"
#include "printing/report_table_names.h"
#include "data/helpers/record_navigation.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;

namespace tervona {

class FilterForm;
class MemberWindows;
class ListGrid;
class ReportJob;

// F_UyeF: members searched by the filter pages and listed in the grid.
// The same window serves the member list, the resignation list and the
// birthday list; the opener chooses by the list title and birthday mode.
class MemberListWindow : public QDialog {
    Q_OBJECT
public:
    MemberListWindow(MemberWindows& windows, QString listTitle, bool birthdayMode, QWidget* parent = nullptr);
    ~MemberListWindow() override;

    MemberList& list() { return list_; }
    ListGrid* grid() const { return grid_; }
    FilterForm* filterForm() const { return form_; }
    QTabWidget* filterPages() const { return pages_; }
    QString listTitle() const { return listTitle_; }
    bool birthdayMode() const { return birthdayMode_; }

    // The buttons.
    void clearFilter();                    // "Temizle", Alt+T
    void runFilter();                      // "Filtrele", F2, Enter
    void listAll();                        // "Hepsi", F3
    void openMemberCard();                 // "Kartını Aç", F8, Enter or double click
    void selectedOutput();                 // "Seçili Çıktı"
    void printList();                      // "Yazdır", F4
    void exportSet(const QString& setName, const QString& baseName);  // "Excel Çıktısı", "İstifa Excel"
    void sendBulkSms();                    // "Toplu SMS"

    // What a search button puts into the filter: the branch (code and
    // name), institution, workplace name or code, workplace type, title
    // or education of the row the search dialog was left on; then the
    // field's page comes to the front and the filter runs.
    void searchFor(const QString& key);

    // How "Yazdır" shows its report; the program's preview when unset.
    std::function<void(ReportJob&)> reportPreview;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeTitleStrip();
    QToolBar* makeToolBar();
    QWidget* makeFilterArea();
    void makePages();
    QWidget* makeGrid();
    void bindKeys();
    void applySettingsCaptions();
    void showCount(int count);
    QWidget* searchable(const QString& key, QWidget* parent);

    MemberWindows& windows_;
    D_Genel& genel_;
    QString listTitle_;
    bool birthdayMode_;
    MemberList list_;
    ListDataSetRegistration listRegistration_;
    OpenReportTable reportTable_;
    FilterForm* form_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QComboBox* sortBox_ = nullptr;
    QCheckBox* reverseBox_ = nullptr;
    ListGrid* grid_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* firstPanel_ = nullptr;
    QLabel* countPanel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QAction* excelAction_ = nullptr;
    QAction* resignedExcelAction_ = nullptr;
    QAction* smsAction_ = nullptr;
    bool shown_ = false;
};

// The window's name and the title the birthday list shows.
inline constexpr char kMemberListFormName[] = "F_UyeF";

} // namespace tervona
