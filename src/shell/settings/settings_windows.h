#pragma once

// The program settings and connection settings windows, as the rest of the
// shell reaches them.

#include <functional>

class QWidget;

namespace tervona {

class SettingsModule;

class SettingsWindows {
public:
    explicit SettingsWindows(SettingsModule& module) : module_(module) {}

    // "Genel Ayarlar" and the first-run loop: the program settings window
    // K_PrgAyarF, shown modally over parent.
    void showProgramSettings(QWidget* parent) const;

    // The connection settings window K_IBAyarF ("Network Ayarları"), shown
    // modally over parent. loginOpen tells that the login is open: when the
    // window closes, focusLogin runs. True when "Tamam" stored the settings
    // in Data/Ini/Ayar.Ini.
    bool showConnectionSettings(QWidget* parent, bool loginOpen) const;

    // What "Programı Kapat" does: the main window closes itself (which ends
    // the program). Unset, the application quits.
    std::function<void()> closeProgram;
    // Run when K_IBAyarF closes while the login is open: the login puts the
    // focus back on its user-name box.
    std::function<void()> focusLogin;
    // Dresses both windows before they are shown (the main window sets
    // FormAyar here). Unset, a window takes the program's caption.
    std::function<void(QWidget* form)> dress;

private:
    SettingsModule& module_;
};

} // namespace tervona
