#pragma once

// The windows of transfers and the change log as the main window reaches
// them: the transfer dialog of the member card, the transfer list, the
// change list shown after a branch user's login and the head office's
// change-log search.

#include "members/transfers_module.h"

#include <functional>

class QWidget;

namespace tervona {

class MemberWindows;

class TransferWindows {
public:
    TransferWindows(TransfersModule& module, MemberWindows& members);
    TransferWindows(const TransferWindows&) = delete;
    TransferWindows& operator=(const TransferWindows&) = delete;

    TransfersModule& module() const { return module_; }

    // "Tayin Et" on the card: the dialog, modal over the card, for the
    // card's member (the card has checked that it is saved and not being
    // edited).
    void showTransferDialog(QWidget* card);

    // "Üye İşlemleri" → "Tayin Listesi".
    void showTransferList(QWidget* parent);

    // After a branch user's login: today's changes of the own branch.
    void showTodaysChanges(QWidget* parent);

    // "Üye İşlemleri" → "Değişiklik Listesi", for head-office users.
    void showChangeLogSearch(QWidget* parent);

    // Dress a window before it is shown (the main window's caption and the
    // picture of the menu entry); by default only the program's caption.
    std::function<void(QWidget* window)> dressList;
    std::function<void(QWidget* window)> dressDialog;

private:
    TransfersModule& module_;
    MemberWindows& members_;
};

} // namespace tervona
