/*
 * Opens the member-numbering window modally for permitted sessions, after the dressList hook has
 * dressed it; the module and member windows given at construction go to each window it creates.
 */
#include "members/ui/numbering_windows.h"

#include "data/session_state.h"
#include "members/ui/numbering_window.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"

namespace tervona {

NumberingWindows::NumberingWindows(NumberingModule& module, MemberWindows& members)
    : module_(module), members_(members)
{
}

void NumberingWindows::showNumbering(QWidget* parent)
{
    const SessionState& s = session();
    // Only a login named "Yetkili" or a session flagged AuthorisedUser goes on; any other user
    // returns here with no window and no message.
    if (s.LoginUserName != QLatin1String("Yetkili") && !s.AuthorisedUser)
        return;
    auto* window = new NumberingWindow(module_, members_, parent);
    DressWindow(window, dressList);
    ShowFormModal(window);
}

} // namespace tervona
