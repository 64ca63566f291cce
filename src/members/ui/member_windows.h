#pragma once

// The member card K_UyeF as the main window and the list windows reach it.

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

} // namespace tervona
