#pragma once

namespace tervona {

class AnaF;
class D_Genel;
class SingleInstanceGuard;
class TervonaApplication;

// Connects the main window with the windows of the other areas (login,
// users, settings, reference data, members, printing), puts the rules of
// the shared data sets in place, and connects the error handler with the
// session. Lives as long
// as the main window.
class ProgramWiring {
public:
    ProgramWiring(TervonaApplication& application, AnaF& window, D_Genel& genel, SingleInstanceGuard& instance);
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

private:
    void wireErrorHandler();
    void wireLogin();
    void wireSettings();
    void wireReferenceWindows();
    void wireMemberWindows();
    void wirePrinting();
    void wireFirstStartDatabases();
    void wireExitAtLogin();

    TervonaApplication& application_;
    AnaF& window_;
    D_Genel& genel_;
    SingleInstanceGuard& instance_;
};

// The administrator password of the databases the program makes on its
// first start; the README says how to change it.
inline constexpr char kFirstAdministratorPassword[] = "masterkey";

// For measuring the start-up: with TERVONA_EXIT_AT_LOGIN set, the program
// writes "login shown" on its output and ends as soon as the login window
// is up.
inline constexpr char kExitAtLoginVariable[] = "TERVONA_EXIT_AT_LOGIN";

} // namespace tervona
