/*
 * Tests the user dialog helpers against ScriptedDialogs. It records each box shown (kind, caption,
 * text, preselected answer) and hands out answers queued in advance. It throws UnexpectedDialog
 * for a question that has no fitting answer queued. ScopedUserDialogs installs the scripted
 * dialogs for the life of each fixture. The last test installs none: InfoBox still passes, while
 * questions throw std::logic_error.
 */
#include "common/scripted_dialogs.h"
#include "common/silent_abort.h"
#include "common/user_dialogs.h"

#include <gtest/gtest.h>

namespace tervona {
namespace {

using Kind = ScriptedDialogs::Kind;

class UserDialogsTest : public testing::Test {
protected:
    // Declared before use_ so the installed dialogs are uninstalled before they are destroyed.
    ScriptedDialogs dialogs_;
    ScopedUserDialogs use_{dialogs_};
};

TEST_F(UserDialogsTest, InfoBoxIsCaptionedWithTheApplicationTitle)
{
    // The first box uses the title already set, and the caption is the title followed by " -
    // Bilgi". The title is then set back to that first value so tests run later see the same
    // caption.
    InfoBox(QStringLiteral("Kayıt bulunamadı"));
    setApplicationTitle(QStringLiteral("Deneme"));
    InfoBox(QStringLiteral("ikinci"));
    setApplicationTitle(QStringLiteral("Kavrelon Tervona"));

    ASSERT_EQ(dialogs_.shown().size(), 2);
    EXPECT_EQ(dialogs_.shown()[0].kind, Kind::Information);
    EXPECT_EQ(dialogs_.shown()[0].caption, QStringLiteral("Kavrelon Tervona - Bilgi"));
    EXPECT_EQ(dialogs_.shown()[0].text, QStringLiteral("Kayıt bulunamadı"));
    EXPECT_EQ(dialogs_.shown()[1].caption, QStringLiteral("Deneme - Bilgi"));
}

TEST_F(UserDialogsTest, AbortWithInfoShowsTheBoxThenAbortsSilently)
{
    // With a false condition nothing is shown and nothing is thrown.
    EXPECT_NO_THROW(AbortWithInfo(false, QStringLiteral("gösterilmez")));
    EXPECT_TRUE(dialogs_.shown().isEmpty());

    bool takenForAnError = false;
    bool aborted = false;
    // If SilentAbort derived from std::exception, the inner catch would take it and
    // takenForAnError would be set. The nesting proves that general error handlers do not treat
    // the abort as an error.
    try {
        try {
            AbortWithInfo(true, QStringLiteral("Adı boş olamaz"));
        } catch (const std::exception&) {
            takenForAnError = true;
        }
    } catch (const SilentAbort&) {
        aborted = true;
    }
    EXPECT_TRUE(aborted);
    EXPECT_FALSE(takenForAnError);
    EXPECT_EQ(dialogs_.texts(), QStringList{QStringLiteral("Adı boş olamaz")});
}

TEST_F(UserDialogsTest, AskYesNoPreselectsNoOnlyFor256)
{
    const struct {
        int extra;
        DialogAnswer answer;
        DialogAnswer preselected;
    } cases[] = {
        {0, DialogAnswer::Yes, DialogAnswer::Yes},
        {256, DialogAnswer::Yes, DialogAnswer::No},
        {256, DialogAnswer::No, DialogAnswer::No},
        {0, DialogAnswer::No, DialogAnswer::Yes},
    };
    // Whatever was preselected, the queued answer is returned. The caption is always "Soru", not
    // the application title.
    for (const auto& c : cases) {
        dialogs_.clear();
        dialogs_.answer(c.answer);
        EXPECT_EQ(AskYesNo(QStringLiteral("Devam?"), c.extra), c.answer);
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].kind, Kind::YesNo);
        EXPECT_EQ(dialogs_.shown()[0].caption, QStringLiteral("Soru"));
        EXPECT_EQ(dialogs_.shown()[0].preselected, c.preselected);
    }
}

TEST_F(UserDialogsTest, AskRecordAsksTheTwoRecordQuestions)
{
    dialogs_.answer(DialogAnswer::Yes);
    // Kind 1 asks the delete question with No preselected, and kind 2 asks the save question with
    // Cancel allowed. Each returns the answer as an int.
    EXPECT_EQ(AskRecord(1), int(DialogAnswer::Yes));
    dialogs_.answer(DialogAnswer::Cancel);
    EXPECT_EQ(AskRecord(2), int(DialogAnswer::Cancel));

    ASSERT_EQ(dialogs_.shown().size(), 2);
    const auto& remove = dialogs_.shown()[0];
    EXPECT_EQ(remove.kind, Kind::YesNo);
    EXPECT_EQ(remove.text, QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    EXPECT_EQ(remove.preselected, DialogAnswer::No);
    EXPECT_EQ(remove.caption, QStringLiteral("Soru"));
    const auto& save = dialogs_.shown()[1];
    EXPECT_EQ(save.kind, Kind::YesNoCancel);
    EXPECT_EQ(save.text, QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
    EXPECT_EQ(save.caption, QStringLiteral("Soru"));
}

TEST_F(UserDialogsTest, AskRecordOfAnotherKindReturnsTheKindAndShowsNothing)
{
    // Values below, between and above the two known kinds are returned unchanged without any box.
    for (int kind : {5, 0, -1, 3, 6}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(AskRecord(kind), kind);
    }
    EXPECT_TRUE(dialogs_.shown().isEmpty());
}

TEST_F(UserDialogsTest, ScriptedDialogsRefuseQuestionsTheTestDidNotExpect)
{
    EXPECT_THROW(AskYesNo(QStringLiteral("beklenmeyen")), UnexpectedDialog);
    dialogs_.answer(DialogAnswer::Cancel);
    // A queued Cancel does not fit a yes/no box, so the question is refused rather than answered.
    EXPECT_THROW(AskDeleteRecord(), UnexpectedDialog) << "a yes/no box has no Cancel";
    EXPECT_THROW(userDialogs().inputText(QStringLiteral("c"), QStringLiteral("p"), QString()), UnexpectedDialog);

    dialogs_.answerInput(QStringLiteral("51"));
    // Input answers are used in queue order; nullopt makes inputText return nullopt.
    dialogs_.answerInput(std::nullopt);
    EXPECT_FALSE(dialogs_.allAnswersUsed());
    EXPECT_EQ(userDialogs().inputText(QStringLiteral("Tervona"), QStringLiteral("Yeni Üye No yu giriniz"),
                                      QStringLiteral("101")),
              std::optional<QString>(QStringLiteral("51")));
    EXPECT_EQ(userDialogs().inputText(QStringLiteral("Tervona"), QStringLiteral("p"), QString()), std::nullopt);
    EXPECT_TRUE(dialogs_.allAnswersUsed());
    EXPECT_EQ(dialogs_.shown().back().kind, Kind::TextInput);
}

TEST(UserDialogsFallback, WithoutInstalledDialogsQuestionsFailAndInformationPasses)
{
    // Removes any installed dialogs; this test has no fixture to install one.
    setUserDialogs(nullptr);
    EXPECT_NO_THROW(InfoBox(QStringLiteral("yalnızca günlüğe")));
    EXPECT_THROW(AskYesNo(QStringLiteral("kim cevaplar?")), std::logic_error);
    EXPECT_THROW(AskRecord(2), std::logic_error);
}

} // namespace
} // namespace tervona
