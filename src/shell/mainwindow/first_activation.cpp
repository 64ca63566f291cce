/*
 * Runs the first activation of the main window and the log-off through step callbacks.
 * FirstActivationSequence::run acts only while session().FirstActivation is set and no run is in
 * progress. It shows the login, may run a restore, may insist on first-run settings, then shows
 * the notices and clears FirstActivation.
 */
#include "shell/mainwindow/first_activation.h"

#include "common/user_dialogs.h"
#include "data/session_state.h"

namespace tervona {

bool FirstActivationSequence::run(const StartArguments& arguments)
{
    SessionState& s = session();
    // A call made while the sequence is already running returns false at once.
    if (!s.FirstActivation || running_)
        return false;
    running_ = true;
    // Clears running_ on every way out of run, returns and exceptions alike, so a later activation
    // can run.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};

    if (arguments.restoreMode())
        s.RestoreMode = true;
    call(steps_.createWaitForm);
    call(steps_.showLogin);
    if (s.RestoreMode && s.ServerMode)
        call(steps_.runRestore);
    if (!firstRunSettings())
        return true;
    if (!connected() || s.RestoreMode) {
        call(steps_.closeMainWindow);
        return true;
    }
    if (s.LoginUserName == QLatin1String("Yetkili"))
        call(steps_.backupReminder);
    call(steps_.startNotes);
    call(steps_.changedRecordsNotice);
    s.FirstActivation = false;
    if (steps_.birthdayListWanted && steps_.birthdayListWanted())
        call(steps_.showBirthdayList);
    return true;
}

bool FirstActivationSequence::firstRunSettings()
{
    if (!(unionNameEmpty() && connected() && session().ServerMode))
        return true;
    // Repeats until the union name is filled in or the connection is lost; answering No closes the
    // main window and stops the sequence.
    do {
        if (AskYesNo(kFirstRunSettingsQuestion) == DialogAnswer::No) {
            call(steps_.closeMainWindow);
            return false;
        }
        call(steps_.showProgramSettings);
    } while (unionNameEmpty() && connected());
    return true;
}

void RunLogOff(const ShellSteps& steps)
{
    const auto call = [](const std::function<void()>& step) {
        if (step)
            step();
    };
    call(steps.repaintMainWindow);
    call(steps.showWaitForm);
    call(steps.disconnectDatabases);
    call(steps.showLoggedOff);
    call(steps.hideWaitForm);
    call(steps.showLogin);
    SessionState& s = session();
    // FirstActivation is true only while the changed-records notice runs.
    s.FirstActivation = true;
    call(steps.changedRecordsNotice);
    s.FirstActivation = false;
    // An empty mainDatabaseConnected counts as not connected, so the window closes.
    if (!(steps.mainDatabaseConnected && steps.mainDatabaseConnected()))
        call(steps.closeMainWindow);
    else
        call(steps.selectFirstTreeNode);
}

} // namespace tervona
