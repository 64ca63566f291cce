#include "shell/settings/form_caption.h"

#include "common/user_dialogs.h"
#include "shell/app_context.h"

#include <QWidget>

namespace tervona {

QString MainWindowCaption()
{
    const QWidget* main = app().mainWindow;
    if (main && !main->windowTitle().isEmpty())
        return main->windowTitle();
    return applicationTitle();
}

void DressForm(QWidget* form)
{
    form->setWindowTitle(MainWindowCaption());
}

} // namespace tervona
