/*
 * Logs the server-mode fixture in as administrator with an empty user name, failing unless the
 * login succeeds.
 */
#include "login_fixtures.h"

#include "shell/login/login_rules.h"

namespace tervona::test {

void ServerModeProgram::logInAsAdministrator()
{
    LoginRules rules(genel);
    const LoginOutcome outcome = rules.attempt(QString(), kAdminPassword);
    ASSERT_TRUE(outcome.loggedIn);
    dialogs.clear();
}

} // namespace tervona::test
