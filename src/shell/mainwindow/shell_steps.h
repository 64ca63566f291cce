#pragma once

#include <QString>
#include <functional>

namespace tervona {

// What the start-up and log-off sequences ask of the main window, the data
// modules and the windows of other areas. The main window fills these in;
// tests record the calls. A step left empty is skipped.
struct ShellSteps {
    std::function<void()> createWaitForm;
    std::function<void()> showWaitForm;
    std::function<void()> hideWaitForm;
    std::function<void()> repaintMainWindow;

    // Shows the login modally: it connects both databases and sets the
    // session, or ends the program.
    std::function<void()> showLogin;
    std::function<bool()> mainDatabaseConnected;
    std::function<void()> disconnectDatabases;
    std::function<void()> showLoggedOff;  // session and branch labels

    std::function<void()> runRestore;
    std::function<QString()> unionName;   // AYAR.SENDIKAADI as stored now
    std::function<void()> showProgramSettings;
    std::function<void()> backupReminder;
    std::function<void()> startNotes;
    std::function<void()> changedRecordsNotice;
    std::function<bool()> birthdayListWanted;  // AYAR.DOGUMUYAR is 1 in Ayar_Ds
    std::function<void()> showBirthdayList;

    std::function<void()> selectFirstTreeNode;
    // Asks the main window to close; the program ends.
    std::function<void()> closeMainWindow;
};

} // namespace tervona
