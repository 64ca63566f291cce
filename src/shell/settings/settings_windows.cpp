/*
 * Opens the two settings windows modally and applies the callbacks the shell set on
 * SettingsWindows: dress runs before showing, closeProgram when the user asked to close, and
 * focusLogin afterwards.
 */
#include "shell/settings/settings_windows.h"

#include "shell/settings/connection_settings_form.h"
#include "shell/settings/program_settings_form.h"
#include "uicore/form_registry.h"

#include <QCoreApplication>

namespace tervona {

using settings::ConnectionSettingsForm;
using settings::ProgramSettingsForm;

void SettingsWindows::showProgramSettings(QWidget* parent) const
{
    // Made on the heap because ShowFormModal deletes it once it closes.
    auto* form = new ProgramSettingsForm(module_, parent);
    form->dress = dress;
    ShowFormModal(form);
}

bool SettingsWindows::showConnectionSettings(QWidget* parent, bool loginOpen) const
{
    ConnectionSettingsForm form(parent);
    form.dress = dress;
    {
        // The window counts as open only while exec runs.
        OpenFormScope open(form.objectName());
        form.exec();
    }
    if (form.closeProgramRequested()) {
        if (closeProgram)
            closeProgram();
        else
            QCoreApplication::exit(0);
        // After a close request, the login is not refocused and nothing counts as stored.
        return false;
    }
    if (loginOpen && focusLogin)
        focusLogin();
    return form.stored();
}

} // namespace tervona
