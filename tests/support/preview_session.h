#pragma once

// The session of the look-at programs (the *_preview tools): fresh
// databases in a temporary program folder, the administrator logged in,
// the program's own message boxes, and the session reachable through app()
// as the windows expect it.

#include "admin_session.h"

#include "shell/app_context.h"
#include "shell/widget_dialogs.h"

class PreviewSession : public AdminSession {
public:
    PreviewSession()
    {
        tervona::setApplicationTitle(QStringLiteral("Kavrelon Tervona"));
        tervona::setUserDialogs(&windowDialogs);
        tervona::app().genel = &genel;
    }
    ~PreviewSession()
    {
        tervona::app().genel = nullptr;
        tervona::setUserDialogs(&dialogs);
    }

    tervona::WidgetDialogs windowDialogs;
};
