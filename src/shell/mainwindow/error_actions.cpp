/*
 * Runs the optional steps of ErrorActionSteps around an error message, in the order the
 * ErrorAction sets. Steps left empty are skipped.
 */
#include "shell/mainwindow/error_actions.h"

namespace tervona {

namespace {

void call(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

void BeforeErrorMessage(ErrorAction action, const ErrorActionSteps& steps)
{
    // The wait form stays on top of everything; it would hide the message.
    call(steps.hideWaitForm);
    // This action disconnects before the message; the "ShowThen" actions wait until after it.
    if (action == ErrorAction::DisconnectThenShowAndOpenConnectionSettings)
        call(steps.disconnectMainDatabase);
}

void AfterErrorMessage(ErrorAction action, const ErrorActionSteps& steps)
{
    switch (action) {
    case ErrorAction::None:
        break;
    case ErrorAction::ShowThenDisconnectAndOpenConnectionSettings:
        call(steps.disconnectMainDatabase);
        call(steps.showConnectionSettings);
        break;
    case ErrorAction::DisconnectThenShowAndOpenConnectionSettings:
        // The disconnect already happened in BeforeErrorMessage, so only the settings are shown.
        call(steps.showConnectionSettings);
        break;
    case ErrorAction::ShowThenDropConnectionAndCloseMainWindow:
        // The connection is dropped before the window closes.
        call(steps.dropMainConnection);
        call(steps.closeMainWindow);
        break;
    }
}

} // namespace tervona
