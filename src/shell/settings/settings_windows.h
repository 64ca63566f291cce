#pragma once

// The program settings and connection settings windows, as the rest of the
// shell reaches them.

#include "shell/settings/ayar_save_rules.h"

#include <functional>

class QWidget;

namespace tervona {

// "Genel Ayarlar" and the first-run loop: the program settings window
// K_PrgAyarF on app().genel, shown modally over parent. Puts the save rules
// of the AYAR row in place first when nobody has yet.
void ShowProgramSettings(QWidget* parent);

// The connection settings window K_IBAyarF ("Network Ayarları"), shown
// modally over parent. loginOpen tells that the login is open: when the
// window closes, the login-focus hook then runs. True when "Tamam" stored
// the settings in Data/Ini/Ayar.Ini.
bool ShowConnectionSettings(QWidget* parent, bool loginOpen);

// What "Programı Kapat" does: the main window sets this to close itself
// (which ends the program). Without a hook the application quits.
void setCloseProgramHook(std::function<void()> hook);

// Run when K_IBAyarF closes while the login is open: the login puts the
// focus back on its user-name box.
void setLoginFocusHook(std::function<void()> hook);

// Dresses both windows before they are shown (the main window sets
// FormAyar here). Without it a window takes the main window's caption.
void setSettingsFormDresser(std::function<void(QWidget* form)> dresser);

} // namespace tervona
