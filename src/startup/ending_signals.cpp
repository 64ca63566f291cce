/*
 * Routes SIGTERM, SIGINT and SIGHUP to a handler on the event loop's thread. The signal handler
 * arms an alarm as a deadline and writes the signal number into a pipe whose read end a
 * QSocketNotifier watches. The pipe ends are file-scope so the handler can reach them. One
 * EndingSignals owns them at a time, and only the first signal reaches its handler.
 */
#include "startup/ending_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tervona {

namespace {

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The signal handler may only write to a pipe; the event loop reads the
// other end. -1 while no EndingSignals lives.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;

extern "C" void onEndingSignal(int signal)
{
    const int saved = errno;
    // Ends the process if the event loop never gets to it (SIGALRM's
    // default action).
    ::alarm(EndingSignals::kGraceSeconds);
    const unsigned char number = static_cast<unsigned char>(signal);
    if (writeEnd >= 0) {
        const ssize_t written = ::write(writeEnd, &number, 1);
        (void)written;
    }
    errno = saved;
}

void setAction(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kEndingSignals)
        ::sigaction(s, &action, nullptr);
}

} // namespace

EndingSignals::EndingSignals(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler))
{
    Q_ASSERT(writeEnd < 0);
    int ends[2];
    // Both ends close on exec and never block. If the pipe fails, notifier_ stays null and the
    // signals keep their default actions.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readEnd = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::signalArrived);
    // The handlers go in last, once the pipe and notifier they use exist.
    setAction(onEndingSignal);
}

EndingSignals::~EndingSignals()
{
    if (!notifier_)
        return;
    // The default actions come back first, then the pending alarm is cancelled, so SIGALRM cannot
    // end the process after the object is gone.
    setAction(SIG_DFL);
    ::alarm(0);
    delete notifier_;
    ::close(writeEnd);
    ::close(readEnd);
    writeEnd = -1;
    readEnd = -1;
}

void EndingSignals::signalArrived()
{
    unsigned char number = 0;
    // A later signal's byte is still read, so the notifier does not fire again for it, but
    // handled_ limits the handler to one call.
    if (::read(readEnd, &number, 1) != 1 || handled_)
        return;
    handled_ = true;
    handler_(number);
}

QString SignalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QString::number(signal);
    }
}

void EndProcessNow()
{
    // _exit skips stdio flushing, atexit handlers and static destructors, so buffered output is
    // flushed by hand first.
    std::fflush(nullptr);
    ::_exit(0);
}

} // namespace tervona
