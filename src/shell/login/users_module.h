#pragma once

#include "shell/login/user_rights.h"

#include <QString>
#include <functional>

namespace tervona {

class D_Genel;
class DataSet;

enum class RightsColumn { Insert, Edit, Delete };

// Whether the database server has an account of that name, whatever its
// letter case.
bool Personel_Ara(D_Genel& genel, const QString& userName);

// The users feature: the rules on Personel_Ds, in place for the life of
// the session: saving a user makes or updates the user's database account
// and applies the rights shown; deleting one removes the account and every
// privilege. While the users window shows them (between start() and
// finish()), moving to another user or cancelling shows that user's rights.
//
// The rights view is the one row "Sendika" of the window: the user's rights
// are the same on every table. The password typed in "Parolası" is held here
// and never shown again: the record keeps only its hash.
class UsersModule {
public:
    explicit UsersModule(D_Genel& genel);
    ~UsersModule();
    UsersModule(const UsersModule&) = delete;
    UsersModule& operator=(const UsersModule&) = delete;

    DataSet& dataSet();
    UserRights& rights() { return rights_; }

    // The users window opens: opens Personel_Ds when needed, reads the
    // rights table list and shows the current user's rights.
    void start();
    // The users window closes: the typed password is dropped and nothing
    // is told to the window any more.
    void finish();

    // Yetki_Ogren: the rights view from the server, for the current user.
    void Yetki_Ogren();
    const Rights& shownRights() const { return shown_; }
    // A click on a rights cell: flips that right in the view and puts the
    // record into edit mode, so that saving applies it.
    void toggle(RightsColumn column);
    // "Yetkileri Düzenle": Yetkilendir for the current user, now.
    void applyShownRights();

    // The password typed for the current record; empty keeps the stored one.
    void setTypedPassword(const QString& password);
    const QString& typedPassword() const { return typedPassword_; }

    // "Şube Kodu Bul" (with the chosen code) and "Şube kodunu temizle".
    void setBranchCode(const QString& code);
    void clearBranchCode();

    // Told when the rights view changed, when a new record began (the
    // window shows its first page and focuses the name box) and when the
    // typed password was dropped.
    std::function<void()> rightsShown;
    std::function<void()> newRecordStarted;
    std::function<void()> typedPasswordCleared;

private:
    void beforePost(DataSet& ds);
    void afterWrite(DataSet& ds);
    void beforeDelete(DataSet& ds);
    void checkRequiredFields(DataSet& ds, const QString& userName);
    void storePasswordHash(DataSet& ds);
    void undoServerWork(const QString& userName, bool accountAdded, const Rights& before);
    void forgetTypedPassword();
    void editRecord();

    D_Genel& genel_;
    UserRights rights_;
    Rights shown_;
    QString typedPassword_;
    bool accountExisted_ = false;  // of the user being saved
    bool viewing_ = false;

    struct SavedEvents;
    std::unique_ptr<SavedEvents> saved_;
};

} // namespace tervona
