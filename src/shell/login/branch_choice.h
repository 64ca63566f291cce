#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tervona {
class D_Genel;
struct LoginHooks;
}

namespace tervona::login {

// The branch picked for a user: the branch search of the main window when
// it gave one (LoginHooks::chooseBranch), otherwise a plain list of the
// branches by code and name. Empty when none was chosen.
std::optional<QString> ChooseBranchCode(D_Genel& genel, const LoginHooks& hooks, QWidget* parent);

} // namespace tervona::login
