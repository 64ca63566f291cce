// Moving the member-number and decision-number counters, on a real database.
#include "settings_fixture.h"

#include "shell/settings/counter_change.h"

using namespace tervona;
using namespace tervona::settings;
using tervona::test::SettingsDatabase;

namespace {
// Both counters go through the same steps in the first test.
const QString kCounters[] = {kMemberNumberCounter, kDecisionNumberCounter};
}

TEST_F(SettingsDatabase, CounterSetToTheNumberShownAtOpeningGivesTheNextOneAfterIt)
{
    for (const QString& counter : kCounters) {
        SCOPED_TRACE(counter.toStdString());
        dialogs.clear();
        // NewKodu moves the counter by the given step and returns the new value; a step of 0 only
        // reads it. NextCounterNumber is one past the current value, here 8.
        genel.NewKodu(7, counter);
        const int shown = NextCounterNumber(genel, counter);
        ASSERT_EQ(shown, 8);

        // The answer is the same number that was shown, so the counter lands on 8 and the next
        // NewKodu(1) hands out 9.
        dialogs.answerInput(QString::number(shown));
        // The third argument is the number shown when the window opened. The fourth is the
        // question's caption, which the checks below find in the recorded dialog.
        EXPECT_EQ(ChangeCounter(genel, counter, QString::number(shown), "Kavrelon Tervona 5"), shown);
        ASSERT_EQ(dialogs.shown().size(), 1);
        const ScriptedDialogs::Shown& asked = dialogs.shown().first();
        EXPECT_EQ(asked.kind, ScriptedDialogs::Kind::TextInput);
        EXPECT_EQ(asked.caption, QStringLiteral("Kavrelon Tervona 5"));
        EXPECT_EQ(asked.text, QStringLiteral("Yeni Üye No yu giriniz"));
        EXPECT_EQ(asked.initial, QStringLiteral("8"));
        EXPECT_EQ(genel.NewKodu(1, counter), 9) << "the next record gets the number after the one set";
    }
}

TEST_F(SettingsDatabase, CounterMovedBackHandsTheNumbersOutAgain)
{
    genel.NewKodu(100, kMemberNumberCounter);
    dialogs.answerInput(QStringLiteral("50"));
    // The counter stood at 100 and the answer is 50. It is set to 50 even though that is below the
    // shown 101, so 51 and 52 are handed out again.
    EXPECT_EQ(ChangeCounter(genel, kMemberNumberCounter, "101", "t"), 50);
    EXPECT_EQ(genel.NewKodu(1, kMemberNumberCounter), 51);
    EXPECT_EQ(genel.NewKodu(1, kMemberNumberCounter), 52);
    EXPECT_TRUE(dialogs.texts().size() == 1) << "only the question";
}

TEST_F(SettingsDatabase, CounterChangeMeasuresFromWhereTheCounterIsWhenAnswered)
{
    genel.NewKodu(10, kMemberNumberCounter);
    const int shown = NextCounterNumber(genel, kMemberNumberCounter);
    // another workstation registers three members while the question is open
    auto other = std::make_unique<fb::Connection>();
    other->setDatabaseName(genel.Tervona_DB.databaseName());
    other->setParams(genel.Tervona_DB.params());
    other->open();
    {
        fb::Transaction t(*other);
        // GEN_ID with step 3 advances the member-number generator on a separate connection and
        // commits. The counter is therefore 13 when the answer comes.
        fb::Statement::scalar(*other, t, "SELECT GEN_ID(UYENO_GEN, 3) FROM RDB$DATABASE");
        t.commit();
    }
    other->close();
    dialogs.answerInput(QStringLiteral("200"));
    // The change is measured from 13, not from the 10 behind the shown 11, so the counter lands
    // exactly on 200 and no number is lost or repeated.
    EXPECT_EQ(ChangeCounter(genel, kMemberNumberCounter, QString::number(shown), "t"), 200);
    EXPECT_EQ(genel.NewKodu(0, kMemberNumberCounter), 200);
}

TEST_F(SettingsDatabase, AnswerThatIsNoWholeNumberLeavesTheCounterAlone)
{
    genel.NewKodu(30, kDecisionNumberCounter);
    // Letters, an empty answer, a decimal, trailing letters, a number too large for an int, and a
    // space inside. Each is refused with the same message, and the counter stays at 30.
    for (const char* answer : {"abc", "", "12.5", "7x", "99999999999", "1 2"}) {
        SCOPED_TRACE(answer);
        dialogs.clear();
        dialogs.answerInput(QString(answer));
        EXPECT_EQ(ChangeCounter(genel, kDecisionNumberCounter, "31", "t"), std::nullopt);
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Yanlış değer girdiniz"));
        EXPECT_EQ(genel.NewKodu(0, kDecisionNumberCounter), 30);
    }
    dialogs.clear();
    // A null answer stands for the user cancelling the input box.
    dialogs.answerInput(std::nullopt);
    EXPECT_EQ(ChangeCounter(genel, kDecisionNumberCounter, "31", "t"), std::nullopt);
    EXPECT_EQ(dialogs.texts().size(), 1) << "cancelling shows nothing more";
    EXPECT_EQ(genel.NewKodu(0, kDecisionNumberCounter), 30);
}
