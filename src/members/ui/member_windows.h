#pragma once

// The member card K_UyeF as the main window and the list windows reach it.

#include <QString>
#include <functional>

class QWidget;

namespace tervona {

class D_Genel;
class DataSet;

// "Yeni Kayıt Ekle": the member card on app().genel, modal over parent,
// starting a new member.
void ShowNewMemberCard(QWidget* parent);

// Opens the member with the given key, modal over parent. The previous and
// next buttons walk along navigationList (the list window's data set; may
// be null). Pending edits of the member data set are settled first; when
// the user keeps them (Cancel) the card does not open.
void ShowMemberCard(double memberKey, DataSet* navigationList, QWidget* parent);

// Puts the member rules on genel.Uye_Ds with hooks answered by the open
// card: whether "K_UyeF" is open, the branch dialog headed "Şube Seçiniz"
// for a head-office user's new member, and the card's refresh. Showing the
// card does this too when nobody has yet.
void InstallMemberWindowHooks(D_Genel& genel);

// The windows the card's buttons open that live elsewhere. Each is called
// with the card once the button's own checks have passed; a button whose
// action is not set stays disabled.
struct MemberCardActions {
    std::function<void(QWidget* card)> payments;                                 // "Ödentiler"
    std::function<void(QWidget* card, const QString& layoutListFile)> registrationForm;  // "Kayıt Formu"
    std::function<void(QWidget* card)> transfer;                                 // "Tayin Et"
};
void setMemberCardActions(MemberCardActions actions);
const MemberCardActions& memberCardActions();

// Dresses the card before it is shown (the main window gives its caption
// and the picture of its member entry); by default the card only takes
// the program's caption.
void setMemberCardDresser(std::function<void(QWidget* card)> dresser);

// The name the card is registered under while it is open.
inline constexpr char kMemberCardFormName[] = "K_UyeF";
// The import windows during which the member rules run in their bulk modes.
inline constexpr char kSpreadsheetImportFormName[] = "K_ExcelAktarF";

} // namespace tervona
