#pragma once

// The program's messages during a benchmark counted, not shown: questions
// take their preselected answer (yes where there is none), text input is
// cancelled.

#include "common/user_dialogs.h"

namespace tervona::bench {

class CountedDialogs : public UserDialogs {
public:
    int shown = 0;
    void information(const QString&, const QString&) override { ++shown; }
    DialogAnswer askYesNo(const QString&, const QString&, DialogAnswer d) override { return d; }
    DialogAnswer askYesNoCancel(const QString&, const QString&) override { return DialogAnswer::Yes; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace tervona::bench
