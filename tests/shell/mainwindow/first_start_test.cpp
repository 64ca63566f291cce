// The first start of a workstation: asked where the data is kept before
// any database is made.
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/workstation_settings.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "shell/mainwindow/first_start.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Checks PrepareFirstStart, which on a workstation without databases asks one question. Depending
// on the answer and the stored connection mode, it either creates the databases and reports them
// or leaves them to a server. The fixture points the global program folder at a temporary folder
// and restores it afterwards. The table-driven case resets the data folder and stored settings for
// each row and replaces the settings window with a lambda that saves a chosen mode. A last call
// with the databases already present must ask nothing and must not open the settings.
class FirstStart : public ::testing::Test {
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override { setProgramFolder({}); }

    // The main database file is the sign that the databases were made.
    bool databasesExist() const { return QFileInfo::exists(serverDatabaseName(DataFolder(), kMainDatabaseFile)); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
};

} // namespace

TEST_F(FirstStart, AsksWhereTheDataIsKeptBeforeMakingDatabases)
{
    // Traced from the rows: Yes makes the databases; No opens the settings, and only a setting
    // left in server mode still makes them; a stored client mode is asked nothing.
    struct Case {
        const char* what;
        bool storedServerMode;
        std::optional<DialogAnswer> answer;  // none: nothing is asked
        bool settingsChooseClient;           // what the connection settings store
        bool made;
    } cases[] = {
        {"keeps the data", true, DialogAnswer::Yes, false, true},
        {"connects to a server", true, DialogAnswer::No, true, false},
        {"settings left in server mode", true, DialogAnswer::No, false, true},
        {"client already", false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous row may have made databases, so each row starts without them.
        QDir(DataFolder()).removeRecursively();
        WorkstationSettings settings;
        settings.serverMode = c.storedServerMode;
        ASSERT_TRUE(SaveWorkstationSettings(settings));
        dialogs.clear();
        if (c.answer)
            dialogs.answer(*c.answer);
        bool settingsOpened = false;
        // The callback rewrites the saved settings as the settings window would; the check below
        // expects it to run only after a No.
        const bool made = PrepareFirstStart(QStringLiteral("masterkey"), [&] {
            settingsOpened = true;
            WorkstationSettings chosen = LoadWorkstationSettings();
            chosen.serverMode = !c.settingsChooseClient;
            ASSERT_TRUE(SaveWorkstationSettings(chosen));
        });
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(databasesExist(), c.made);
        // A queued answer that was never used means the question was not asked.
        EXPECT_TRUE(dialogs.allAnswersUsed());
        EXPECT_EQ(settingsOpened, c.answer == DialogAnswer::No);
        QStringList expected;
        if (c.answer)
            expected << FirstStartQuestion();
        // The report shows the data folder with native separators, followed by the given password.
        if (c.made)
            expected << QStringLiteral("Boş veritabanları oluşturuldu:\r\n%1\r\nYetkili parolası: masterkey")
                            .arg(QDir::toNativeSeparators(DataFolder()));
        EXPECT_EQ(dialogs.texts(), expected);
    }
    // With databases there, nothing is asked again.
    dialogs.clear();
    // FAIL inside the callback fails the case if the settings are opened.
    EXPECT_FALSE(PrepareFirstStart(QStringLiteral("masterkey"), [] { FAIL(); }));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}
