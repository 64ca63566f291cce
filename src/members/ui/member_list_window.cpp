/*
 * One filtered list window serves the member list, the resignation list and the birthday list. The
 * title and birthday flag given at construction decide which export tool is shown and whether the
 * filter runs at first display. FilteredListWindow builds the grid, pages and common tools from
 * the design given here and opens MemberList's query through openQuery. The window keeps a
 * ListDataSetRegistration and an OpenReportTable on that query for its whole life, and rereads it
 * in place after a member card closes.
 */
#include "members/ui/member_list_window.h"

#include "common/folders.h"
#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "members/member_list_columns.h"
#include "members/ui/member_windows.h"
#include "output/ui/list_grid.h"
#include "printing/rapor_sec.h"
#include "uicore/form_registry.h"

#include <QAction>
#include <QDir>
#include <QLabel>

namespace tervona {

namespace {

// The fixed look of the list: form and grid names, the UYELER.RAP layout, columns, wide and
// numeric fields, and setting captions. Only the title depends on the opener.
FilteredListDesign design(const QString& listTitle)
{
    FilteredListDesign d;
    d.formName = QLatin1String(kMemberListFormName);
    d.title = listTitle;
    d.gridName = QStringLiteral("DBGridUye");
    d.layoutFile = QStringLiteral("UYELER.RAP");
    d.columns = MemberListColumns();
    d.wideFields = QStringList{QStringLiteral("ADI"),      QStringLiteral("SOYADI"),     QStringLiteral("SUBEADI"),
                               QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"),  QStringLiteral("ISYERITIPI"),
                               QStringLiteral("UNVANI"),   QStringLiteral("ISADRES"),    QStringLiteral("EVADRESI"),
                               QStringLiteral("NOTLAR"),   QStringLiteral("OZELNOT"),    QStringLiteral("SENDIKAADI_C")};
    d.numberFields = QStringList{QStringLiteral("UYENO"), QStringLiteral("KARARSAYISI"), QStringLiteral("ISTIFANO"),
                                 QStringLiteral("ISTIFAFORMNO"), QStringLiteral("OGRDURUMKODU")};
    d.settingsCaptions = MemberSettingsCaptions();
    d.settingsBoxCaptions = DelegateSettingsCaptions();
    d.listAllHint = QStringLiteral("Bütün üyeleri listele (F3)");
    return d;
}

} // namespace

// The order matters here: list_ is built from the base's genel_, and only then do
// listRegistration_ and reportTable_ take its query. This follows the declaration order in the
// header. build() runs last, when the query is ready.
MemberListWindow::MemberListWindow(MemberWindows& windows, QString listTitle, bool birthdayMode, QWidget* parent)
    : FilteredListWindow(windows, design(listTitle), parent),
      listTitle_(std::move(listTitle)),
      birthdayMode_(birthdayMode),
      list_(genel_),
      listRegistration_(list_.query()),
      reportTable_(report_tables::kUyeListesi, list_.query())
{
    // The branch name and code are set as head-office keys before build() lays out the form.
    setHeadOfficeKeys({QStringLiteral("SUBEADI"), QStringLiteral("SUBEKODU")});
    build(list_.query());
}

MemberListWindow::~MemberListWindow()
{
    // The grid is released here, while list_ and its query still exist. Members are destroyed only
    // after this body has run.
    releaseGrid();
}

void MemberListWindow::makeTools()
{
    excelAction_ = addTool("ExcelCiktisi", QStyle::SP_DialogSaveButton, QStringLiteral("Excel Çıktısı"), {}, [this] {
        exportSet(QStringLiteral("Excel"), QStringLiteral("TEMP/Excell"));
    });
    resignedExcelAction_ = addTool("IstifaExcel", QStyle::SP_DialogSaveButton, QStringLiteral("İstifa Excel"), {},
                                   [this] { exportSet(QStringLiteral("Istifa"), QStringLiteral("TEMP/Istifa")); });
    smsAction_ = addTool("TopluSms", QStyle::SP_MessageBoxInformation, QStringLiteral("Toplu SMS"), {},
                         [this] { sendBulkSms(); });
    // The hook is checked only at this point, so a hook set after the window is built does not
    // enable the tool.
    smsAction_->setEnabled(bool(windows_.openBulkSms));
}

void MemberListWindow::firstShown()
{
    // Each export tool shows only when the title matches its list. showBirthdayList passes an
    // empty title.
    excelAction_->setVisible(listTitle_ == kMemberListTitle);
    resignedExcelAction_->setVisible(listTitle_ == kResignedListTitle);
    // In birthday mode the filter is cleared, only the birthday flag is set, and the query runs at
    // once under the birthday title.
    if (birthdayMode_) {
        clearFilter();
        filterForm()->setValue(member_filter::kBirthdayToday, true);
        titleLabel()->setText(kBirthdayListTitle);
        runFilter();
    }
}

void MemberListWindow::memberCardClosed()
{
    // What the card saved or deleted shows at once, on the row the card left.
    if (list_.query().isActive()) {
        list_.query().requeryKeepPosition();
        // The count is refreshed as well, because a save or delete on the card can change how many
        // rows match.
        showCount(list_.countRows());
    }
}

// Shows only the grid columns named in the export set and hides all others, then writes the grid
// to a file. For example, "TEMP/Excell" becomes ProgramFolder() followed by the native-separator
// form of that path. The columns stay as they were set after the export.
void MemberListWindow::exportSet(const QString& setName, const QString& baseName)
{
    const QStringList& fields = ExportSet(setName);
    for (const GridColumn& column : grid()->gridLayout().columns)
        grid()->SetGridColumnVisible(column.fieldName, fields.contains(column.fieldName));
    const QString base = ProgramFolder() + QDir::toNativeSeparators(baseName);
    bool opened = false;
    // GridMetinAktar returns the file it wrote and reports through opened whether it was opened;
    // both go into the message.
    const QString file = GridMetinAktar(*grid(), base, &opened);
    userDialogs().information(applicationTitle(), ExportOutcomeMessage(base, file, opened));
}

void MemberListWindow::sendBulkSms()
{
    // Checked again because the method is public and can be called when the tool is disabled.
    if (!windows_.openBulkSms)
        return;
    const QString keys = list_.memberKeysForSms();
    windows_.openBulkSms(this, keys, birthdayMode_);
}

} // namespace tervona
