#pragma once

#include "shell/mainwindow/shell_steps.h"
#include "shell/mainwindow/start_arguments.h"

namespace tervona {

inline const QString kFirstRunSettingsQuestion =
    QStringLiteral("Programı kullanmaya başlamadan önce bazı ayarları yapmalısınız");

// What happens when the main window is first activated: the login, the
// restore of restore mode, the settings a new installation needs, the
// backup reminder, the notes, the changed-records notice and the birthday
// list. Runs only while the session's FirstActivation is set, and not
// again while it is running (the login's window takes the activation away
// and gives it back). Once the main window has been asked to close, the
// remaining steps are left out.
class FirstActivationSequence {
public:
    explicit FirstActivationSequence(ShellSteps steps) : steps_(std::move(steps)) {}

    // True when the sequence ran.
    bool run(const StartArguments& arguments);

private:
    bool firstRunSettings();  // false when the program is to end
    void call(const std::function<void()>& step) const
    {
        if (step)
            step();
    }
    bool connected() const { return steps_.mainDatabaseConnected && steps_.mainDatabaseConnected(); }
    bool unionNameEmpty() const { return !steps_.unionName || steps_.unionName().trimmed().isEmpty(); }

    ShellSteps steps_;
    bool running_ = false;
};

// Log-off: disconnects both databases, shows the login again and, after
// it, the changed-records notice; ends the program when the login left the
// main database unconnected.
void RunLogOff(const ShellSteps& steps);

} // namespace tervona
