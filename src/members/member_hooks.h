#pragma once

#include <QString>
#include <functional>

namespace tervona {

// What the member rules ask of, and tell, the windows around them; read
// afresh at every event. Unset hooks mean "no window".
struct MemberHooks {
    std::function<bool()> cardOpen;
    std::function<bool()> spreadsheetImport;
    std::function<bool()> versionImport;
    // The head-office user picks the new member's branch in the branch
    // search dialog headed "Şube Seçiniz"; true when a branch was chosen
    // (the choice is the current row of SubeAra_Q).
    std::function<bool()> chooseBranch;
    // The card shows the highest decision number in use.
    std::function<void(const QString& highest)> showHighestDecision;
    // The card shows the current member afresh.
    std::function<void()> refreshCard;

    bool isCardOpen() const { return cardOpen && cardOpen(); }
    bool importingSheet() const { return spreadsheetImport && spreadsheetImport(); }
    bool importingVersion() const { return versionImport && versionImport(); }
    void refresh() const
    {
        if (refreshCard)
            refreshCard();
    }
};

} // namespace tervona
