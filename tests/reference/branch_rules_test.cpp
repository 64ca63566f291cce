/*
 * Checks the rules the reference module sets on the branch dataset Sube_Ds. On post, required
 * fields and the code's characters are checked, and a new branch gets a key and a counter
 * generator of its own. Delete asks first, refuses while members use the branch, and drops the
 * counter. ChangeBranchCounter moves the counter to a typed number. The fixture points the
 * module's hooks at plain fields, so a test decides whether the branch card is open or an import
 * runs, and it records what showBranchCounter was told. Dialog answers are scripted on the session
 * before the call that asks.
 */
#include "admin_session.h"

#include "common/silent_abort.h"
#include "data/fb/fb_error.h"
#include "reference/branch_rules.h"
#include "reference/reference_module.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

class BranchRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the branch card K_SubeF can count as open, and only while cardOpen is set.
        hooks.isFormOpen = [this](const QString& name) { return name == "K_SubeF" && cardOpen; };
        hooks.importRunning = [this] { return importing; };
        // Records whether the code field may be typed in and which counter text is shown.
        hooks.showBranchCounter = [this](bool inserting, const QString& last) {
            codeFieldEnabled = inserting;
            shownCounter = last;
        };
        // The dataset must be open before addBranch can insert.
        s.genel.Sube_Ds.open();
    }

    void addBranch(const QString& code, const QString& name = "ANKARA", const QString& special = "AN")
    {
        DataSet& ds = s.genel.Sube_Ds;
        ds.insert();
        ds.setValue("SUBEKODU", code);
        ds.setValue("SUBEADI", name);
        ds.setValue("SUBEOZELKODU", special);
        ds.post();
    }

    int generatorCount(const QString& name)
    {
        // Generators are looked up by exact name in the Firebird system table; a count of 1 means
        // the generator exists.
        return s.scalar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '" + name + "'").toInt();
    }

    // s is declared first, so it is built before reference, which takes s.genel. hooks refers into
    // reference, so it has to come after it.
    AdminSession s;
    ReferenceModule reference{s.genel};
    ReferenceHooks& hooks = reference.hooks;
    bool cardOpen = true;
    bool importing = false;
    bool codeFieldEnabled = false;
    QString shownCounter;
};

} // namespace

// Each case fails at its first broken rule. The second case has a blank name of two spaces and an
// empty special code, yet it reports the name: the name check comes before the special code, and
// blanks count as missing. Codes with a hyphen or a Turkish İ are refused.
TEST_F(BranchRulesTest, RequiredFieldsAreCheckedInOrder)
{
    struct Case {
        const char* code;
        const char* name;
        const char* special;
        const char* message;
    } cases[] = {
        {"", "ANKARA", "AN", "Şube kodunu girmediniz"},
        {"ANK", "  ", "", "Şube adını girmediniz"},
        {"ANK", "ANKARA", "", "Şube özel kodunu girmediniz"},
        {"ANK-1", "ANKARA", "AN", "Şube kodu yalnızca harf (A-Z), rakam ve \"_\" içerebilir; "
                                  "Türkçe harf, boşluk ve işaret kullanılamaz."},
        {"İST", "İSTANBUL", "IS", "Şube kodu yalnızca harf (A-Z), rakam ve \"_\" içerebilir; "
                                  "Türkçe harf, boşluk ve işaret kullanılamaz."},
    };
    for (const Case& c : cases) {
        // The message is shown, then SilentAbort is thrown, and the row stays in Insert.
        EXPECT_THROW(addBranch(c.code, c.name, c.special), SilentAbort) << c.message;
        EXPECT_EQ(s.dialogs.texts().last(), QString(c.message));
        EXPECT_EQ(s.genel.Sube_Ds.state(), DataSetState::Insert) << "the row stays for correcting";
        s.genel.Sube_Ds.cancel();
    }
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM SUBE").toInt(), 0);
}

TEST_F(BranchRulesTest, ANewBranchGetsAKeyAndItsOwnCounter)
{
    // "ank" is typed in lower case, but the counter is SUBE_ANK_GEN. The first branch gets key 1,
    // and its new counter shows 0.
    addBranch("ank");
    EXPECT_EQ(s.genel.Sube_Ds.value("BLSUBEKODU").toInt(), 1);
    EXPECT_EQ(generatorCount("SUBE_ANK_GEN"), 1);
    EXPECT_EQ(shownCounter, "0");
    // After the post the code field is locked; a new insert unlocks it.
    EXPECT_FALSE(codeFieldEnabled);
    s.genel.Sube_Ds.insert();
    EXPECT_TRUE(codeFieldEnabled) << "the code may be typed only for a new row";
    s.genel.Sube_Ds.cancel();

    importing = true;
    // While an import runs, an empty name and special code are accepted.
    addBranch("IZM", "", "");  // the import brings rows without these
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM SUBE").toInt(), 2);
}

TEST_F(BranchRulesTest, ADuplicateCodeIsRefusedByTheDatabaseAndTheRowStays)
{
    addBranch("ANK");
    try {
        // The database refuses the duplicate code with a unique-key error on SUBE. The row stays
        // in Insert, and the first branch's generator is not touched.
        addBranch("ANK", "ANKARA 2", "A2");
        FAIL() << "a second branch with the same code was saved";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.facts().kind, DbErrorKind::UniqueKey);
        EXPECT_EQ(e.facts().table, "SUBE");
    }
    EXPECT_EQ(s.genel.Sube_Ds.state(), DataSetState::Insert);
    s.genel.Sube_Ds.cancel();
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM SUBE").toInt(), 1);
    EXPECT_EQ(generatorCount("SUBE_ANK_GEN"), 1) << "the first branch keeps its counter";
}

TEST_F(BranchRulesTest, DeleteAsksGuardsMembersAndDropsTheCounter)
{
    addBranch("ANK");
    s.exec("INSERT INTO UYE (BLUYEKODU, SUBEKODU) VALUES (1, 'ANK')");
    // Answering No ends the delete. Yes gets past the question, but the existing member still
    // stops it, and the counter survives.
    s.dialogs.answer(DialogAnswer::No);
    EXPECT_THROW(s.genel.Sube_Ds.remove(), SilentAbort);
    s.dialogs.answer(DialogAnswer::Yes);
    EXPECT_THROW(s.genel.Sube_Ds.remove(), SilentAbort);
    EXPECT_EQ(s.dialogs.texts().last(), "Bu şubeye ait üye kayıtları var.\r\nöncelikleri onları siliniz.");
    EXPECT_EQ(generatorCount("SUBE_ANK_GEN"), 1);

    s.exec("DELETE FROM UYE");
    s.dialogs.answer(DialogAnswer::Yes);
    // With no members left, the delete goes through and drops the generator, so a branch made
    // again with the same code starts at 0.
    s.genel.Sube_Ds.remove();
    EXPECT_EQ(generatorCount("SUBE_ANK_GEN"), 0);
    addBranch("ANK");
    EXPECT_EQ(BranchCounterText(s.genel, "ANK"), "0") << "a branch made again starts afresh";
}

TEST_F(BranchRulesTest, TheCounterMovesByTheDifferenceToTheNumberTyped)
{
    addBranch("ANK");
    struct Case {
        std::optional<QString> typed;
        const char* shown;
        std::optional<QString> result;
    } cases[] = {
        {"120", "0", "120"}, {"150", "120", "150"}, {"150", "150", "150"}, {"90", "150", "90"},
        {"abc", "90", std::nullopt}, {std::nullopt, "90", std::nullopt},
    };
    for (const Case& c : cases) {
        s.dialogs.answerInput(c.typed);
        const std::optional<QString> got = ChangeBranchCounter(s.genel, c.shown);
        EXPECT_EQ(got.value_or("(none)"), c.result.value_or("(none)")) << c.typed.value_or("(cancel)").toStdString();
    }
    EXPECT_TRUE(s.dialogs.texts().contains("Yanlış değer girdiniz"));
    EXPECT_EQ(BranchCounterText(s.genel, "ANK"), "90");

    // another workstation gives out two numbers while the question is open
    s.genel.NewKodu(2, "SUBE_ANK_GEN");
    s.dialogs.answerInput(QString("100"));
    EXPECT_EQ(ChangeBranchCounter(s.genel, "90").value_or("(none)"), "100");

    // While a branch row is being inserted, the counter cannot be changed.
    s.genel.Sube_Ds.insert();
    EXPECT_EQ(ChangeBranchCounter(s.genel, "90"), std::nullopt);
    EXPECT_EQ(s.dialogs.texts().last(), "Öncelikle Şube kaydını tamamlayınız...");
    s.genel.Sube_Ds.cancel();
}
