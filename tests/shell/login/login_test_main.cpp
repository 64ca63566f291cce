#include "common/user_dialogs.h"
#include "data/session_state.h"
#include "uicore/form_registry.h"
#include "shell/tervona_application.h"

#include <gtest/gtest.h>

// The windows run on the off-screen platform inside the program's own
// application object, so that an error leaving a button reaches the
// error handler as it does in the program.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    tervona::TervonaApplication app(argc, argv);
    tervona::setApplicationTitle(QStringLiteral("Kavrelon Tervona"));
    app.errorContext = [] {
        tervona::ErrorContext c;
        c.loginFormOpen = tervona::isFormOpen(QStringLiteral("K_PasswordF"));
        c.userFirstName = tervona::session().UserFirstName;
        c.userLastName = tervona::session().UserLastName;
        return c;
    };
    return RUN_ALL_TESTS();
}
