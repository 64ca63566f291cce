// The main window's first activation with the login's own rules on a real
// database (embedded engine, server mode): the first-run settings, the
// session labels, the union's name in the title and the menu after login.
#include "shell/mainwindow/main_window.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/session_state.h"
#include "shell/login/login_rules.h"
#include "shell/mainwindow/speed_bar.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Makes a fresh program folder with real databases, then builds a main window whose login,
// settings and close steps are lambdas that count their calls. The login step runs the login rules
// directly, and its hooks lead back into the same window methods that set menu visibility, show
// the session labels and load the tree selection and toolbar. Each case calls runFirstActivation
// and then checks the counters, the scripted dialogs, the session flag and the window's labels and
// menu. TearDown resets the global program folder and session, because every case shares them.
class FirstLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is process-wide, so it is reset here so that nothing from an earlier case
        // carries over.
        session() = SessionState{};
        setProgramFolder(dir.path());
        EnsureFolder(DataFolder());
        // The login below runs against these databases with the same password, so a failure here
        // stops the case at once.
        ASSERT_TRUE(CreateDatabasesIfMissing(DataFolder(), "geheim"));
        window = std::make_unique<MainWindow>(genel, StartArguments{});
        LoginHooks hooks;
        hooks.setMenuItemVisible = [this](const QString& name, bool visible) {
            window->setMenuItemVisible(name, visible);
        };
        hooks.showSession = [this](const SessionDisplay& d) {
            window->showSession(d.sessionLabel, d.branchLabel, d.unionNameSource);
        };
        hooks.afterLogin = [this] {
            window->selectFirstTreeNode();
            window->SpeedBarAktar();
        };
        // Counts each login and runs the login rules with the current password; the outcome is
        // passed to ShowLoginOutcome, which calls back through hooks.
        window->steps().showLogin = [this, hooks] {
            ++logins;
            ShowLoginOutcome(LoginRules(genel).attempt("YETKILI", password), hooks);
        };
        // Takes the place of the settings window: it stores a typed union name through edit,
        // setValue and post, so the window's title can be read back from the saved settings.
        window->steps().showProgramSettings = [this] {
            ++settingsShown;
            if (unionNameTyped.isEmpty())
                return;
            genel.Ayar_Ds.edit();
            genel.Ayar_Ds.setValue("SENDIKAADI", unionNameTyped);
            genel.Ayar_Ds.post();
        };
        // Counting instead of closing keeps the window alive for the assertions that follow a
        // refusal.
        window->steps().closeMainWindow = [this] { ++closed; };
    }
    void TearDown() override
    {
        // The window was built on genel, so it is released before genel disconnects.
        window.reset();
        genel.Disconnect();
        setProgramFolder({});
        session() = SessionState{};
    }

    // Dereferences the lookup without a check, so the named label must exist.
    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // Installs dialogs as the user-dialog handler while the fixture lives; members are destroyed
    // in reverse order, so it goes before dialogs.
    ScopedUserDialogs scoped{dialogs};
    D_Dosya dosya;
    // genel is built on dosya, so dosya must be declared first.
    D_Genel genel{dosya};
    std::unique_ptr<MainWindow> window;
    QString password = "geheim";
    QString unionNameTyped;
    int logins = 0;
    int settingsShown = 0;
    int closed = 0;
};

} // namespace

TEST_F(FirstLoginTest, NewInstallationAsksForTheSettingsThenShowsTheSession)
{
    unionNameTyped = "ÖRNEK İŞÇİLER SENDİKASI";
    // Before activation the window shows the logged-off label and hides the login-only item.
    EXPECT_EQ(label("Label1"), "Oturum Kapalı");
    EXPECT_FALSE(window->menuAction("PersonelKayt1")->isVisible());
    dialogs.answer(DialogAnswer::Yes);
    window->runFirstActivation();

    EXPECT_EQ(logins, 1);
    EXPECT_EQ(settingsShown, 1);
    // Exactly one dialog is expected, the question before the settings; the joined texts show any
    // extra dialog if this fails.
    ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs.shown()[0].text, "Programı kullanmaya başlamadan önce bazı ayarları yapmalısınız");
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(session().FirstActivation);
    EXPECT_EQ(label("Label1"), "Server - Yetkili");
    EXPECT_EQ(label("LabelSube"), "Şube : Merkez");
    EXPECT_EQ(label("SendikaAdiLabel"), "ÖRNEK İŞÇİLER SENDİKASI") << "the title follows the saved settings";
    EXPECT_TRUE(window->menuAction("PersonelKayt1")->isVisible());
    EXPECT_TRUE(window->menuAction("Upgrade1")->isVisible());
    EXPECT_TRUE(QFileInfo::exists(IniFolder() + "Speed_YETKILI.Ini"));
    EXPECT_EQ(window->speedBar()->layoutFile(), IniFolder() + "Speed_YETKILI.Ini");

    // The first activation cleared FirstActivation, so a second run must not log in again.
    window->runFirstActivation();
    EXPECT_EQ(logins, 1) << "only the first activation logs in";
}

TEST_F(FirstLoginTest, RefusingTheSettingsEndsTheProgram)
{
    // No to the settings question closes the program without opening the settings, and
    // FirstActivation stays set.
    dialogs.answer(DialogAnswer::No);
    window->runFirstActivation();
    EXPECT_EQ(settingsShown, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(session().FirstActivation);
}

TEST_F(FirstLoginTest, AWrongPasswordLeavesNoSession)
{
    password = "yanlış";
    // The login window would show the error and stay open; its rules alone
    // leave the attempt to the error handler.
    EXPECT_THROW(window->runFirstActivation(), std::exception);
    // The failed attempt leaves neither a connection nor the logged-in labels.
    EXPECT_FALSE(genel.isConnected());
    EXPECT_EQ(label("Label1"), "Oturum Kapalı");
}
