/*
 * Opens the member card and the member list windows modally. For as long as this object lives, it
 * installs the callbacks through which the members module, and the documents module if one is
 * given, reach the member card. Each callback forwards to currentCard(), the most recently opened
 * card still alive, and does nothing when there is none. The destructor clears these callbacks so
 * the modules keep none pointing into this object.
 */
#include "members/ui/member_windows.h"

#include "data/helpers/pending_edit.h"
#include "common/silent_abort.h"
#include "data/d_genel.h"
#include "members/documents_module.h"
#include "members/ui/member_card.h"
#include "members/ui/member_list_window.h"
#include "reference/ui/reference_windows.h"
#include "uicore/form_registry.h"

#include <QApplication>

namespace tervona {

MemberWindows::MemberWindows(MembersModule& module, ReferenceWindows& reference, DocumentsModule* documents)
    : module_(module), reference_(reference), documents_(documents)
{
    MemberHooks& hooks = module_.hooks;
    hooks.chooseBranch = [this] {
        // The branch search is parented to the open card, or to the active window when no card is
        // open.
        QWidget* parent = currentCard();
        return reference_.runLookupSearch(LookupKind::Branch, parent ? parent : QApplication::activeWindow(),
                                          QStringLiteral("Şube Seçiniz"));
    };
    hooks.showHighestDecision = [this](const QString& highest) {
        if (MemberCard* card = currentCard())
            card->showHighestDecision(highest);
    };
    hooks.refreshCard = [this] {
        if (MemberCard* card = currentCard())
            card->refreshCurrentMember();
    };
    if (documents_) {
        DocumentHooks& d = documents_->hooks;
        d.showPreview = [this](const std::optional<QImage>& image) {
            if (MemberCard* card = currentCard())
                card->showDocumentPreview(image);
        };
        d.showPhoto = [this](const std::optional<QImage>& image) {
            if (MemberCard* card = currentCard())
                card->showPhoto(image);
        };
        d.setCardEnabled = [this](bool enabled) {
            if (MemberCard* card = currentCard())
                card->setEnabled(enabled);
        };
    }
}

MemberWindows::~MemberWindows()
{
    MemberHooks& hooks = module_.hooks;
    // The module outlives this object, so each captured-this callback is reset here.
    hooks.chooseBranch = nullptr;
    hooks.showHighestDecision = nullptr;
    hooks.refreshCard = nullptr;
    // The documents hooks are replaced by a default DocumentHooks, which clears every field,
    // including any not set by this class.
    if (documents_)
        documents_->hooks = DocumentHooks{};
}

void MemberWindows::showNewMemberCard(QWidget* parent)
{
    auto* card = new MemberCard(*this, parent);
    // A key of -1 with no navigation list opens the card on a new member.
    card->setMember(-1, nullptr);
    if (dressCard)
        dressCard(card);
    ShowFormModal(card);
}

void MemberWindows::showMemberCard(double memberKey, DataSet* navigationList, QWidget* parent)
{
    try {
        // Pending edits are settled before any card is created, so a refusal or a failed save
        // leaves no window behind.
        if (!ConfirmPendingEdit(genel().Uye_Ds))
            return;
    } catch (const SilentAbort&) {
        // The pending member could not be saved; the user has been told why.
        return;
    }
    auto* card = new MemberCard(*this, parent);
    card->setMember(memberKey, navigationList);
    if (dressCard)
        dressCard(card);
    ShowFormModal(card);
}

void MemberWindows::showMemberList(const QString& listTitle, QWidget* parent)
{
    // The same window class serves both entry points. false here and true below choose birthday
    // mode, where firstShown replaces the empty title.
    auto* window = new MemberListWindow(*this, listTitle, false, parent);
    if (dressList)
        dressList(window);
    ShowFormModal(window);
}

void MemberWindows::showBirthdayList(QWidget* parent)
{
    auto* window = new MemberListWindow(*this, QString(), true, parent);
    if (dressList)
        dressList(window);
    ShowFormModal(window);
}

} // namespace tervona
