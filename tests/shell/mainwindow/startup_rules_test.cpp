// The command line, the program's own texts and the error handler's actions.
#include "shell/mainwindow/error_actions.h"
#include "shell/mainwindow/program_texts.h"
#include "shell/mainwindow/start_arguments.h"

#include "common/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tervona;

// Only the first plain argument counts. It is matched against -sp and -g without regard to case,
// and the match must be exact, so "-gg" and a -g after another argument do nothing.
// --program-folder, whether its value is separate or joined with =, sets the folder and is
// skipped, so the argument after it is still the first one.
TEST(StartArguments, OnlyTheFirstArgumentCountsLowerCased)
{
    struct Case {
        QStringList arguments;
        bool noSplash;
        bool restore;
        const char* folder;
    } cases[] = {
        {{}, false, false, ""},
        {{"-sp"}, true, false, ""},
        {{"-SP"}, true, false, ""},
        {{"-Sp", "-g"}, true, false, ""},
        {{"-g"}, false, true, ""},
        {{"-G"}, false, true, ""},
        {{"-x", "-g"}, false, false, ""},
        {{"-gg"}, false, false, ""},
        {{"--program-folder", "/srv/tv", "-sp"}, true, false, "/srv/tv"},
        {{"--program-folder=/srv/tv", "-g"}, false, true, "/srv/tv"},
    };
    for (const Case& c : cases) {
        const StartArguments a = ParseStartArguments(c.arguments);
        EXPECT_EQ(a.noSplash(), c.noSplash) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(a.restoreMode(), c.restore) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(a.programFolder, c.folder);
    }
}

TEST(ProgramTexts, CaptionAboutBoxAndQuestions)
{
    EXPECT_EQ(ApplicationTitleText(), "Kavrelon Tervona");
    EXPECT_EQ(ProgramCaptionText(), "Kavrelon Tervona s5.05 (Beta-03)");
    const AboutTexts about = AboutBoxTexts();
    EXPECT_EQ(about.programName, "Tervona");
    EXPECT_EQ(about.version, "s5.05 (Beta-03)");
    EXPECT_EQ(about.caption, ProgramCaptionText());

    // The scripted dialogs answer each question in turn and record what was shown. Index 0 is the
    // first close question. Index 2 is the first toolbar question, which is shown with No
    // preselected.
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    dialogs.answer(DialogAnswer::Cancel);
    EXPECT_FALSE(ConfirmProgramClose());
    dialogs.answer(DialogAnswer::Ok);
    EXPECT_TRUE(ConfirmProgramClose());
    dialogs.answer(DialogAnswer::No);
    EXPECT_FALSE(ConfirmToolbarReset());
    dialogs.answer(DialogAnswer::Yes);
    EXPECT_TRUE(ConfirmToolbarReset());
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_EQ(dialogs.shown()[0].text, "Programı kapatmak istediğinizden emin misiniz?");
    EXPECT_EQ(dialogs.shown()[0].caption, "Soru");
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::OkCancel);
    EXPECT_EQ(dialogs.shown()[2].text, "Araç çubuğu sıfırlanacak. Devam etmek istiyor musunuz");
    EXPECT_EQ(dialogs.shown()[2].preselected, DialogAnswer::No);
}

// Each action is split into steps before and after the message, and "MESSAGE" marks where the
// message falls. In every case hiding the wait form comes first. The two connection-settings
// actions differ only in whether disconnect comes before or after the message.
TEST(ErrorActions, EachActionAroundTheMessage)
{
    struct Case {
        ErrorAction action;
        QStringList expected;
    } cases[] = {
        {ErrorAction::None, {"hideWait", "MESSAGE"}},
        {ErrorAction::ShowThenDisconnectAndOpenConnectionSettings,
         {"hideWait", "MESSAGE", "disconnect", "connectionSettings"}},
        {ErrorAction::DisconnectThenShowAndOpenConnectionSettings,
         {"hideWait", "disconnect", "MESSAGE", "connectionSettings"}},
        {ErrorAction::ShowThenDropConnectionAndCloseMainWindow, {"hideWait", "MESSAGE", "drop", "close"}},
    };
    for (const Case& c : cases) {
        QStringList steps;
        ErrorActionSteps s;
        s.hideWaitForm = [&] { steps << "hideWait"; };
        s.disconnectMainDatabase = [&] { steps << "disconnect"; };
        s.dropMainConnection = [&] { steps << "drop"; };
        s.showConnectionSettings = [&] { steps << "connectionSettings"; };
        s.closeMainWindow = [&] { steps << "close"; };
        BeforeErrorMessage(c.action, s);
        steps << "MESSAGE";
        AfterErrorMessage(c.action, s);
        EXPECT_EQ(steps, c.expected) << int(c.action);
    }
}
