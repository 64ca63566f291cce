#pragma once

#include "reference/reference_hooks.h"

#include <QString>
#include <functional>

namespace tervona {

// What the rules of the reference tables do to the cards: a card that is
// built registers what it does for the life of this object; the newest
// card of a name answers.
class CardHookRegistration {
public:
    struct Actions {
        std::function<void()> focusFirstField;
        // The branch card only.
        std::function<void(bool inserting, const QString& lastNumber)> showBranchCounter;
    };

    CardHookRegistration(QString formName, Actions actions);
    ~CardHookRegistration();
    CardHookRegistration(const CardHookRegistration&) = delete;
    CardHookRegistration& operator=(const CardHookRegistration&) = delete;

private:
    QString formName_;
    int id_;
};

// The hooks the rules are installed with: open windows from the form
// registry, the import mode from the import window, the rest from the
// registered cards.
ReferenceHooks WindowReferenceHooks();

} // namespace tervona
