#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tervona {

// SIGTERM, SIGINT and SIGHUP (a desktop logout, "systemctl stop", Ctrl+C,
// a closed terminal) reach the program as a call of handler on the thread
// of the event loop, in whatever window's loop is running, modal dialogs
// included. The handler is expected to end the process. Should that thread
// be stuck, the process ends anyway kGraceSeconds after the signal.
//
// One object at a time; while it lives a second signal changes nothing.
// When it goes the signals have their default actions again.
class EndingSignals : public QObject {
public:
    using Handler = std::function<void(int signal)>;
    static constexpr unsigned kGraceSeconds = 10;

    explicit EndingSignals(Handler handler, QObject* parent = nullptr);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    void signalArrived();

    Handler handler_;
    QSocketNotifier* notifier_ = nullptr;
    bool handled_ = false;
};

// "SIGTERM", "SIGINT", "SIGHUP"; the number for any other.
QString SignalName(int signal);

// Ends the process at once with status 0, once a handler has done its
// steps: no window's code runs again, as code after a modal window might
// otherwise ask or save.
[[noreturn]] void EndProcessNow();

} // namespace tervona
