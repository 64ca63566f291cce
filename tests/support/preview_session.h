#pragma once

// The session of the look-at programs (the *_preview tools): fresh
// databases in a temporary program folder, the administrator logged in,
// and the program's own message boxes.

#include "admin_session.h"

#include "uicore/widget_dialogs.h"

class PreviewSession : public AdminSession {
public:
    PreviewSession()
    {
        tervona::setApplicationTitle(QStringLiteral("Kavrelon Tervona"));
        tervona::setUserDialogs(&windowDialogs);
    }
    ~PreviewSession()
    {
        tervona::setUserDialogs(&dialogs);
    }

    tervona::WidgetDialogs windowDialogs;
};
