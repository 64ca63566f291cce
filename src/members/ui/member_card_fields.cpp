// Searches, lists filled from the tables, and the code rules applied when
// a field is left.
#include "members/ui/member_card.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "data/d_genel.h"
#include "members/member_rules.h"
#include "members/ui/card_rows.h"
#include "members/ui/member_windows.h"
#include "reference/ui/reference_windows.h"

#include <QComboBox>
#include <QFocusEvent>

namespace tervona {

namespace {

struct SearchCopy {
    LookupKind kind;
    const char* field;  // the member's field the search belongs to
    // Each pair copies one column of the chosen lookup row into the member. The left name is the
    // member column and the right name is the lookup column.
    std::vector<std::pair<const char*, const char*>> copies;  // member column, search column
};

const SearchCopy& searchCopy(MemberCard::Search which)
{
    static const SearchCopy copies[] = {
        {LookupKind::Institution, "KURUMADI", {{"KURUMADI", "KURUMADI"}, {"KURUMKODU", "KURUMKODU"}}},
        {LookupKind::Workplace, "ISYERIADI", {{"ISYERIADI", "ISYERIADI"}, {"ISYERIKODU", "ISYERIKODU"}}},
        {LookupKind::WorkplaceType, "ISYERITIPI", {{"ISYERITIPI", "ISYERITIPI"}}},
        {LookupKind::Title, "UNVANI", {{"UNVANI", "UNVAN"}, {"UNVANKODU", "UNVANKODU"}}},
        {LookupKind::Education, "OGRENIMDURUMU", {{"OGRENIMDURUMU", "OGRENIM"}, {"OGRDURUMKODU", "KODU"}}},
    };
    // The array is indexed by the enum's value, so its order must follow Search. For example,
    // Title is 3, giving UNVANI; UNVAN is copied to UNVANI and UNVANKODU to UNVANKODU.
    return copies[int(which)];
}

// The lists filled from a table whenever they are entered: table, column.
struct TableList {
    const char* field;
    const char* table;
    const char* column;
};
// Each entry names the combo box, by object name, with the table and column its list is read from.
// For example, YASANO is filled from YASA_NO in table YASANO.
constexpr TableList kTableLists[] = {
    {"YASANO", "YASANO", "YASA_NO"},
    {"KURUMADI", "KURUM", "KURUMADI"},
    {"ISYERIADI", "ISYERI", "ISYERIADI"},
    {"ISYERITIPI", "ISYERITIPI", "ISYERITIPI"},
};

} // namespace

void MemberCard::search(Search which)
{
    const SearchCopy& s = searchCopy(which);
    // When the lookup returns false, the member is left untouched. Otherwise an edit is started if
    // needed, the columns are copied, and the chosen set is closed.
    if (!windows_.reference().runLookupSearch(s.kind, this))
        return;
    DataSet& chosen = windows_.reference().chosenRow(s.kind);
    if (!members_.isEditing())
        members_.edit();
    for (const auto& [memberColumn, searchColumn] : s.copies)
        members_.setValue(QLatin1String(memberColumn), chosen.value(QLatin1String(searchColumn)));
    chosen.close();
}

bool MemberCard::searchFocusedField()
{
    // The loop walks up from the focused widget, so focus on a child of a field still finds that
    // field. The walk stops at the card.
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
        // Education is the last enumerator, so this loop tries every search.
        for (int i = 0; i <= int(Search::Education); ++i) {
            if (fields_.value(QLatin1String(searchCopy(Search(i)).field)) == w) {
                search(Search(i));
                return true;
            }
        }
    }
    return false;
}

bool MemberCard::eventFilter(QObject* watched, QEvent* event)
{
    // Focus coming back from a popup does not refill the list, so a combo is not reloaded by its
    // own drop-down.
    if (event->type() == QEvent::FocusIn) {
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            fillListOnEntry(watched);
    } else if (event->type() == QEvent::FocusOut) {
        // Opening the drop-down or going to another window leaves nothing.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            fieldLeft(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void MemberCard::fillListOnEntry(QObject* field)
{
    auto* box = qobject_cast<QComboBox*>(field);
    if (!box)
        return;
    for (const TableList& t : kTableLists) {
        if (box->objectName() != QLatin1String(t.field))
            continue;
        QStringList items;
        const QString column = QLatin1String(t.column);
        // The list is read from the shared general query, which is closed right away so it is not
        // left open on this table.
        FillLists(genel_.Genel_Q, QLatin1String(t.table), column, QString(), column, {{&items, ListKind::DataBound}});
        genel_.Genel_Q.close();
        ReplaceListItems(box, items);
        return;
    }
}

void MemberCard::fieldLeft(QObject* field)
{
    // Code rules run only during an edit; leaving a field while browsing changes nothing.
    if (!members_.isEditing())
        return;
    const QString name = field->objectName();
    // Dispatch is by object name. Institution and workplace rules take genel_ rather than
    // members_.
    if (name == QLatin1String("UYEDURUMU"))
        ApplyMembershipStatusCode(members_);
    else if (name == QLatin1String("SOSYALGUVENLIK"))
        ApplySocialSecurityCode(members_);
    else if (name == QLatin1String("CINSIYET"))
        ApplyGenderCode(members_);
    else if (name == QLatin1String("MEDENIDURUM"))
        ApplyMaritalStatusCode(members_);
    else if (name == QLatin1String("SENGOREVI"))
        ApplyUnionDutyCode(members_);
    else if (name == QLatin1String("SENALDIGICEZA"))
        ApplyPenaltyCode(members_);
    else if (name == QLatin1String("IL"))
        ApplyProvinceCode(members_);
    else if (name == QLatin1String("KURUMADI"))
        ApplyInstitutionCode(genel_);
    else if (name == QLatin1String("ISYERIADI"))
        ApplyWorkplaceCode(genel_);
}

} // namespace tervona
