/*
 * Opens the transfer dialog, the transfer list and the two change-log views modally, each dressed
 * by a hook first; the dialog gets the reference windows from MemberWindows for its branch search.
 */
#include "members/ui/transfer_windows.h"

#include "members/ui/change_log_window.h"
#include "members/ui/member_windows.h"
#include "members/ui/transfer_dialog.h"
#include "members/ui/transfer_list_window.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"

namespace tervona {

TransferWindows::TransferWindows(TransfersModule& module, MemberWindows& members) : module_(module), members_(members)
{
}

void TransferWindows::showTransferDialog(QWidget* card)
{
    // The reference windows come from the member windows and give the dialog its branch lookup.
    auto* dialog = new TransferDialog(module_, members_.reference(), card);
    DressWindow(dialog, dressDialog);
    ShowFormModal(dialog);
}

void TransferWindows::showTransferList(QWidget* parent)
{
    auto* window = new TransferListWindow(members_, parent);
    DressWindow(window, dressList);
    ShowFormModal(window);
}

void TransferWindows::showTodaysChanges(QWidget* parent)
{
    // Today and Search share one window class and the dressList hook and differ only in mode.
    auto* window = new ChangeLogWindow(members_, ChangeLogWindow::Mode::Today, parent);
    DressWindow(window, dressList);
    ShowFormModal(window);
}

void TransferWindows::showChangeLogSearch(QWidget* parent)
{
    auto* window = new ChangeLogWindow(members_, ChangeLogWindow::Mode::Search, parent);
    DressWindow(window, dressList);
    ShowFormModal(window);
}

} // namespace tervona
