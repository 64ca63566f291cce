/*
 * Implements the UserDialogs interface with Qt widget dialogs, so code written against that
 * interface gets desktop message boxes and text prompts.
 */
#pragma once

#include "common/user_dialogs.h"

namespace tervona {

// The message interface shown as the desktop's message boxes.
class WidgetDialogs : public UserDialogs {
public:
    void information(const QString& caption, const QString& text) override;
    DialogAnswer askYesNo(const QString& caption, const QString& text, DialogAnswer defaultAnswer) override;
    DialogAnswer askYesNoCancel(const QString& caption, const QString& text) override;
    DialogAnswer askOkCancel(const QString& caption, const QString& text) override;
    std::optional<QString> inputText(const QString& caption, const QString& prompt, const QString& initial) override;
};

} // namespace tervona
