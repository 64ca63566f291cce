/*
 * Opens the two member-history windows modally: one for the member that the general member data
 * set is on, and one for the list of changes. Each window is passed to DressWindow with its
 * matching hook before ShowFormModal shows it.
 */
#include "members/ui/member_history_windows.h"

#include "data/d_genel.h"
#include "members/ui/member_history_list_window.h"
#include "members/ui/member_history_window.h"
#include "members/ui/member_windows.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"

namespace tervona {

MemberHistoryWindows::MemberHistoryWindows(MemberHistoryModule& module, MemberWindows& members)
    : module_(module), members_(members)
{
}

void MemberHistoryWindows::showMemberHistory(QWidget* card)
{
    // The key and name come from the current row of Uye_Ds, so the card must be on its member. The
    // name is the trimmed first name, a space, then the trimmed surname.
    DataSet& member = module_.genel().Uye_Ds;
    const double key = member.value(QStringLiteral("BLUYEKODU")).toDouble();
    const QString name = member.value(QStringLiteral("ADI")).toString().trimmed() + QLatin1Char(' ')
                         + member.value(QStringLiteral("SOYADI")).toString().trimmed();
    auto* window = new MemberHistoryWindow(module_, key, name, card);
    DressWindow(window, dressDialog);
    ShowFormModal(window);
}

void MemberHistoryWindows::showHistoryList(QWidget* parent)
{
    auto* window = new MemberHistoryListWindow(module_, members_, parent);
    DressWindow(window, dressList);
    ShowFormModal(window);
}

} // namespace tervona
