#pragma once

#include "reference/reference_hooks.h"

#include <QList>
#include <QString>
#include <functional>

namespace tervona {

class D_Genel;

// The reference data of a session: the rules of the branch data set and
// of the six lookup data sets, put in place when the module is made and
// taken off when it goes. The windows that show these data sets get the
// module; the cards among them register what the rules may do to them.
class ReferenceModule {
public:
    explicit ReferenceModule(D_Genel& genel);
    ~ReferenceModule();
    ReferenceModule(const ReferenceModule&) = delete;
    ReferenceModule& operator=(const ReferenceModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // What the rules ask of the windows; read afresh at every event. By
    // default open windows are those shown through ShowFormModal, the
    // import runs while its window is open, and the registered cards are
    // reached for focus and the branch counter.
    ReferenceHooks hooks;

    // What the rules do to an open card of a name; the newest card of a
    // name answers, for the life of the registration.
    struct CardActions {
        std::function<void()> focusFirstField;
        // The branch card only.
        std::function<void(bool inserting, const QString& lastNumber)> showBranchCounter;
    };
    class CardRegistration {
    public:
        CardRegistration(ReferenceModule& module, QString formName, CardActions actions);
        ~CardRegistration();
        CardRegistration(const CardRegistration&) = delete;
        CardRegistration& operator=(const CardRegistration&) = delete;

    private:
        ReferenceModule& module_;
        int id_;
    };

private:
    struct RegisteredCard {
        int id;
        QString formName;
        CardActions actions;
    };
    const CardActions* newestCard(const QString& formName) const;

    D_Genel& genel_;
    QList<RegisteredCard> cards_;
    int lastCardId_ = 0;
};

// The window of the import from the previous version. While it is open
// (shown through ShowFormModal, or an OpenFormScope of this name), the
// branch and lookup data sets run in their import mode.
inline constexpr char kVersionImportFormName[] = "TUpgradeF";

} // namespace tervona
