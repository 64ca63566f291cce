#pragma once

#include "common/list_filter.h"
#include "members/member_list_columns.h"
#include "reference/lookup_search.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QStatusBar;
class QTabWidget;

namespace tervona {

class D_Genel;
class DataSet;
class FilterForm;
class ListGrid;
class MemberWindows;
class ReportJob;

// What sets one member-based list window apart from another.
struct FilteredListDesign {
    QString formName;    // the window's name in the program
    QString title;       // the title strip
    QString gridName;
    QString layoutFile;  // the shipped layout "Yazdır" previews; none: no "Yazdır"
    std::vector<ListColumnDef> columns;
    // Grid titles replaced by an AYAR label when the window shows: column,
    // setting.
    std::vector<std::pair<QString, QString>> settingsCaptions;
};

// A list of members searched by filter pages and shown in the list grid,
// with the tool bar "Kartını Aç", "Seçili Çıktı", "Yazdır", "Özel Rapor",
// "Tablo", "Kapat" and the filter buttons "Temizle", "Hepsi",
// "Filtrele". The transfer list and the change-log window are made of it;
// each gives its pages and its query.
class FilteredListWindow : public QDialog {
    Q_OBJECT
public:
    ~FilteredListWindow() override;

    ListGrid* grid() const { return grid_; }
    FilterForm* filterForm() const { return form_; }
    QTabWidget* filterPages() const { return pages_; }
    QWidget* filterArea() const { return filterArea_; }
    QLabel* titleLabel() const { return titleLabel_; }

    // The buttons.
    void clearFilter();     // "Temizle", Alt+T
    void runFilter();       // "Filtrele", F2, Enter
    void listAll();         // "Hepsi", F3
    void openMemberCard();  // "Kartını Aç", F8, Enter or double click
    void selectedOutput();  // "Seçili Çıktı"
    void printList();       // "Yazdır", F4

    // A search button: the row chosen in the search dialog fills the field
    // (a branch: its code and name), the field's page comes to the front
    // and the filter runs.
    void searchFor(const QString& key);

    // How "Yazdır" shows its report; the program's preview when unset.
    std::function<void(ReportJob&)> reportPreview;

protected:
    FilteredListWindow(MemberWindows& windows, FilteredListDesign design, QWidget* parent);
    // The subclass's constructor calls build() with its result query once
    // its own parts exist, and its destructor releaseGrid() before the
    // query goes.
    void build(DataSet& query);
    void releaseGrid();

    virtual void makePages(FilterForm& form, QTabWidget* pages) = 0;
    virtual FilterValues clearedFilter() = 0;
    virtual void openQuery(const FilterValues& values, int sortIndex, bool reverse) = 0;
    virtual int countRows() = 0;
    virtual double currentMemberKey() = 0;
    // Runs once, when the window first shows, after the filter is cleared.
    virtual void firstShown() {}
    // Whether the keys of setHeadOfficeKeys() may be changed: by default
    // for head-office users.
    virtual bool branchFieldsOpen() const;

    // Pieces for the pages: a text field with a search button, a sort page
    // and the keys enabled only for head-office users.
    QWidget* searchable(const QString& key, QWidget* parent);
    QWidget* makeSortPage(QTabWidget* pages, const std::vector<SortEntry>& entries);
    void setHeadOfficeKeys(QStringList keys) { headOfficeKeys_ = std::move(keys); }
    // Shows the row count once the first rows are on the screen; run is
    // the filter run it belongs to (beginRun()).
    int beginRun() { return ++filterRuns_; }
    void showCountLater(int run);

    void showEvent(QShowEvent* event) override;

    MemberWindows& windows_;
    D_Genel& genel_;

private:
    QWidget* makeToolBar();
    QWidget* makeFilterArea();
    QWidget* makeGrid();
    void bindKeys();
    void applySettingsCaptions();

    DataSet* query_ = nullptr;
    FilteredListDesign design_;
    QStringList headOfficeKeys_;
    FilterForm* form_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* filterArea_ = nullptr;
    QComboBox* sortBox_ = nullptr;
    QCheckBox* reverseBox_ = nullptr;
    ListGrid* grid_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* countPanel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    bool shown_ = false;
    int filterRuns_ = 0;
};

// Places caption and control pairs of a filter page in columns, row by row.
class FilterPageGrid {
public:
    FilterPageGrid(QWidget* page, int pairColumns);
    void add(const QString& caption, QWidget* control);
    // A control over the whole width, on a row of its own.
    void span(QWidget* control);
    void finish();

private:
    QGridLayout* grid_;
    int columns_;
    int count_ = 0;
};

// The resignation reasons the filters offer, in alphabetical order.
QStringList FilterResignationReasons();

// Two boxes side by side: from … between … to.
QWidget* FilterRangePair(QWidget* parent, QWidget* from, QWidget* to, const QString& between);

// A titled box with a "from" and a "to" field and their captions.
QWidget* FilterRangeBox(QWidget* parent, const QString& title, QWidget* from, const QString& fromText, QWidget* to,
                        const QString& toText);

} // namespace tervona
