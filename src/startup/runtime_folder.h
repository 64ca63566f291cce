#pragma once

#include <QString>

namespace tervona {

// The session's runtime folder (XDG_RUNTIME_DIR) as Qt wants it: a folder
// of this user's that only this user may enter (mode 0700). Logins without
// a desktop session (root, su, ssh) often have none, or one of another
// user, and Qt then says so on every start.
//
// Run before the application object: when the variable names no such
// folder, the folder "runtime-<user>" in the temporary folder, which Qt
// itself would fall back to, is made (or set right) and named in the
// variable. Returns the folder in use; empty when none could be had, and
// Qt is left to say why.
QString SettleRuntimeFolder();

// Whether folder is one Qt takes as the runtime folder of the user uid.
bool IsPrivateRuntimeFolder(const QString& folder, unsigned uid);

} // namespace tervona
