#pragma once

// The member windows as the main window reaches them, and what they share:
// the member module, the reference windows whose searches they use, the
// actions of the card's buttons that live elsewhere and how the program
// dresses each window.

#include "members/members_module.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace tervona {

class D_Genel;
class DataSet;
class DocumentsModule;
class MemberCard;
class ReferenceWindows;

// The windows the card's buttons open that live elsewhere. Each is called
// with the card once the button's own checks have passed; a button whose
// action is not set stays disabled.
struct MemberCardActions {
    std::function<void(QWidget* card)> payments;                                         // "Ödentiler"
    std::function<void(QWidget* card, const QString& layoutListFile)> registrationForm;  // "Kayıt Formu"
    std::function<void(QWidget* card)> transfer;                                         // "Tayin Et"
    std::function<void(QWidget* card)> history;                                          // "Geçmiş"
};

class MemberWindows {
public:
    // Answers the module's window hooks (the branch choice of a new
    // member, the highest decision number and the refresh of the card)
    // for as long as it lives, and those of the documents module when one
    // is given; without it the card's document and photo buttons stay
    // disabled.
    MemberWindows(MembersModule& module, ReferenceWindows& reference, DocumentsModule* documents = nullptr);
    ~MemberWindows();
    MemberWindows(const MemberWindows&) = delete;
    MemberWindows& operator=(const MemberWindows&) = delete;

    MembersModule& module() const { return module_; }
    D_Genel& genel() const { return module_.genel(); }
    ReferenceWindows& reference() const { return reference_; }
    DocumentsModule* documents() const { return documents_; }

    // "Yeni Kayıt Ekle": the member card, modal over parent, starting a
    // new member.
    void showNewMemberCard(QWidget* parent);

    // Opens the member with the given key, modal over parent. The previous
    // and next buttons walk along navigationList (the list window's data
    // set; may be null). Pending edits of the member data set are settled
    // first; when the user keeps them (Cancel) the card does not open.
    void showMemberCard(double memberKey, DataSet* navigationList, QWidget* parent);

    // "Üye Arama" and "İstifa Eden Üyeler": the list with its title, modal
    // over parent. The birthday list of the first activation: birthday
    // mode, filtered at once.
    void showMemberList(const QString& listTitle, QWidget* parent);
    void showBirthdayList(QWidget* parent);

    // The card opened last and still alive; the member rules reach it.
    MemberCard* currentCard() const { return cards_.isEmpty() ? nullptr : cards_.last(); }

    MemberCardActions cardActions;
    // Dress a window before it is shown (the main window gives its caption
    // and the picture of the menu entry); by default a window only takes
    // the program's caption.
    std::function<void(QWidget* card)> dressCard;
    std::function<void(QWidget* list)> dressList;
    // The bulk SMS window, handed the member keys ("0,k1,k2,…") and whether
    // the list is the birthday list. Without one "Toplu SMS" stays
    // disabled.
    std::function<void(QWidget* list, const QString& memberKeys, bool birthday)> openBulkSms;

private:
    friend class MemberCard;
    void cardCreated(MemberCard* card) { cards_.append(card); }
    void cardDestroyed(MemberCard* card) { cards_.removeAll(card); }

    MembersModule& module_;
    ReferenceWindows& reference_;
    DocumentsModule* documents_;
    QList<MemberCard*> cards_;
};

} // namespace tervona
