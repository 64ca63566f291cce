// SIGTERM, SIGINT and SIGHUP reach the event loop of the process that
// handles them, once.
#include "startup/ending_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

using namespace tervona;

namespace {

// Lets the event loop run until done() or five seconds have passed.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

} // namespace

TEST(EndingSignals, EachSignalReachesTheEventLoopOnce)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::vector<int> seen;
        unsigned graceLeft = 0;
        {
            EndingSignals ending([&](int s) {
                seen.push_back(s);
                // the grace period runs from the signal on; the test stops it
                graceLeft = ::alarm(0);
            });
            ::raise(signal);
            ::raise(signal);
            ASSERT_TRUE(waitFor([&] { return !seen.empty(); })) << SignalName(signal).toStdString();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        }
        EXPECT_EQ(seen, std::vector<int>{signal}) << "a second signal while ending changes nothing";
        EXPECT_GT(graceLeft, 0u);
        EXPECT_LE(graceLeft, EndingSignals::kGraceSeconds);
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the default action is back";
    }
    EXPECT_EQ(SignalName(SIGTERM), QStringLiteral("SIGTERM"));
    EXPECT_EQ(SignalName(SIGHUP), QStringLiteral("SIGHUP"));
}
