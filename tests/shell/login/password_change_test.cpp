// The administrator's password change.
#include "login_fixtures.h"

#include "common/error_table.h"
#include "data/admin_password.h"
#include "shell/login/login_rules.h"
#include "shell/login/password_change.h"

using namespace tervona;
using namespace tervona::test;

namespace {

using PasswordChange = ServerModeProgram;

TEST_F(PasswordChange, RefusalsLeaveThePasswordAsItWas)
{
    // Each case is one refusal: an empty new password, a wrong old one, or two new ones that
    // differ. Each must return false and show exactly its own message.
    logInAsAdministrator();
    struct Case {
        QString old, fresh, repeated, message;
    } cases[] = {
        {kAdminPassword, "", "", "Yeni şifreyi girmelisiniz."},
        {"yanlis", "yeni1", "yeni1", "Hatalı Eski Şifre..."},
        {kAdminPassword, "yeni1", "yeni2", "Girdiğiniz yeni şifreler uyumsuz.Lütfen yeniden giriniz."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Cleared for each case, so the list holds only that case's message.
        dialogs.clear();
        EXPECT_FALSE(ChangeAdministratorPassword(genel, c.old, c.fresh, c.repeated));
        EXPECT_EQ(dialogs.texts(), QStringList{c.message});
    }
    // After all three refusals, the stored password still matches the old one.
    EXPECT_EQ(CheckAdminPassword(genel.Tervona_DB, kAdminPassword), AdminPasswordCheck::Matches);
}

// After the change the next login takes the new password only.
TEST_F(PasswordChange, NextLoginNeedsTheNewPassword)
{
    logInAsAdministrator();
    EXPECT_TRUE(ChangeAdministratorPassword(genel, kAdminPassword, QStringLiteral("yeni1"), QStringLiteral("yeni1")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Şifreniz değiştirildi.")});
    // Disconnected so that the next attempt is a fresh login.
    genel.Disconnect();

    LoginRules rules(genel);
    // With an empty name, the old password is now refused as LoginFailed, the new one is accepted,
    // and the workstation settings hold the new one.
    const fb::FbError e = errorOf([&] { rules.attempt(QString(), kAdminPassword); });
    EXPECT_EQ(e.facts().kind, DbErrorKind::LoginFailed);
    EXPECT_TRUE(rules.attempt(QString(), QStringLiteral("yeni1")).loggedIn);
    EXPECT_EQ(AdministratorPassword(LoadWorkstationSettings()), QStringLiteral("yeni1"));
}

} // namespace
