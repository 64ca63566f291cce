/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls of onSignal from the event loop. The handler only
 * writes the signal number as one byte into a socket pair, and a QSocketNotifier on the other end
 * wakes readSignal. The pair and the handlers are file-scope state: the constructor sets them up,
 * and the destructor restores the default actions before closing the ends.
 */
#include "shell/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tervona {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is read by the event loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int signal)
{
    // write may change errno, and the interrupted code may be in the middle of reading it.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The end is non-blocking, so with a full buffer the byte is dropped rather than stalling the
    // handler.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;  // the signals keep their default: the process ends at once
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // No notifier means the socket pair failed and no handler was installed, so there is nothing
    // to undo.
    if (notifier_ == nullptr)
        return;
    // The default actions go back before the ends close, so no later signal writes to a closed
    // descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    // Drains every byte queued since the notification. The read end is non-blocking, so the loop
    // stops once it is empty.
    while (::read(signalPipe[0], &number, 1) == 1) {
        if (onSignal)
            onSignal(number);
    }
}

} // namespace tervona
