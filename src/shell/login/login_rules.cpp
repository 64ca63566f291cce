/*
 * Turns one press of the login into session state and a LoginOutcome. attempt applies the
 * restore-mode rule, connects, and then opens either the administrator's or the user's session. On
 * success it stores the login values, the toolbar file name and the history user. The outcome
 * carries the labels and the menu visibility, which ShowLoginOutcome later hands to the main
 * window's hooks. Apart from information boxes, the rules touch no window. Both session openers
 * write the shared session() state.
 */
#include "shell/login/login_rules.h"

#include "common/error_log.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "common/workstation_settings.h"
#include "data/d_genel.h"
#include "data/fb/fb_error.h"
#include "data/generator_usage.h"
#include "data/member_history_install.h"
#include "data/session_state.h"
#include "shell/login/stored_login.h"
#include "shell/login/user_password.h"
#include "shell/login/user_password_upgrade.h"
#include "shell/login/version_agreement.h"

namespace tervona {

namespace {

// Items only the administrator sees; the last two also authorised users.
const QStringList kAdministratorItems = {
    QStringLiteral("PersonelKayt1"), QStringLiteral("GenelAyarlar1"), QStringLiteral("ifreAyarlar2"),
    QStringLiteral("Yedek2"),        QStringLiteral("Upgrade1"),
};
// A user sees these only when YETKILI_DUZEYI is "1"; the administrator always sees them.
const QStringList kAuthorisedItems = {QStringLiteral("ubeKayt1"), QStringLiteral("yeNumarasVer1")};

QString text(DataSet& ds, const char* field)
{
    // Reads one column of the data set's current row as text.
    return ds.value(QLatin1String(field)).toString();
}

} // namespace

// Users saved by an older version hold no USAGE on the generators and
// cannot draw keys. A failure is logged and tried again next time.
static void UpgradeGeneratorUsage(D_Genel& genel)
{
    try {
        // Only FbError is caught here; any other exception leaves the login attempt for the error
        // handler.
        GrantMissingGeneratorUsage(genel);
    } catch (const fb::FbError& e) {
        AppendErrorLog(QStringLiteral("Kullanıcıların üretici yetkileri güncellenemedi: ") + e.message());
    }
}

// Reading the member history follows reading UYE, and nobody writes it
// by hand; users saved before the history existed, or by an older
// version's users window, are put right here.
static void MendHistoryRights(D_Genel& genel)
{
    try {
        MendMemberHistoryRights(genel.Tervona_DB, genel.Tervona_Tr);
    } catch (const fb::FbError& e) {
        AppendErrorLog(QStringLiteral("Üye geçmişi yetkileri güncellenemedi: ") + e.message());
    }
}

QStringList LoginControlledMenuItems()
{
    // Administrator items first, then authorised items: seven names in all.
    return kAdministratorItems + kAuthorisedItems;
}

QString MissingBranchMessage(const QString& branchCode)
{
    return branchCode + QStringLiteral(" kodlu Şube kaydı bulunamadı.\r\nLütfen yetkilinizle irtibat kurunuz...");
}

LoginRules::LoginRules(D_Genel& genel) : genel_(genel)
{
}

LoginOutcome LoginRules::attempt(const QString& typedUserName, const QString& typedPassword)
{
    LoginOutcome outcome;
    SessionState& s = session();
    // The stored workstation mode is read fresh on each attempt and chooses how to connect.
    const bool serverMode = LoadWorkstationSettings().serverMode;
    // In server mode any name passes this check. In client mode, restore mode lets only the
    // administrator in. The refusal comes before any connection is made.
    if (s.RestoreMode && !serverMode && !IsAdministratorName(typedUserName)) {
        InfoBox(QStringLiteral("Geri Yükleme sadece Yetkili Durumunda yapılabilinir..."));
        outcome.restoreRefused = true;
        return outcome;
    }

    // Errors from connecting propagate out of attempt, uncaught, for the caller to report.
    genel_.Connect(serverMode ? ConnectMode::Server : ConnectMode::Client, typedUserName, typedPassword);
    // A session in server mode is the administrator's, whatever name was typed.
    outcome.administrator = s.ServerMode || IsAdministratorName(s.LoginUserName);
    if (outcome.administrator)
        openAdministratorSession(outcome);
    else if (!openUserSession(outcome))
        return outcome;

    // Reached only once a session has opened. The bool from StoreLoginValues is not checked, so a
    // failed write does not undo the login.
    StoreLoginValues(typedUserName, typedPassword, outcome.administrator);
    // For example, the login name "ali" gives IniFolder + "Speed_ALI.Ini".
    s.SpeedBarFile = SpeedBarFileFor(s.LoginUserName);
    DeclareHistoryUser(genel_.Tervona_DB, genel_.Tervona_Tr, s.LoginUserName);
    outcome.loggedIn = true;
    return outcome;
}

void LoginRules::openAdministratorSession(LoginOutcome& outcome)
{
    SessionState& s = session();
    // Upkeep runs on every administrator login before the settings are refreshed. The generator
    // step and the history step log their own database failures and carry on.
    genel_.UpdateKontrol();
    UpgradeUserPasswordStorage(genel_);
    UpgradeGeneratorUsage(genel_);
    MendHistoryRights(genel_);
    genel_.RefreshSettingsQuery();
    // The settings data set is opened only if the refresh left it closed.
    if (!genel_.Ayar_Ds.isActive())
        genel_.Ayar_Ds.open();
    genel_.Varsayilan();
    // The version check runs here too, but its result does not stop the administrator's session.
    SurumKontrol(genel_, true);
    genel_.Personel_Ds.close();
    // The administrator's personnel set is given an unfiltered select over every row, replacing
    // whatever select it had.
    genel_.Personel_Ds.setSelectSql(QStringLiteral("SELECT * FROM PERSONEL"));
    genel_.Personel_Ds.open();

    // In client mode the account may have been typed in capitals.
    s.LoginUserName = QString::fromUtf16(kAdministratorName);
    s.UserFirstName = QString::fromUtf16(kAdministratorName);
    s.UserLastName.clear();
    // No branch of an earlier session may stay behind the administrator's.
    s.UserBranchCode.clear();
    s.UserBranchName.clear();
    s.HeadOfficeUser = true;
    s.AuthorisedUser = true;

    // The label tells where the data is: this computer's files, or a server.
    outcome.display = {s.ServerMode ? QStringLiteral("Server - Yetkili") : QStringLiteral("Client - Yetkili"),
                       QStringLiteral("Şube : Merkez"), &genel_.Ayar_Ds};
    for (const QString& item : LoginControlledMenuItems())
        outcome.menuItems.append({item, true});
}

bool LoginRules::openUserSession(LoginOutcome& outcome)
{
    SessionState& s = session();
    DataSet& user = genel_.Pers_Q;
    user.close();
    user.setSelectSql(QStringList{
        QStringLiteral("SELECT BLPERKODU,ADI,SOYADI,USERPWD,USERNAME,SUBEMERKEZ,SUBEKODU,YETKILI_DUZEYI FROM PERSONEL"),
        QStringLiteral("WHERE USERNAME=") + SqlText(s.LoginUserName),
    });
    user.open();
    // The user's row is the one whose stored password the typed one matches;
    // without one every value reads as empty.
    bool found = false;
    // Several rows may share the user name; the first row whose stored password matches the typed
    // one is taken.
    for (user.first(); !user.eof(); user.next()) {
        if (UserPasswordMatches(text(user, "USERPWD"), s.LoginPassword)) {
            found = true;
            break;
        }
    }
    // Without a match every column reads empty. HeadOfficeUser then becomes true, AuthorisedUser
    // becomes false, and the branch query below runs with no WHERE.
    const auto column = [&](const char* field) { return found ? text(user, field) : QString(); };
    const QString headOffice = column("SUBEMERKEZ");
    const QString authorised = column("YETKILI_DUZEYI");
    const QString branchCode = column("SUBEKODU");
    s.UserFirstName = column("ADI");
    s.UserLastName = column("SOYADI");
    s.HeadOfficeUser = headOffice != QLatin1String("1");
    s.AuthorisedUser = authorised == QLatin1String("1");
    user.close();

    genel_.RefreshSettingsQuery();
    // A failed version check ends the attempt without a login.
    if (!SurumKontrol(genel_))
        return false;
    genel_.HassasiyetAyarla(false);

    DataSet& branch = genel_.Sube_Q;
    branch.close();
    QStringList branchSql{QStringLiteral("SELECT BLSUBEKODU,SUBEADI,SUBEKODU, SUBEOZELKODU FROM SUBE")};
    // With an empty branch code there is no filter, so the first row over all branches is taken.
    if (!branchCode.isEmpty())
        branchSql << QStringLiteral("WHERE SUBEKODU=") + SqlText(branchCode);
    branch.setSelectSql(branchSql);
    branch.open();
    // No branch row means no login; for example, the code "07" gives "07 kodlu Şube kaydı
    // bulunamadı." followed by the contact line.
    if (branch.isEmpty()) {
        InfoBox(MissingBranchMessage(branchCode));
        return false;
    }
    branch.first();
    s.UserBranchCode = text(branch, "SUBEKODU");
    s.UserBranchName = text(branch, "SUBEADI");

    // For example, "Kullanıcı : Ad Soyad" with "Şube : " plus the branch name; the title then
    // reads from Ayar_Q.
    outcome.display = {QStringLiteral("Kullanıcı : ") + s.UserFirstName + u' ' + s.UserLastName,
                       QStringLiteral("Şube : ") + s.UserBranchName, &genel_.Ayar_Q};
    // The administrator items are always hidden for a user; the authorised items follow
    // YETKILI_DUZEYI.
    for (const QString& item : kAdministratorItems)
        outcome.menuItems.append({item, false});
    for (const QString& item : kAuthorisedItems)
        outcome.menuItems.append({item, authorised == QLatin1String("1")});
    return true;
}

void ShowLoginOutcome(const LoginOutcome& outcome, const LoginHooks& hooks)
{
    // An outcome that did not log in leaves the main window unchanged.
    if (!outcome.loggedIn)
        return;
    // Each hook is optional, and an unset hook is skipped. The order is labels first, then menu
    // items, then afterLogin.
    if (hooks.showSession)
        hooks.showSession(outcome.display);
    if (hooks.setMenuItemVisible) {
        for (const auto& [item, visible] : outcome.menuItems)
            hooks.setMenuItemVisible(item, visible);
    }
    if (hooks.afterLogin)
        hooks.afterLogin();
}

} // namespace tervona
