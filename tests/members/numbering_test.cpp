// Bulk head-office numbering on a real database (the embedded engine): the
// filter's statement, the order of the numbers, the branch a user may
// number, and what happens to rows numbered meanwhile, held by another
// workstation, or failing in the middle of a run.
#include "admin_session.h"

#include "data/fb/fb_error.h"

#include "members/numbering_list.h"
#include "members/numbering_module.h"
#include "reference/reference_module.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// The statement is a fixed head that lists members with a positive key and no UYENO. One AND line
// follows for each filled field, then ORDER BY, then DESC when reverse is set. A branch scope
// replaces SUBEKODU with its own code and drops SUBEADI. Text is upper-cased and quotes are
// doubled, and dates use d.Mon.yyyy. The sort indexes shown are 0 SUBEKODU, 1 ADI, 2 SOYADI and 7
// SUBEUYENO, and an unknown index falls back to SUBEKODU.
TEST(NumberingFilterTest, StatementsForTheFormAndTheUser)
{
    // In admin the flag is set and there is no code; in branch the flag is clear and the code is
    // lowercase "ank". The cases show that this code comes out upper-cased in the statement.
    const NumberingScope admin{true, {}};
    const NumberingScope branch{false, QStringLiteral("ank")};
    struct Case {
        const char* what;
        NumberingScope scope;
        FilterValues values;
        int sort;
        bool reverse;
        QStringList expected;
    };
    const QString head = "SELECT * FROM UYE\nWHERE BLUYEKODU>0 AND UYENO IS NULL\n";
    const Case cases[] = {
        {"nothing filled", admin, {}, 0, false, QStringList{"ORDER BY SUBEKODU"}},
        {"branch name and code", admin, {{"SUBEADI", "izmir"}, {"SUBEKODU", "izm"}}, 0, false,
         {" AND UPPER(SUBEADI) LIKE('İZMİR%')", " AND UPPER(SUBEKODU)='IZM'", "ORDER BY SUBEKODU"}},
        {"a branch user's form cannot widen the list", branch, {{"SUBEADI", "İST"}, {"SUBEKODU", "IST"}}, 1, false,
         {" AND UPPER(SUBEKODU)='ANK'", "ORDER BY ADI"}},
        {"date bounds in the filter's date form", admin,
         {{"UYEOLUSTARIHI_BAS", QDate(2020, 3, 5)}, {"ISTIFATARIHI_SON", QDate(2024, 12, 31)}}, 7, true,
         {" AND UYEOLUSTARIHI>='5.Mar.2020'", " AND ISTIFATARIHI<='31.Dec.2024'", "ORDER BY SUBEUYENO", " DESC"}},
        {"a quote in the name is text", admin, {{"SUBEADI", "O'X"}}, 2, false,
         {" AND UPPER(SUBEADI) LIKE('O''X%')", "ORDER BY SOYADI"}},
        {"an unknown order is the default", admin, {}, 42, false, {"ORDER BY SUBEKODU"}},
    };
    for (const Case& c : cases) {
        const QStringList lines = NumberingFilterStatement(c.values, c.scope, c.sort, c.reverse);
        EXPECT_EQ(lines.join('\n'), head + c.expected.join('\n')) << c.what;
    }
    // A cleared filter is empty for admin, and for a branch scope it holds the code exactly as
    // given.
    EXPECT_TRUE(ClearedNumberingFilter(admin).isEmpty());
    EXPECT_EQ(ClearedNumberingFilter(branch).value("SUBEKODU").toString(), "ank");
    EXPECT_EQ(NumberingSortEntries().size(), 8u);
}

// The first seven grid fields are fixed, and the last four are keys and special codes.
// removeDuplicates returns how many entries it dropped, so 0 means every field appears once.
TEST(NumberingFilterTest, GridColumns)
{
    QStringList fields;
    for (const ListColumnDef& c : NumberingColumns())
        fields << c.field;
    EXPECT_EQ(fields.mid(0, 7), (QStringList{"UYENO", "SUBEKODU", "SUBEUYENO", "SUBEADI", "ADI", "SOYADI", "KURUMADI"}));
    for (const char* gone : {"KURUMHIZMETKOLU_C", "YASANO", "ISADRES", "NAKILTARIHI", "SENDIKAADI_C"})
        EXPECT_FALSE(fields.contains(gone)) << gone;
    EXPECT_EQ(fields.mid(fields.size() - 4),
              (QStringList{"BLUYEKODU", "BLSUBEKODU", "OZELKOD1", "OZELKOD2"}));
    EXPECT_EQ(fields.removeDuplicates(), 0);
}

class NumberingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')");
        // With the generator at 100, the first number drawn is 101. Member 5 already has UYENO 7,
        // so only the other five members, resigned ones included, can be numbered.
        s.exec("SET GENERATOR UYENO_GEN TO 100");
        // key, branch, branch number, status, head-office number
        const struct {
            int key;
            const char* branch;
            const char* branchNo;
            const char* status;
            const char* number;
        } members[] = {
            {1, "ANK", "A9", "AKTİF", "NULL"},   {2, "ANK", "A10", "İSTİFA", "NULL"}, {3, "ANK", "A2", "AKTİF", "NULL"},
            {4, "IST", "I1", "AKTİF", "NULL"},   {5, "ANK", "A1", "AKTİF", "7"},     {6, "IST", "I2", "İSTİFA", "NULL"},
        };
        // The number goes into the SQL unquoted, so the text "NULL" stores NULL and "7" stores 7.
        for (const auto& m : members)
            s.exec(QString("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, SUBEUYENO, UYEDURUMU, UYENO) "
                           "VALUES (%1, 'ÜYE%1', 'DEMİR', '%2', '%3', '%4', '%5', %6)")
                       .arg(m.key)
                       .arg(m.branch)
                       .arg(QString(m.branch) == "ANK" ? "ANKARA" : "İSTANBUL")
                       .arg(m.branchNo)
                       .arg(QString::fromUtf8(m.status))
                       .arg(m.number));
        administrator();
    }

    static void administrator()
    {
        // Another user who is also head office and authorised is still held to their own branch.
        // The administrator differs from them only in login name and in having no branch code.
        session().LoginUserName = "Yetkili";
        session().HeadOfficeUser = true;
        session().AuthorisedUser = true;
        session().UserBranchCode.clear();
    }
    void otherUser(const QString& code, bool headOffice)
    {
        session().LoginUserName = "AYSE";
        session().HeadOfficeUser = headOffice;
        session().AuthorisedUser = true;
        session().UserBranchCode = code;
        // Sube_Q is reopened on the user's own branch row only.
        DataSet& own = s.genel.Sube_Q;
        own.close();
        own.setSelectSql("SELECT BLSUBEKODU,SUBEADI,SUBEKODU, SUBEOZELKODU FROM SUBE WHERE SUBEKODU='" + code + "'");
        own.open();
    }

    // Filters as the window does and answers the question with Yes.
    NumberingOutcome numberAll(const FilterValues& values = {}, int sort = 0, bool reverse = false)
    {
        // The list is filtered, earlier texts are cleared and Yes is queued for the confirmation
        // question, and then every listed row is numbered.
        list.open(values, sort, reverse);
        s.dialogs.clear();
        s.dialogs.answer(DialogAnswer::Yes);
        return module.numberListed(list.query(), list.countRows());
    }

    // Returns "key:number" pairs in key order, with "-" for NULL, read in a fresh transaction. The
    // cursor is released before the commit.
    QString numbers()
    {
        QStringList out;
        fb::Transaction t(s.genel.Tervona_DB);
        fb::Statement st(s.genel.Tervona_DB, t);
        st.prepare("SELECT BLUYEKODU, UYENO FROM UYE ORDER BY BLUYEKODU");
        auto c = st.openCursor();
        while (c->fetch())
            out << QString("%1:%2").arg(c->value(0).toInt()).arg(c->value(1).isNull() ? "-" : c->value(1).toString());
        c.reset();
        t.commit();
        return out.join(' ');
    }
    QStringList listedKeys()
    {
        QStringList keys;
        DataSet& q = list.query();
        // fetchAll loads every row, so fetchedCount covers the whole list and not only the first
        // batch.
        q.fetchAll();
        for (int r = 0; r < q.fetchedCount(); ++r)
            keys << QString::number(q.valueAt(r, q.fieldIndex("BLUYEKODU")).toInt());
        return keys;
    }
    // GEN_ID with step 0 reads the current value without drawing a number.
    int generator() { return s.scalar("SELECT GEN_ID(UYENO_GEN, 0) FROM RDB$DATABASE").toInt(); }

    AdminSession s;
    NumberingList list{s.genel};
    NumberingModule module{s.genel};
};

TEST_F(NumberingTest, NumbersFollowTheListOrderResignedMembersIncluded)
{
    // "Şube Üye Numarası" sorts the text: A10 before A2 before A9.
    const NumberingOutcome outcome = numberAll({}, 7, false);
    EXPECT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.numbered, 5);
    EXPECT_EQ(outcome.skipped, 0);
    // In text order the rows are A10 (member 2), A2 (member 3), A9 (member 1), I1 (member 4) and
    // I2 (member 6), and they get 101 to 105. Member 5 keeps 7.
    EXPECT_EQ(numbers(), "1:103 2:101 3:102 4:104 5:7 6:105");
    EXPECT_EQ(s.dialogs.texts(), (QStringList{numbering_texts::kQuestion, numbering_texts::kDone}));
    // the rows stay listed with their numbers
    DataSet& q = list.query();
    // The numbered rows stay in the list with their new UYENO, so the first row is member 2 with
    // 101.
    q.first();
    EXPECT_EQ(q.value("UYENO").toInt(), 101);
    EXPECT_EQ(q.value("BLUYEKODU").toInt(), 2);

    // Filtering again lists none of them.
    list.open({}, 0, false);
    // Every candidate now has a UYENO, so the UYENO IS NULL head lists nothing.
    EXPECT_TRUE(list.query().isEmpty());
}

TEST_F(NumberingTest, ReversedOrderAndADateBound)
{
    // Only members 1, 3 and 4 get a creation date on or after the bound.
    s.exec("UPDATE UYE SET UYEOLUSTARIHI = '2021-01-01' WHERE BLUYEKODU IN (1, 3, 4)");
    numberAll({{"UYEOLUSTARIHI_BAS", QDate(2020, 6, 1)}}, 0, true);
    // IST first, then ANK; within a branch the server's order.
    EXPECT_EQ(generator(), 103);
    // In descending SUBEKODU order, IST member 4 takes 101 and members 1 and 3 take 102 and 103.
    // Members 2 and 6 stay NULL.
    EXPECT_EQ(s.scalar("SELECT UYENO FROM UYE WHERE BLUYEKODU = 4").toInt(), 101);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO IS NULL").toInt(), 2);
}

TEST_F(NumberingTest, AUserOtherThanTheAdministratorNumbersOnlyTheOwnBranch)
{
    // In both cases the ANK filter is replaced by the user's IST code, so only IST members 4 and 6
    // are listed.
    for (bool headOffice : {false, true}) {
        SCOPED_TRACE(headOffice ? "head-office user" : "branch user");
        otherUser("IST", headOffice);
        EXPECT_EQ(list.clearedFilter().value("SUBEKODU").toString(), "IST");
        list.open({{"SUBEKODU", "ANK"}}, 0, false);
        EXPECT_EQ(listedKeys(), (QStringList{"4", "6"}));
    }
    numberAll({{"SUBEKODU", "ANK"}});
    // Only the IST members get numbers, 101 and 102.
    EXPECT_EQ(numbers(), "1:- 2:- 3:- 4:101 5:7 6:102");
}

// The first run uses 101 to 105. A second run on the same list finds every row already numbered:
// all 5 are skipped and nothing is drawn, and the done text reports the skipped count.
TEST_F(NumberingTest, ASecondPressNumbersNobodyAgain)
{
    numberAll({}, 0, false);
    const QString first = numbers();
    s.dialogs.clear();
    s.dialogs.answer(DialogAnswer::Yes);
    const NumberingOutcome again = module.numberListed(list.query(), 5);
    EXPECT_EQ(again.numbered, 0);
    EXPECT_EQ(again.skipped, 5);
    EXPECT_EQ(numbers(), first);
    EXPECT_EQ(generator(), 105) << "no number is drawn for a row that has one";
    EXPECT_EQ(s.dialogs.texts().last(), numbering_texts::kDone + "\nÜye numarası zaten verilmiş 5 kayıt atlandı.");
}

// Member 3 is numbered through another attachment after the list is read, and it takes 101. The
// run skips it and gives 102 to 105 to the others in list order, leaving no gap. The list then
// shows 101 for member 3.
TEST_F(NumberingTest, ARowNumberedElsewhereMeanwhileKeepsItsNumberAndIsCounted)
{
    list.open({}, 7, false);  // A10, A2, A9, I1, I2
    // Another workstation numbers member 3 after the list was read.
    auto other = std::unique_ptr<fb::Connection>(new fb::Connection);
    other->setDatabaseName(s.genel.Tervona_DB.databaseName());
    other->setParams(s.genel.Tervona_DB.params());
    other->open();
    {
        fb::Transaction t(*other);
        fb::Statement::run(*other, t, "UPDATE UYE SET UYENO = GEN_ID(UYENO_GEN, 1) WHERE BLUYEKODU = 3");
        t.commit();
    }
    s.dialogs.answer(DialogAnswer::Yes);
    const NumberingOutcome outcome = module.numberListed(list.query(), list.countRows());
    EXPECT_EQ(outcome.numbered, 4);
    EXPECT_EQ(outcome.skipped, 1);
    EXPECT_EQ(numbers(), "1:103 2:102 3:101 4:104 5:7 6:105") << "no gap for the skipped row";
    EXPECT_EQ(s.dialogs.texts().last(), numbering_texts::kDone + "\nÜye numarası zaten verilmiş 1 kayıt atlandı.");
    // the list shows the number member 3 got elsewhere
    ASSERT_TRUE(list.query().locate("BLUYEKODU", 3));
    EXPECT_EQ(list.query().value("UYENO").toInt(), 101);
    other->close();
}

// Member 2 is held by an uncommitted UPDATE in another attachment. The run skips it instead of
// failing, and it stays unnumbered until a later run after the rollback.
TEST_F(NumberingTest, ARowHeldByAnotherWorkstationIsSkippedNotFailed)
{
    list.open({}, 0, false);
    auto other = std::unique_ptr<fb::Connection>(new fb::Connection);
    other->setDatabaseName(s.genel.Tervona_DB.databaseName());
    other->setParams(s.genel.Tervona_DB.params());
    other->open();
    fb::Transaction held(*other);
    fb::Statement::run(*other, held, "UPDATE UYE SET EVTEL = '1' WHERE BLUYEKODU = 2");
    s.dialogs.answer(DialogAnswer::Yes);
    const NumberingOutcome outcome = module.numberListed(list.query(), list.countRows());
    EXPECT_EQ(outcome.numbered, 4);
    EXPECT_EQ(outcome.skipped, 1);
    held.rollback();
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO IS NULL").toInt(), 1);
    // filtering again finds it, and a new run numbers it
    numberAll();
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO IS NULL").toInt(), 0);
    other->close();
}

// The trigger rejects any number for member 3. In name order members 1 and 2 get 101 and 102
// before the FbError propagates, and members 4 and 6 are not reached.
TEST_F(NumberingTest, AnErrorInTheMiddleKeepsTheNumbersGivenBeforeIt)
{
    s.exec("CREATE EXCEPTION NO_NUMBER 'numara verilemez'");
    s.exec("CREATE TRIGGER UYE_NO_NUMBER FOR UYE BEFORE UPDATE AS BEGIN "
           "IF (NEW.BLUYEKODU = 3 AND NEW.UYENO IS NOT NULL) THEN EXCEPTION NO_NUMBER; END");
    list.open({}, 1, false);  // by name: ÜYE1, ÜYE2, ÜYE3, ÜYE4, ÜYE6
    s.dialogs.answer(DialogAnswer::Yes);
    EXPECT_THROW(module.numberListed(list.query(), 5), fb::FbError);
    EXPECT_EQ(numbers(), "1:101 2:102 3:- 4:- 5:7 6:-");
    // what was given is committed: another attachment sees it
    s.genel.Tervona_Tr.rollbackRetaining();
    EXPECT_EQ(numbers(), "1:101 2:102 3:- 4:- 5:7 6:-");
}

// The progress hook records each (done, total) pair. stopRequested becomes true after the second
// report, so the run ends with two rows numbered, 101 and 102, and shows the stopped text with the
// count.
TEST_F(NumberingTest, StoppingEndsAfterTheCurrentRowWithEverythingCommitted)
{
    list.open({}, 0, false);
    QList<std::pair<int, int>> seen;
    module.hooks.progress = [&](int done, int total) { seen.append({done, total}); };
    module.hooks.stopRequested = [&] { return seen.size() == 2; };
    s.dialogs.answer(DialogAnswer::Yes);
    const NumberingOutcome outcome = module.numberListed(list.query(), list.countRows());
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.numbered, 2);
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{1, 5}, {2, 5}}));
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO BETWEEN 101 AND 102").toInt(), 2);
    EXPECT_EQ(s.dialogs.texts().last(), numbering_texts::kStopped + "\n2 kayda üye numarası verildi.");
}

// Two lists yield no rows: one from a query that was never opened and one from a filter that
// matches nothing. Each returns ran false with the nothing-listed text. Answering No also returns
// ran false, with the generator and the five NULLs unchanged.
TEST_F(NumberingTest, NothingListedOrNoMeansNothingChanges)
{
    EXPECT_FALSE(module.numberListed(list.query(), 0).ran);
    list.open({{"SUBEKODU", "YOK"}}, 0, false);
    EXPECT_FALSE(module.numberListed(list.query(), 0).ran);
    EXPECT_EQ(s.dialogs.texts(), (QStringList{numbering_texts::kNothingListed, numbering_texts::kNothingListed}));
    list.open({}, 0, false);
    s.dialogs.answer(DialogAnswer::No);
    EXPECT_FALSE(module.numberListed(list.query(), 5).ran);
    EXPECT_EQ(generator(), 100);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO IS NULL").toInt(), 5);
}

TEST_F(NumberingTest, ADryRunCountsAndWritesNothing)
{
    list.open({}, 0, false);
    // Passing true as the third argument counts the five rows it would number but draws nothing
    // and writes nothing. No dialog answer is queued for it.
    const NumberingOutcome outcome = module.run(list.query(), 5, true);
    EXPECT_EQ(outcome.numbered, 5);
    EXPECT_EQ(generator(), 100);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO IS NULL").toInt(), 5);
}

} // namespace
