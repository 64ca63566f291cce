#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tervona {

// SIGTERM, SIGINT and SIGHUP end the program through its own closing
// instead of killing it in the middle of a write: the signal is turned into
// a call of onSignal from the event loop. Made before the database client
// is first used, so the database engine, which installs its own handlers
// for these signals when it is loaded, calls this one too.
class TerminationSignals : public QObject {
public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    std::function<void(int signal)> onSignal;

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tervona
