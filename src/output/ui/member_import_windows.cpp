/*
 * Opens the member import window modally on the members module's general data, dressed through the
 * caller's hook.
 */
#include "output/ui/member_import_windows.h"

#include "members/members_module.h"
#include "output/ui/member_import_window.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"

#include <string_view>

namespace tervona {

// The window's object name must equal the spreadsheet import form name, or the build fails,
// because the member rules detect the open window by that name.
static_assert(std::string_view(kMemberImportWindowName) == std::string_view(kSpreadsheetImportFormName),
              "the member rules know the import window by this name");

MemberImportWindows::MemberImportWindows(MembersModule& members) : members_(members) {}

void MemberImportWindows::showImport(QWidget* parent)
{
    auto* window = new MemberImportWindow(members_.genel(), parent);
    DressWindow(window, dress);
    ShowFormModal(window);
}

} // namespace tervona
