/*
 * Drives DataSet over a 1000-row member table in an embedded database: lazy fetching, navigation
 * ends, the order of events, posting through the shared transaction, aborts raised in events,
 * calculated fields, value conversion, refresh and requery, lock conflicts, change listeners and
 * given statements. Each test builds its data sets on the fixture's connection and transaction. It
 * commits with commitRetaining before checking the table through db.scalar. Changes made "from
 * another workstation" go through a second attachment with its own transaction, committed before
 * the data set looks.
 */
#include "embedded_database.h"

#include "common/silent_abort.h"
#include "data/data_error.h"
#include "data/dataset.h"
#include "data/fb/fb_error.h"

#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::EmbeddedDatabase;

namespace {

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name column uses WIN1254 with Turkish collation, so Turkish letters such as Ü and İ
        // are stored as they are.
        db.exec("CREATE TABLE UYE (BLUYEKODU DOUBLE PRECISION NOT NULL PRIMARY KEY, "
                "ADI VARCHAR(25) CHARACTER SET WIN1254 COLLATE PXW_TURK, CINSIYETKODU VARCHAR(1), NOTLAR VARCHAR(200))");
        // Fills keys 1 to 1000 with names 'ÜYE n'; even keys get CINSIYETKODU 'K' and odd keys
        // 'E'.
        db.exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
                "INSERT INTO UYE (BLUYEKODU, ADI, CINSIYETKODU) VALUES (:I, 'ÜYE ' || :I, IIF(MOD(:I, 2) = 0, 'K', 'E')); "
                "I = I + 1; END END");
    }

    // Returns the data set unopened, so a test can set statements and events before open.
    std::unique_ptr<DataSet> members(const QString& sql = "SELECT * FROM UYE ORDER BY BLUYEKODU")
    {
        auto ds = std::make_unique<DataSet>(db.connection, *db.transaction, "Uye_Ds");
        ds->setSelectSql(sql);
        return ds;
    }

    // Records the events of a data set as short words, in order.
    static void record(DataSet& ds, QStringList& log)
    {
        // Each handler only appends its name to the log, so the log shows which events fired and
        // in what order.
        auto on = [&log](const char* name) { return [&log, name](DataSet&) { log << name; }; };
        ds.beforeInsert = on("beforeInsert");
        ds.onNewRecord = on("newRecord");
        ds.afterInsert = on("afterInsert");
        ds.beforeEdit = on("beforeEdit");
        ds.afterEdit = on("afterEdit");
        ds.beforePost = on("beforePost");
        ds.afterPost = on("afterPost");
        ds.beforeCancel = on("beforeCancel");
        ds.afterCancel = on("afterCancel");
        ds.beforeDelete = on("beforeDelete");
        ds.afterDelete = on("afterDelete");
        ds.beforeScroll = on("beforeScroll");
        ds.afterScroll = on("afterScroll");
        ds.beforeRefresh = on("beforeRefresh");
        ds.afterRefresh = on("afterRefresh");
    }

    EmbeddedDatabase db;
};

} // namespace

TEST_F(DataSetTest, OpeningReadsOnlyWhatIsLookedAt)
{
    auto ds = members();
    ds->open();
    // Opening fetches only the first row; each move past the fetched rows fetches one more.
    EXPECT_EQ(ds->fetchedCount(), 1);
    EXPECT_FALSE(ds->allFetched());
    for (int i = 0; i < 9; ++i)
        ds->next();
    EXPECT_EQ(ds->fetchedCount(), 10);
    EXPECT_EQ(ds->value("ADI").toString(), "ÜYE 10");
    // recordCount has to fetch every remaining row to answer, which is why allFetched turns true
    // afterwards.
    EXPECT_EQ(ds->recordCount(), 1000);
    EXPECT_TRUE(ds->allFetched());
}

TEST_F(DataSetTest, BofAndEofFollowTheMoves)
{
    // Two rows only, so both ends are reached in a single step.
    auto ds = members("SELECT * FROM UYE WHERE BLUYEKODU <= 2 ORDER BY BLUYEKODU");
    ds->open();
    EXPECT_TRUE(ds->bof());
    EXPECT_FALSE(ds->eof());
    ds->next();
    EXPECT_FALSE(ds->bof());
    EXPECT_FALSE(ds->eof());
    ds->next();  // past the last row: stays on it
    EXPECT_TRUE(ds->eof());
    EXPECT_EQ(ds->value("BLUYEKODU").toInt(), 2);
    ds->prior();
    ds->prior();
    EXPECT_TRUE(ds->bof());
    EXPECT_EQ(ds->value("BLUYEKODU").toInt(), 1);

    auto empty = members("SELECT * FROM UYE WHERE BLUYEKODU < 0");
    empty->open();
    EXPECT_TRUE(empty->bof());
    // An empty result sits at both ends at once.
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(DataSetTest, EventsFireInOrderForEveryOperation)
{
    auto ds = members("SELECT * FROM UYE WHERE BLUYEKODU <= 3 ORDER BY BLUYEKODU");
    QStringList log;
    record(*ds, log);
    ds->open();
    struct Step {
        const char* name;
        std::function<void()> run;
        QStringList events;
    } steps[] = {
        {"next", [&] { ds->next(); }, {"beforeScroll", "afterScroll"}},
        {"insert", [&] { ds->insert(); }, {"beforeInsert", "beforeScroll", "newRecord", "afterInsert", "afterScroll"}},
        {"cancel insert", [&] { ds->cancel(); }, {"beforeCancel", "beforeScroll", "afterCancel", "afterScroll"}},
        {"edit", [&] { ds->edit(); }, {"beforeEdit", "afterEdit"}},
        {"post", [&] { ds->setValue("ADI", "YENİ"); ds->post(); }, {"beforePost", "afterPost"}},
        {"delete", [&] { ds->remove(); }, {"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}},
    };
    for (const Step& s : steps) {
        log.clear();
        s.run();
        EXPECT_EQ(log, s.events) << s.name;
    }
}

TEST_F(DataSetTest, PostWritesNewAndOldValuesAndCommitsThroughTheTransaction)
{
    auto ds = members();
    ds->open();
    ds->edit();
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    // A quote in the value checks that values reach the database as parameters, not as text
    // spliced into the statement.
    ds->setValue("ADI", "O'NEİL");
    // oldValue keeps the fetched value while the record is being edited.
    EXPECT_EQ(ds->oldValue("ADI").toString(), "ÜYE 1");
    EXPECT_EQ(ds->value("ADI").toString(), "O'NEİL");
    ds->post();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    // commitRetaining keeps the transaction open, so the data set stays usable after each check.
    db.transaction->commitRetaining();
    EXPECT_EQ(db.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 1").toString(), "O'NEİL");

    ds->insert();
    ds->setValue("BLUYEKODU", 5000);
    ds->setValue("ADI", "YENİ ÜYE");
    ds->post();
    db.transaction->commitRetaining();
    EXPECT_EQ(db.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 5000").toString(), "YENİ ÜYE");
    EXPECT_EQ(ds->value("ADI").toString(), "YENİ ÜYE");

    ds->remove();
    db.transaction->commitRetaining();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM UYE WHERE BLUYEKODU = 5000").toInt(), 0);
}

TEST_F(DataSetTest, SilentAbortInAnEventLeavesTheDataSetAsItWas)
{
    auto ds = members();
    ds->open();
    // A SilentAbort thrown from beforePost must leave the record in Edit with its changes unsaved.
    ds->beforePost = [](DataSet& d) {
        if (d.value("ADI").toString().isEmpty())
            throw SilentAbort();
    };
    ds->edit();
    ds->setValue("ADI", "");
    EXPECT_THROW(ds->post(), SilentAbort);
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    ds->cancel();
    db.transaction->commitRetaining();
    EXPECT_EQ(db.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 1").toString(), "ÜYE 1");

    ds->onNewRecord = [](DataSet&) { throw SilentAbort(); };
    const int before = ds->fetchedCount();
    EXPECT_THROW(ds->insert(), SilentAbort);
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    // An abort in onNewRecord leaves no half-made row behind: the state is back to Browse and the
    // fetched count is unchanged.
    EXPECT_EQ(ds->fetchedCount(), before);

    ds->beforeDelete = [](DataSet&) { throw SilentAbort(); };
    EXPECT_THROW(ds->remove(), SilentAbort);
    db.transaction->commitRetaining();
    // The delete was stopped in beforeDelete, so all 1000 rows are still there.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM UYE").toInt(), 1000);
}

TEST_F(DataSetTest, CalculatedFieldsFollowTheRowAndTheRecordBuffer)
{
    auto ds = members("SELECT * FROM UYE WHERE BLUYEKODU <= 4 ORDER BY BLUYEKODU");
    ds->addCalculatedField("KADIN", QMetaType::Int);
    ds->onCalcFields = [](DataSet& d) { d.setValue("KADIN", d.value("CINSIYETKODU").toString() == "K" ? 1 : 0); };
    ds->open();
    const int kadin = ds->fieldIndex("KADIN");
    EXPECT_EQ(ds->value("KADIN").toInt(), 0);
    // Row index 1 is key 2, whose code is 'K', so the field computes 1 for a row other than the
    // current one.
    EXPECT_EQ(ds->valueAt(1, kadin).toInt(), 1) << "a row other than the current one";
    ds->edit();
    ds->setValue("CINSIYETKODU", "K");
    EXPECT_EQ(ds->value("KADIN").toInt(), 1) << "recomputed as the buffer changes";
    // A calculated field can be set only from onCalcFields; setting it from outside throws
    // DataError.
    EXPECT_THROW(ds->setValue("KADIN", 5), DataError);
    ds->cancel();
    EXPECT_EQ(ds->value("KADIN").toInt(), 0);
}

TEST_F(DataSetTest, ValuesAreBroughtToTheirFieldTypes)
{
    auto ds = members();
    ds->open();
    ds->edit();
    // Forty letters are cut to the 25-character column.
    ds->setValue("ADI", QString(40, QChar('A')));
    EXPECT_EQ(ds->value("ADI").toString().size(), 25) << "text is cut to the column";
    ds->setValue("BLUYEKODU", "  ");
    EXPECT_TRUE(ds->value("BLUYEKODU").isNull()) << "blank text makes a number empty";
    EXPECT_THROW(ds->setValue("BLUYEKODU", "abc"), DataError);
    ds->cancel();
    // After cancel the data set is back in Browse, so setting a value throws.
    EXPECT_THROW(ds->setValue("ADI", "X"), DataError) << "not in edit state";
}

TEST_F(DataSetTest, RefreshAndRequerySeeOtherWorkstationsAndKeepThePosition)
{
    auto ds = members();
    ds->open();
    // From key 1, four moves land on key 5.
    ds->moveBy(4);
    ASSERT_EQ(ds->value("BLUYEKODU").toInt(), 5);

    auto other = db.attachAgain();
    {
        fb::Transaction t(*other);
        fb::Statement::run(*other, t, "UPDATE UYE SET ADI = 'BAŞKA' WHERE BLUYEKODU = 5");
        fb::Statement::run(*other, t, "DELETE FROM UYE WHERE BLUYEKODU = 2");
        t.commit();
    }
    // refresh re-reads only the current row, picking up the other connection's committed update.
    ds->refresh();
    EXPECT_EQ(ds->value("ADI").toString(), "BAŞKA");

    int scrolls = 0;
    ds->afterScroll = [&](DataSet&) { ++scrolls; };
    // Runs the select again and returns to key 5; rows 1, 3, 4 and 5 come first, so it now sits at
    // index 3, with exactly one afterScroll.
    ds->requeryKeepPosition();
    EXPECT_EQ(ds->value("BLUYEKODU").toInt(), 5);
    EXPECT_EQ(ds->currentRow(), 3) << "row 2 is gone";
    EXPECT_EQ(scrolls, 1);
    other->close();
}

// The refresh statement is prepared once per opening: every refresh reads
// the row afresh with the current row's key, one that failed is prepared
// anew, and a changed refresh text is prepared for itself.
TEST_F(DataSetTest, RefreshReadsAfreshEveryTimeAndAfterAFailure)
{
    db.exec("CREATE TABLE BOLEN (N INTEGER)");
    db.exec("INSERT INTO BOLEN VALUES (0)");
    auto ds = members();
    ds->open();
    auto other = db.attachAgain();
    auto rename = [&](int key, const QString& name) {
        fb::Transaction t(*other);
        fb::Statement::run(*other, t, QStringLiteral("UPDATE UYE SET ADI = '%1' WHERE BLUYEKODU = %2").arg(name).arg(key));
        t.commit();
    };
    // The same key twice proves each refresh reads anew rather than reusing its first result; key
    // 3 proves it uses the current row's key.
    for (const auto& [key, name] : {std::pair{1, "BİR"}, std::pair{1, "YİNE BİR"}, std::pair{3, "ÜÇ"}}) {
        ds->locate("BLUYEKODU", key);
        rename(key, QString::fromUtf8(name));
        ds->refresh();
        EXPECT_EQ(ds->value("ADI").toString(), QString::fromUtf8(name));
    }

    // The condition divides by N, which is 0 in BOLEN, so this refresh fails until N is set to 1.
    ds->refreshSql = "SELECT U.* FROM UYE U WHERE U.BLUYEKODU = :BLUYEKODU AND 1 / (SELECT N FROM BOLEN) = 1";
    rename(3, "ÜÇÜNCÜ");
    EXPECT_THROW(ds->refresh(), fb::FbError) << "division by zero";
    // A failed refresh leaves the row's earlier values in place.
    EXPECT_EQ(ds->value("ADI").toString(), "ÜÇ");
    db.exec("UPDATE BOLEN SET N = 1");
    ds->refresh();
    EXPECT_EQ(ds->value("ADI").toString(), "ÜÇÜNCÜ");
    EXPECT_EQ(ds->value("BLUYEKODU").toInt(), 3);

    ds->close();
    other->close();
}

TEST_F(DataSetTest, SecondWorkstationEditingTheSameRowFailsAtOnce)
{
    auto ds = members();
    ds->open();
    ds->edit();
    ds->setValue("ADI", "BİRİNCİ");
    // Posted but not committed, so the first transaction holds the row.
    ds->post();  // not committed yet: the row is held

    auto other = db.attachAgain();
    fb::Transaction t(*other);
    try {
        // The second write must fail at once with an update conflict rather than wait for the
        // first transaction.
        fb::Statement::run(*other, t, "UPDATE UYE SET ADI = 'İKİNCİ' WHERE BLUYEKODU = 1");
        FAIL() << "the conflicting write waited or succeeded";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.facts().kind, DbErrorKind::UpdateConflict);
        EXPECT_TRUE(e.message().contains("deadlock"));
    }
    // Rolling back the other transaction leaves the first one's value, committed afterwards, in
    // the table.
    t.rollback();
    db.transaction->commitRetaining();
    EXPECT_EQ(db.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 1").toString(), "BİRİNCİ");
    other->close();
}

TEST_F(DataSetTest, ListenersHearOfChangesUnlessControlsAreDisabled)
{
    auto ds = members();
    std::vector<DataSetChange::Kind> heard;
    ds->subscribe([&](const DataSetChange& c) { heard.push_back(c.kind); });
    ds->open();
    // Opening sends at least one Reset.
    EXPECT_NE(std::find(heard.begin(), heard.end(), DataSetChange::Reset), heard.end());
    heard.clear();
    ds->disableControls();
    ds->next();
    ds->next();
    // While controls are disabled, moves notify no one.
    EXPECT_TRUE(heard.empty());
    ds->enableControls();
    ASSERT_EQ(heard.size(), 1u);
    // Enabling controls sends a single Reset in place of the changes held back.
    EXPECT_EQ(heard[0], DataSetChange::Reset);
}

TEST_F(DataSetTest, GivenStatementsTakeNewAndOldValuesByName)
{
    // A select over two tables cannot build its own statements.
    db.exec("CREATE TABLE ODEME (BLODKODU DOUBLE PRECISION NOT NULL PRIMARY KEY, BLUYEKODU DOUBLE PRECISION, YIL INTEGER)");
    db.exec("INSERT INTO ODEME VALUES (1, 7, 2008)");
    // A join over two tables, so the data set is given its own insert, update and delete
    // statements.
    auto ds = members("SELECT O.BLODKODU, O.YIL, U.ADI FROM ODEME O JOIN UYE U ON U.BLUYEKODU = O.BLUYEKODU");
    // Parameters without a prefix take the new values and those with OLD_ take the values as
    // fetched.
    ds->modifySql = "UPDATE ODEME SET YIL = :YIL WHERE BLODKODU = :OLD_BLODKODU AND YIL = :OLD_YIL";
    ds->insertSql = "INSERT INTO ODEME (BLODKODU, YIL) VALUES (:BLODKODU, :YIL)";
    ds->deleteSql = "DELETE FROM ODEME WHERE BLODKODU = :OLD_BLODKODU";
    ds->open();
    EXPECT_EQ(ds->value("ADI").toString(), "ÜYE 7");
    ds->edit();
    ds->setValue("YIL", 2009);
    ds->post();
    ds->insert();
    ds->setValue("BLODKODU", 2);
    // Text for an integer column is converted on the way in.
    ds->setValue("YIL", "2010");
    ds->post();
    db.transaction->commitRetaining();
    EXPECT_EQ(db.scalar("SELECT YIL FROM ODEME WHERE BLODKODU = 1").toInt(), 2009);
    EXPECT_EQ(db.scalar("SELECT YIL FROM ODEME WHERE BLODKODU = 2").toInt(), 2010);
    ds->remove();
    db.transaction->commitRetaining();
    // Only the removed row is deleted, leaving one payment.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ODEME").toInt(), 1);
}

TEST_F(DataSetTest, CancellingAnInsertInTheMiddleReturnsToTheRowTheUserWasOn)
{
    auto ds = members("SELECT * FROM UYE WHERE BLUYEKODU <= 5 ORDER BY BLUYEKODU");
    ds->open();
    ds->fetchAll();
    // Rows 2 and 3 each have neighbours on both sides, so landing on a neighbour would show as a
    // different name.
    for (const int row : {2, 3}) {  // in the middle: a wrong neighbour would differ
        ds->setCurrentRow(row);
        const QString before = ds->value("ADI").toString();
        ds->insert();
        ds->setValue("ADI", "YARIM");
        ds->cancel();
        EXPECT_EQ(ds->currentRow(), row);
        EXPECT_EQ(ds->value("ADI").toString(), before) << "the member the user was on, not its neighbour";
        // Cancelling drops the inserted row, so the fetched count is back to five.
        EXPECT_EQ(ds->fetchedCount(), 5);
    }
}

TEST_F(DataSetTest, CancellingTheOnlyInsertedRowOfAnEmptyDataSetLeavesItAtBothEnds)
{
    auto ds = members("SELECT * FROM UYE WHERE BLUYEKODU < 0");
    ds->open();
    ASSERT_TRUE(ds->isEmpty());
    ds->insert();
    EXPECT_FALSE(ds->isEmpty());
    ds->cancel();
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_TRUE(ds->bof()) << "\"Şu an ilk kayıttasınız\"";
    EXPECT_TRUE(ds->eof()) << "\"Şu an son kayıttasınız\"";
    // After the cancel there is no current row at all: index -1, at both ends.
    EXPECT_EQ(ds->currentRow(), -1);
}

TEST_F(DataSetTest, EmptyingAFieldOfASavedRowStoresNullAndTheOtherWayRound)
{
    db.exec("UPDATE UYE SET NOTLAR = 'NOT' WHERE BLUYEKODU = 1");
    db.transaction->commitRetaining();
    auto ds = members("SELECT * FROM UYE WHERE BLUYEKODU <= 2 ORDER BY BLUYEKODU");
    ds->open();
    ds->edit();
    // An empty QVariant clears a field that held text, and the post must store NULL.
    ds->setValue("NOTLAR", QVariant());
    ds->post();
    ds->next();
    ds->edit();
    ds->setValue("NOTLAR", "YENİ");
    ds->post();
    db.transaction->commitRetaining();
    // COALESCE turns NULL into the word NULL, so an empty string would fail this check.
    EXPECT_EQ(db.scalar("SELECT COALESCE(NOTLAR, 'NULL') FROM UYE WHERE BLUYEKODU = 1").toString(), "NULL");
    EXPECT_EQ(db.scalar("SELECT COALESCE(NOTLAR, 'NULL') FROM UYE WHERE BLUYEKODU = 2").toString(), "YENİ");
}
