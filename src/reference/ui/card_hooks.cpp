/*
 * Keeps a process-wide list of card registrations and builds ReferenceHooks that consult it at
 * call time. A CardHookRegistration adds its actions under a form name with an id from a static
 * counter and removes exactly that entry when destroyed; newest scans from the back, so the latest
 * card of a name answers. The hooks' lambdas capture nothing, so their copies work wherever they
 * are kept.
 */
#include "reference/ui/card_hooks.h"

#include "reference/ui/reference_windows.h"
#include "shell/form_registry.h"

#include <QList>

namespace tervona {

namespace {

struct Registered {
    int id;
    QString formName;
    CardHookRegistration::Actions actions;
};

QList<Registered>& registered()
{
    static QList<Registered> cards;
    return cards;
}

const CardHookRegistration::Actions* newest(const QString& formName)
{
    const QList<Registered>& cards = registered();
    for (auto it = cards.crbegin(); it != cards.crend(); ++it)
        if (it->formName == formName)
            return &it->actions;
    return nullptr;
}

} // namespace

CardHookRegistration::CardHookRegistration(QString formName, Actions actions) : formName_(std::move(formName))
{
    static int nextId = 0;
    id_ = ++nextId;
    registered().append({id_, formName_, std::move(actions)});
}

CardHookRegistration::~CardHookRegistration()
{
    // Removal is by id, leaving other cards of the same name registered.
    registered().removeIf([this](const Registered& r) { return r.id == id_; });
}

ReferenceHooks WindowReferenceHooks()
{
    ReferenceHooks hooks;
    // Open windows are those the form registry reports; the import counts as running while its
    // window is open.
    hooks.isFormOpen = [](const QString& name) { return isFormOpen(name); };
    hooks.importRunning = [] { return isFormOpen(QLatin1String(kVersionImportFormName)); };
    hooks.focusFirstField = [](const QString& name) {
        if (const auto* card = newest(name); card && card->focusFirstField)
            card->focusFirstField();
    };
    hooks.showBranchCounter = [](bool inserting, const QString& lastNumber) {
        if (const auto* card = newest(QStringLiteral("K_SubeF")); card && card->showBranchCounter)
            card->showBranchCounter(inserting, lastNumber);
    };
    return hooks;
}

} // namespace tervona
