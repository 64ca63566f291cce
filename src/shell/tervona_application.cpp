/*
 * Wraps QApplication::notify so that any exception thrown while an event is delivered is caught
 * and passed to the error table, with the shell's callbacks run before and after the message.
 */
#include "shell/tervona_application.h"

#include "common/user_dialogs.h"
#include "shell/exception_report.h"

namespace tervona {

TervonaApplication::TervonaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool TervonaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
        return false;
    }
}

void TervonaApplication::handleCurrentException()
{
    // Undoes one level of override cursor, so a wait cursor set before the throw does not stay.
    QApplication::restoreOverrideCursor();
    const ErrorContext context = errorContext ? errorContext() : ErrorContext{};
    const auto response = ReportException(std::current_exception(), context);
    // With no response, nothing is shown and no action runs.
    if (!response)
        return;
    if (beforeMessage)
        beforeMessage(response->action);
    InfoBox(response->text);
    if (response->action != ErrorAction::None && performAction)
        performAction(response->action);
}

} // namespace tervona
