#pragma once

#include "common/error_table.h"

#include <QApplication>
#include <functional>

namespace tervona {

// The application object: every exception that reaches the event loop
// ends here, is logged and shown by the error table.
class TervonaApplication : public QApplication {
public:
    TervonaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The state the error table depends on, and what its actions do:
    // beforeMessage runs after the error was logged and before its message
    // is shown, performAction after the message (not for ErrorAction::None).
    std::function<ErrorContext()> errorContext;
    std::function<void(ErrorAction)> beforeMessage;
    std::function<void(ErrorAction)> performAction;

    void handleCurrentException();
};

} // namespace tervona
