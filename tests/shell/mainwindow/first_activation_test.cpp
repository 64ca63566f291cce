// The first-activation and log-off sequences, step by step.
#include "shell/mainwindow/first_activation.h"

#include "common/scripted_dialogs.h"
#include "data/session_state.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Records every step the sequences take; the login's outcome, the union's
// name and the connection are what the test sets.
class Recorder {
public:
    Recorder()
    {
        // Resets the shared session so that one test's flags do not reach the next.
        session() = SessionState{};
        // Makes a callback that only appends the given step name.
        const auto record = [this](const char* step) { return [this, step] { steps << step; }; };
        s.createWaitForm = record("waitForm");
        s.showWaitForm = record("showWait");
        s.hideWaitForm = record("hideWait");
        s.repaintMainWindow = record("repaint");
        // Stands in for the login. It applies the connection, mode and user name that the test set
        // beforehand.
        s.showLogin = [this] {
            steps << "login";
            connected = loginConnects;
            session().ServerMode = serverMode;
            session().LoginUserName = userName;
        };
        s.mainDatabaseConnected = [this] { return connected; };
        s.disconnectDatabases = [this] {
            steps << "disconnect";
            connected = false;
        };
        s.showLoggedOff = record("loggedOffLabels");
        s.runRestore = record("restore");
        s.unionName = [this] { return unionName; };
        // Each call takes the next name from the queue. Once the queue is empty, the union's name
        // stays as it is.
        s.showProgramSettings = [this] {
            steps << "settings";
            if (!namesTypedInSettings.isEmpty())
                unionName = namesTypedInSettings.takeFirst();
        };
        s.backupReminder = record("backupReminder");
        s.startNotes = record("notes");
        s.changedRecordsNotice = [this] {
            // Records FirstActivation as 1 or 0 at the moment of the call, so tests can see when
            // the flag is cleared.
            steps << QString("changes(first=%1)").arg(session().FirstActivation);
        };
        s.birthdayListWanted = [this] { return birthdays; };
        s.showBirthdayList = [this] {
            steps << QString("birthdays(first=%1)").arg(session().FirstActivation);
        };
        s.selectFirstTreeNode = record("firstNode");
        s.closeMainWindow = record("close");
    }

    ShellSteps s;
    QStringList steps;
    bool loginConnects = true;
    bool serverMode = true;
    QString userName = "Yetkili";
    bool connected = false;
    QString unionName = "TEST SENDİKASI";
    QStringList namesTypedInSettings;
    bool birthdays = false;
};

QStringList afterLogin(const QStringList& steps)
{
    // Takes the steps after the first "login". With no login, indexOf gives -1, so mid(0) returns
    // every step.
    return steps.mid(steps.indexOf("login") + 1);
}

} // namespace

TEST(FirstActivation, RunsEveryStepInOrderOnce)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.birthdays = true;
    FirstActivationSequence sequence(r.s);
    EXPECT_TRUE(sequence.run(ParseStartArguments({})));
    // The changed-records notice still sees FirstActivation set, but the birthday list that
    // follows sees it cleared.
    EXPECT_EQ(r.steps, QStringList({"waitForm", "login", "backupReminder", "notes", "changes(first=1)",
                                    "birthdays(first=0)"}));
    EXPECT_FALSE(session().FirstActivation);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    r.steps.clear();
    // A second run returns false and takes no step.
    EXPECT_FALSE(sequence.run(ParseStartArguments({}))) << "activating again does nothing";
    EXPECT_TRUE(r.steps.isEmpty());
}

TEST(FirstActivation, WhoLoggedInDecidesTheReminderAndNotices)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.serverMode = false;
    r.userName = "ALI";
    // A non-server user gets no backup reminder, and birthdays is false, so there is no birthday
    // list.
    FirstActivationSequence(r.s).run(ParseStartArguments({}));
    EXPECT_EQ(afterLogin(r.steps), QStringList({"notes", "changes(first=1)"}))
        << "no backup reminder for a user, no birthday list when not wanted";
}

TEST(FirstActivation, NoConnectionAfterTheLoginEndsTheProgram)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.loginConnects = false;
    FirstActivationSequence(r.s).run(ParseStartArguments({}));
    // When the login leaves no connection, the only step after it is closing.
    EXPECT_EQ(afterLogin(r.steps), QStringList({"close"}));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "no first-run question without a connection";
}

TEST(FirstActivation, FirstRunSettingsAskUntilTheUnionHasAName)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.unionName = "";
    // The first name is only blanks, so it counts as empty and the question is asked a second
    // time.
    r.namesTypedInSettings = {"  ", "ÖRNEK SENDİKA"};  // blanks count as empty
    dialogs.answer(DialogAnswer::Yes);
    dialogs.answer(DialogAnswer::Yes);
    FirstActivationSequence(r.s).run(ParseStartArguments({}));
    EXPECT_EQ(afterLogin(r.steps), QStringList({"settings", "settings", "backupReminder", "notes", "changes(first=1)"}));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, "Programı kullanmaya başlamadan önce bazı ayarları yapmalısınız");
    EXPECT_EQ(dialogs.shown()[0].caption, "Soru");
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST(FirstActivation, RefusingTheFirstRunSettingsEndsTheProgramAtOnce)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.unionName = "";
    dialogs.answer(DialogAnswer::Yes);
    // Yes, then No: settings open once, then the program closes and FirstActivation stays set.
    dialogs.answer(DialogAnswer::No);
    FirstActivationSequence(r.s).run(ParseStartArguments({}));
    EXPECT_EQ(afterLogin(r.steps), QStringList({"settings", "close"}));
    EXPECT_TRUE(session().FirstActivation);
}

TEST(FirstActivation, FirstRunSettingsOnlyInServerMode)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.unionName = "";
    // In client mode an empty union name does not trigger the settings question.
    r.serverMode = false;
    FirstActivationSequence(r.s).run(ParseStartArguments({}));
    EXPECT_EQ(afterLogin(r.steps), QStringList({"backupReminder", "notes", "changes(first=1)"}));
}

TEST(FirstActivation, RestoreModeRestoresInServerModeThenEnds)
{
    // Per these cases, -g and -G both set restore mode, even after --program-folder /x, but not
    // after -sp. In client mode restore mode is set, yet only closing follows.
    struct Case {
        QStringList arguments;
        bool serverMode;
        bool restoreMode;
        QStringList expected;
    } cases[] = {
        {{"-g"}, true, true, {"restore", "close"}},
        {{"-G", "-sp"}, true, true, {"restore", "close"}},
        {{"-g"}, false, true, {"close"}},
        {{"-sp", "-g"}, true, false, {"backupReminder", "notes", "changes(first=1)"}},
        {{"--program-folder", "/x", "-g"}, true, true, {"restore", "close"}},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        ScopedUserDialogs use(dialogs);
        Recorder r;
        r.serverMode = c.serverMode;
        FirstActivationSequence(r.s).run(ParseStartArguments(c.arguments));
        EXPECT_EQ(afterLogin(r.steps), c.expected) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(session().RestoreMode, c.restoreMode);
    }
}

TEST(FirstActivation, AnActivationDuringTheLoginDoesNotStartItAgain)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    // Filled in after construction, so the login callback can run the same sequence from inside
    // itself.
    FirstActivationSequence* running = nullptr;
    int nestedRuns = 0;
    r.s.showLogin = [&] {
        r.steps << "login";
        r.connected = true;
        session().ServerMode = true;
        session().LoginUserName = "Yetkili";
        // The nested run must return false, adding nothing to nestedRuns.
        nestedRuns += running->run(ParseStartArguments({})) ? 1 : 0;
    };
    FirstActivationSequence sequence(r.s);
    running = &sequence;
    EXPECT_TRUE(sequence.run(ParseStartArguments({})));
    EXPECT_EQ(nestedRuns, 0);
    EXPECT_EQ(r.steps.count("login"), 1);
}

TEST(LogOff, DisconnectsShowsTheLoginAndTheNoticeThenTheFirstNode)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    Recorder r;
    r.connected = true;
    // The flag is cleared before log-off. The notice sees first=1 during log-off, and the flag is
    // cleared again afterwards.
    session().FirstActivation = false;
    RunLogOff(r.s);
    EXPECT_EQ(r.steps, QStringList({"repaint", "showWait", "disconnect", "loggedOffLabels", "hideWait", "login",
                                    "changes(first=1)", "firstNode"}));
    EXPECT_FALSE(session().FirstActivation);

    r.steps.clear();
    // A log-off whose new login connects to nothing ends with closing and skips selecting the
    // first node.
    r.loginConnects = false;
    RunLogOff(r.s);
    EXPECT_EQ(r.steps.last(), "close") << "no login after log-off ends the program";
    EXPECT_FALSE(r.steps.contains("firstNode"));
}
