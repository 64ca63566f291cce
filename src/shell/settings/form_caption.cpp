/*
 * Holds one process-wide window dresser and applies it in DressForm; with none set, a form takes
 * the main window's title, or the application title when that window is missing or untitled.
 */
#include "shell/settings/form_caption.h"

#include "common/user_dialogs.h"
#include "shell/app_context.h"
#include "shell/settings/settings_windows.h"

#include <QWidget>

#include <functional>

namespace tervona {

namespace {

std::function<void(QWidget*)>& formDresser()
{
    // A function-local static, built on first use and empty until a dresser is set.
    static std::function<void(QWidget*)> dresser;
    return dresser;
}

} // namespace

void setSettingsFormDresser(std::function<void(QWidget* form)> dresser)
{
    formDresser() = std::move(dresser);
}

} // namespace tervona

namespace tervona::settings {

QString MainWindowCaption()
{
    const QWidget* main = app().mainWindow;
    if (main && !main->windowTitle().isEmpty())
        return main->windowTitle();
    return applicationTitle();
}

void DressForm(QWidget* form)
{
    if (formDresser())
        formDresser()(form);
    else
        form->setWindowTitle(MainWindowCaption());
}

} // namespace tervona::settings
