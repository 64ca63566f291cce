#pragma once

#include "common/list_filter.h"
#include "members/member_list_columns.h"
#include "members/ui/list_window_parts.h"

#include <QDialog>
#include <QSize>
#include <QStyle>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;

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
    // The columns shown wide and the numbers set on the right; the member
    // columns' usual ones when empty.
    QStringList wideFields;
    QStringList numberFields;
    // Grid titles replaced by an AYAR label when the window shows: column,
    // setting.
    std::vector<std::pair<QString, QString>> settingsCaptions;
    // Filter boxes whose caption an AYAR label replaces likewise: key,
    // setting.
    std::vector<std::pair<QString, QString>> settingsBoxCaptions;
    QString listAllHint = QStringLiteral("Bütün kayıtları listele (F3)");
    // "Yazdır" and "Özel Rapor" on the tool bar.
    bool reportTools = true;
    QSize size{1200, 760};
};

// The member columns whose titles AYAR labels give: column, setting.
std::vector<std::pair<QString, QString>> MemberSettingsCaptions();
// The delegate boxes of the filter likewise: key, setting.
std::vector<std::pair<QString, QString>> DelegateSettingsCaptions();

// A list of members searched by filter pages and shown in the list grid,
// with the tool bar "Kartını Aç", "Seçili Çıktı", "Yazdır", "Özel Rapor",
// "Tablo", "Kapat" and the filter buttons "Temizle", "Hepsi",
// "Filtrele". The member list, the dues list, the transfer list, the
// change-log window and the history list are made of it; each gives its
// pages and its query.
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
    // More tool buttons (addTool()) between "Özel Rapor" and "Tablo".
    virtual void makeTools() {}
    // The grid's columns; by default those of the design.
    virtual GridLayout listLayout(const QFontMetrics& metrics);
    // What stands in the window's body: by default the grid alone.
    virtual QWidget* gridArea(ListGrid* grid);
    // The user changed the grid's columns: by default they are saved.
    virtual void gridCustomised();
    // After clearFilter() put the cleared filter into the form.
    virtual void filterCleared(const FilterValues& preset) { Q_UNUSED(preset); }
    // Before a filter runs, with the dates found right: may add to the
    // values, or stop the run (and tell the user why) by returning false.
    virtual bool acceptFilter(FilterValues& values)
    {
        Q_UNUSED(values);
        return true;
    }
    // After the member card opened from the list has closed.
    virtual void memberCardClosed() {}

    // Pieces for the pages: a text field with a search button, a sort page
    // and the keys enabled only for head-office users.
    QWidget* searchable(const QString& key, QWidget* parent);
    QWidget* makeSortPage(QTabWidget* pages, const std::vector<SortEntry>& entries);
    QAction* addTool(const char* name, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                     std::function<void()> run);
    void setHeadOfficeKeys(QStringList keys) { headOfficeKeys_ = std::move(keys); }
    // Shows the row count once the first rows are on the screen; run is
    // the filter run it belongs to (beginRun()).
    int beginRun() { return ++filterRuns_; }
    void showCountLater(int run);
    void showCount(int count);

    void showEvent(QShowEvent* event) override;

    MemberWindows& windows_;
    D_Genel& genel_;

private:
    QToolBar* makeToolBar();
    QWidget* makeFilterArea();
    QWidget* makeGrid();
    void bindKeys();
    void applySettingsCaptions();

    DataSet* query_ = nullptr;
    FilteredListDesign design_;
    QStringList headOfficeKeys_;
    QToolBar* toolBar_ = nullptr;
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

} // namespace tervona
