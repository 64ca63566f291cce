#include "shell/settings/settings_windows.h"

#include "shell/app_context.h"
#include "shell/form_registry.h"
#include "shell/settings/connection_settings_form.h"
#include "shell/settings/program_settings_form.h"

#include <QCoreApplication>

using tervona::settings::ConnectionSettingsForm;
using tervona::settings::ProgramSettingsForm;
#include <QWidget>

namespace tervona {

namespace {

std::function<void()>& closeProgramHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& loginFocusHook()
{
    static std::function<void()> hook;
    return hook;
}

void closeProgram()
{
    if (closeProgramHook()) {
        closeProgramHook()();
        return;
    }
    if (app().mainWindow)
        app().mainWindow->close();
    QCoreApplication::exit(0);
}

} // namespace

void ShowProgramSettings(QWidget* parent)
{
    if (!app().genel)
        return;  // no session: nothing to edit
    D_Genel& genel = *app().genel;
    InstallAyarSaveRules(genel);
    ShowFormModal(new ProgramSettingsForm(genel, parent));
}

bool ShowConnectionSettings(QWidget* parent, bool loginOpen)
{
    ConnectionSettingsForm form(parent);
    {
        OpenFormScope open(form.objectName());
        form.exec();
    }
    if (form.closeProgramRequested()) {
        closeProgram();
        return false;
    }
    if (loginOpen && loginFocusHook())
        loginFocusHook()();
    return form.stored();
}

void setCloseProgramHook(std::function<void()> hook)
{
    closeProgramHook() = std::move(hook);
}

void setLoginFocusHook(std::function<void()> hook)
{
    loginFocusHook() = std::move(hook);
}

} // namespace tervona
