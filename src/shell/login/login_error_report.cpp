/*
 * Hands the exception currently being handled to the running TervonaApplication when the core
 * application object is one; otherwise builds an error context from the session and from whether
 * the login form is open, and reports it here.
 */
#include "shell/login/login_error_report.h"

#include "common/user_dialogs.h"
#include "data/session_state.h"
#include "shell/exception_report.h"
#include "uicore/form_registry.h"
#include "shell/tervona_application.h"

#include <QCoreApplication>

namespace tervona::login {

void ReportCurrentError()
{
    if (auto* application = dynamic_cast<TervonaApplication*>(QCoreApplication::instance())) {
        application->handleCurrentException();
        return;
    }
    ErrorContext context;
    context.loginFormOpen = isFormOpen(QStringLiteral("K_PasswordF"));
    context.userFirstName = session().UserFirstName;
    context.userLastName = session().UserLastName;
    // A report that gives back a reply shows its text in an information box; no reply shows
    // nothing.
    if (const auto response = ReportException(std::current_exception(), context))
        InfoBox(response->text);
}

} // namespace tervona::login
