#pragma once

namespace tervona::login {

// Call inside a catch block: the error being handled goes to the program's
// error handler (the running TervonaApplication's), which logs and shows it
// and does what its row says. Without that application object it is logged
// and shown through the error table here, with the login counted as open
// while LoginDialog is shown.
void ReportCurrentError();

} // namespace tervona::login
