#pragma once

// The login, the users window and the administrator's password change, as
// the main window reaches them.
//
// The main window gives the login what it needs through LoginHooks once,
// before the first RunLogin:
//
//   LoginHooks hooks;
//   hooks.setMenuItemVisible = [&](const QString& name, bool visible) { ... };
//   hooks.showSession = [&](const SessionDisplay& d) { ... };
//   hooks.afterLogin = [&] { ... first tree node, SpeedBarAktar ... };
//   hooks.openNetworkSettings = [](QWidget* login) { ShowConnectionSettings(login, true); };
//   hooks.closeMainWindow = [&] { mainWindow.close(); };
//   hooks.chooseBranch = [](QWidget* parent) -> std::optional<QString> { ... A_SubeAraF ... };
//   setLoginHooks(hooks);
//
// The login window is shown under the name "K_PasswordF" (form_registry.h),
// so the error handler's context reads isFormOpen("K_PasswordF") for
// "login open". Errors of a login attempt go to the running
// TervonaApplication's handler; without one they are shown through the
// error table directly.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace tervona {

class DataSet;

// What the main window shows for the session that just began.
struct SessionDisplay {
    QString sessionLabel;  // Label1: "Server - Yetkili", "Kullanıcı : Ad Soyad"
    QString branchLabel;   // LabelSube: "Şube : Merkez", "Şube : " + branch name
    // The title label shows SENDIKAADI of this data set: Ayar_Ds for the
    // administrator (Ayar_S), Ayar_Q for users (Ayar_CS).
    DataSet* unionNameSource = nullptr;
};

struct LoginHooks {
    // Shows or hides one item of the main menu, by its name.
    std::function<void(const QString& itemName, bool visible)> setMenuItemVisible;
    std::function<void(const SessionDisplay& display)> showSession;
    // After every successful login: clear the tree's selection, select its
    // first node, rebuild the toolbar from session().SpeedBarFile.
    std::function<void()> afterLogin;
    // The login's network button (hint "Network Ayarları"): the connection
    // settings window K_IBAyarF over the login window.
    std::function<void(QWidget* login)> openNetworkSettings;
    // "Vazgeç" on the login: closes the main window, which ends the program.
    std::function<void()> closeMainWindow;
    // "Şube Kodu Bul" on the users window: the branch search A_SubeAraF;
    // the chosen branch's SUBEKODU, or nothing when none was chosen.
    // Without it the users window offers a plain list of the branches.
    std::function<std::optional<QString>(QWidget* parent)> chooseBranch;
    // Dresses a window before it is shown (FormAyar). Without it a window
    // takes the caption of its parent's window.
    std::function<void(QDialog* form)> dressForm;
};

void setLoginHooks(LoginHooks hooks);
const LoginHooks& loginHooks();

// Shows K_PasswordF modally over parent (app().genel is the session).
// True when somebody logged in; false when "Vazgeç" ended the program or,
// in restore mode, when the one attempt did not log in. The session state,
// menu items and labels are set through the hooks before it returns.
bool RunLogin(QWidget* parent);

// "Personel Kayıt": the users and rights window K_PersonelF.
void ShowUsersForm(QWidget* parent);

// "Şifre Değiştirme": K_SifreDegF. True when the password was changed; the
// caller then logs off, so that the administrator logs in with the new one.
bool ShowPasswordChange(QWidget* parent);

// The menu items the login shows or hides.
QStringList LoginControlledMenuItems();

} // namespace tervona
