#pragma once

// What the login and the users window ask of, and tell, the main window
// around them.

#include <QString>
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

} // namespace tervona
