#include "members/ui/member_windows.h"

#include "common/pending_edit.h"
#include "common/silent_abort.h"
#include "data/d_genel.h"
#include "members/member_rules.h"
#include "members/ui/member_card.h"
#include "reference/ui/reference_windows.h"
#include "shell/app_context.h"
#include "shell/form_registry.h"

namespace tervona {

namespace {

D_Genel*& rulesInstalledOn()
{
    static D_Genel* genel = nullptr;
    return genel;
}

D_Genel& genelWithRules()
{
    D_Genel& genel = *app().genel;
    if (rulesInstalledOn() != &genel)
        InstallMemberWindowHooks(genel);
    return genel;
}

MemberCardActions& actions()
{
    static MemberCardActions a;
    return a;
}

std::function<void(QWidget*)>& dresser()
{
    static std::function<void(QWidget*)> d;
    return d;
}

} // namespace

void InstallMemberWindowHooks(D_Genel& genel)
{
    MemberHooks hooks;
    hooks.cardOpen = [] { return isFormOpen(QLatin1String(kMemberCardFormName)); };
    hooks.spreadsheetImport = [] { return isFormOpen(QLatin1String(kSpreadsheetImportFormName)); };
    hooks.versionImport = [] { return isFormOpen(QLatin1String(kVersionImportFormName)); };
    hooks.chooseBranch = [] {
        QWidget* parent = MemberCard::current();
        return RunLookupSearch(LookupKind::Branch, parent ? parent : app().mainWindow, QStringLiteral("Şube Seçiniz"));
    };
    hooks.showHighestDecision = [](const QString& highest) {
        if (MemberCard* card = MemberCard::current())
            card->showHighestDecision(highest);
    };
    hooks.refreshCard = [] {
        if (MemberCard* card = MemberCard::current())
            card->refreshCurrentMember();
    };
    InstallMemberRules(genel, hooks);
    rulesInstalledOn() = &genel;
}

void ShowNewMemberCard(QWidget* parent)
{
    auto* card = new MemberCard(genelWithRules(), parent);
    card->setMember(-1, nullptr);
    if (dresser())
        dresser()(card);
    ShowFormModal(card);
}

void ShowMemberCard(double memberKey, DataSet* navigationList, QWidget* parent)
{
    D_Genel& genel = genelWithRules();
    try {
        if (!ConfirmPendingEdit(genel.Uye_Ds))
            return;
    } catch (const SilentAbort&) {
        // The pending member could not be saved; the user has been told why.
        return;
    }
    auto* card = new MemberCard(genel, parent);
    card->setMember(memberKey, navigationList);
    if (dresser())
        dresser()(card);
    ShowFormModal(card);
}

void setMemberCardActions(MemberCardActions a)
{
    actions() = std::move(a);
}

const MemberCardActions& memberCardActions()
{
    return actions();
}

void setMemberCardDresser(std::function<void(QWidget*)> d)
{
    dresser() = std::move(d);
}

} // namespace tervona
