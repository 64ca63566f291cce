// Opening and printing a file as the desktop does, against a stand-in
// opener registered for a test type and a stand-in "lp".
#include "common/desktop_launch.h"

#include "file_bytes.h"
#include "stand_in_desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// Each test gets its own desktop, which records what was opened and printed and what the opener
// read. It also gets its own temporary folder, where file() writes the given bytes and returns the
// full path.
class DesktopLaunchTest : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes = "içerik")
    {
        const QString path = folder.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    StandInDesktop desktop;
    QTemporaryDir folder;
};

} // namespace

// The command is the default opener for the file's type, with the path as its only argument.
// Running Open then hands that path over, and the opener saw exactly the bytes that file() wrote.
TEST_F(DesktopLaunchTest, OpensWithTheDefaultApplicationOfTheType)
{
    const QString doc = file("belge.tvt");
    const std::optional<LaunchCommand> c = DesktopOpenCommand(doc);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->program, desktop.path("bin/stand-in-opener"));
    EXPECT_EQ(c->arguments, QStringList({doc}));
    ASSERT_TRUE(RunDesktopCommandAndWait(doc, DesktopVerb::Open));
    EXPECT_EQ(desktop.opened(), QStringList({doc}));
    EXPECT_EQ(desktop.seen("belge.tvt"), QByteArray("içerik"));
}

// With no program for the type, both Open and Print fail and nothing is started.
TEST_F(DesktopLaunchTest, NothingToStartForATypeWithoutProgram)
{
    const QString doc = file("belge.tvn");
    EXPECT_FALSE(DesktopOpenCommand(doc));
    EXPECT_FALSE(RunDesktopCommandAndWait(doc, DesktopVerb::Open));
    EXPECT_FALSE(RunDesktopCommandAndWait(doc, DesktopVerb::Print));
    EXPECT_TRUE(desktop.opened().isEmpty());
    EXPECT_TRUE(desktop.printed().isEmpty());
}

// Print sends directly printable files to printing and opens all the others, reporting success
// either way. Each path lands in exactly one of the two lists.
TEST_F(DesktopLaunchTest, PrintableTypesGoToLpOthersAreOpened)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool printed;
    } cases[] = {
        {"a.pdf", "%PDF-1.4\n%âãÏÓ\n", true},
        {"b.txt", "düz metin\n", true},
        {"c.jpg", "\xff\xd8\xff\xe0", true},
        {"d.png", "\x89PNG\r\n\x1a\n", true},
        {"e.tvt", "test", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromUtf8(c.name), c.bytes);
        EXPECT_EQ(IsDirectlyPrintable(path), c.printed);
        ASSERT_TRUE(RunDesktopCommandAndWait(path, DesktopVerb::Print));
        EXPECT_EQ(desktop.printed().contains(path), c.printed);
        EXPECT_EQ(desktop.opened().contains(path), !c.printed);
    }
}

TEST_F(DesktopLaunchTest, WaitsForTheProgramWithTheEventLoopRunning)
{
    const QString doc = file("uzun.tvt");
    // While held, the opener does not end. The timer releases it only once it has been opened, so
    // the call returning at all shows that it waited, and each tick shows that timers ran during
    // the wait.
    desktop.hold(true);
    int ticks = 0;
    bool openedWhileWaiting = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (!desktop.opened().isEmpty() && !openedWhileWaiting) {
            openedWhileWaiting = true;
            desktop.hold(false);
        }
    });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(RunDesktopCommandAndWait(doc, DesktopVerb::Open));
    EXPECT_TRUE(openedWhileWaiting) << "returned before the program ended";
    EXPECT_GE(ticks, 1) << "timers ran while waiting";
    EXPECT_LT(clock.elapsed(), 20000);
}
