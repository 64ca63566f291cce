#pragma once

// The member history as the main window and the member card reach it:
// the card's "Geçmiş" and the list "Değişiklik Geçmişi" under "Raporlar".

#include "members/member_history.h"

#include <functional>

class QWidget;

namespace tervona {

class MemberWindows;

class MemberHistoryWindows {
public:
    MemberHistoryWindows(MemberHistoryModule& module, MemberWindows& members);
    MemberHistoryWindows(const MemberHistoryWindows&) = delete;
    MemberHistoryWindows& operator=(const MemberHistoryWindows&) = delete;

    MemberHistoryModule& module() const { return module_; }

    // "Geçmiş" on the card: the history of the card's member, modal over
    // the card (the card has checked that the member is saved).
    void showMemberHistory(QWidget* card);

    // "Raporlar" → "Değişiklik Geçmişi".
    void showHistoryList(QWidget* parent);

    std::function<void(QWidget* window)> dressList;
    std::function<void(QWidget* window)> dressDialog;

private:
    MemberHistoryModule& module_;
    MemberWindows& members_;
};

} // namespace tervona
