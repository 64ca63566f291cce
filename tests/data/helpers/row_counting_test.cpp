/*
 * Tests CountRows and CountQueryRows against the member fixture: both count the rows a data set's
 * select lines would give, using the table and key field passed in. CountRows drops the lines from
 * the first ORDER BY line on and runs in the transaction it is given. CountQueryRows needs a WHERE
 * line after the first line and here runs in keyTransaction, which must be inactive again
 * afterwards. A failed count returns -1 and leaves the data set's own text as it was.
 */
#include "members_fixture.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "data/helpers/row_counting.h"
#include "data/fb/fb_transaction.h"

using namespace tervona;
using tervona::test::MembersFixture;

namespace {

class RowCounting : public MembersFixture {
protected:
    // Separate from the fixture's shared transaction, so the tests can see it end inactive after
    // each count.
    fb::Transaction keyTransaction{db.connection};  // NewKodu_Tr
};

} // namespace

TEST_F(RowCounting, CountRowsDropsTheOrderLinesAndKeepsTheWhereLines)
{
    struct Case {
        QStringList lines;
        int count;
    };
    // GROUP BY with key > 10 counts 4 rows (20, 30, 40 and 1234567), not 2 groups, so neither the
    // select list nor the GROUP BY line shapes the count. LIKE 'DESC%' matches only DESCARTES, and
    // 'ORDER BY' as a value matches nothing.
    const Case cases[] = {
        // One line: it goes with its ORDER BY, so the whole table is counted.
        {{"SELECT * FROM UYE WHERE SUBEKODU = 'A' ORDER BY ADI"}, 5},
        {{"SELECT * FROM UYE", "WHERE SUBEKODU = 'A'", "ORDER BY ADI"}, 3},
        {{"SELECT * FROM UYE", "WHERE SUBEKODU = 'A'", "ORDER BY SUBEKODU,", "ADI DESC"}, 3},
        {{"SELECT SUBEKODU, COUNT(*) FROM UYE", "WHERE BLUYEKODU > 10", "GROUP BY SUBEKODU", "ORDER BY 2 DESC"}, 4},
        // A searched value that reads like a clause is not one.
        {{"SELECT * FROM UYE", "WHERE ADI LIKE 'DESC%'", "ORDER BY ADI DESC"}, 1},
        {{"SELECT * FROM UYE", "WHERE ADI = 'ORDER BY'"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        auto ds = dataSet("Uye_Ds");
        ds->setSelectSql(c.lines);
        EXPECT_EQ(CountRows(*ds, *db.transaction, "UYE", "BLUYEKODU"), c.count);
        EXPECT_EQ(ds->selectSql(), c.lines);  // the data set's own text is untouched
    }
}

TEST_F(RowCounting, CountRowsCountsWhatTheSqlHelpersOpened)
{
    auto ds = dataSet("Uye_Ds", "SELECT * FROM UYE");
    ds->open();
    // Branch B has keys 20 and 40, so the count is 2; after OpenTable on branch A with a DESC
    // order it is 3.
    SetSelectSQL(*ds, "UYE", "SUBEKODU = 'B'", "");
    EXPECT_EQ(CountRows(*ds, *db.transaction, "UYE", "BLUYEKODU"), 2);
    OpenTable(*ds, "UYE", "SUBEKODU = 'A'", "ADI DESC");
    EXPECT_EQ(CountRows(*ds, *db.transaction, "UYE", "BLUYEKODU"), 3);
}

TEST_F(RowCounting, AFailedCountGivesMinusOneAndLeavesTheTransactionAsItWas)
{
    auto ds = dataSet("Uye_Ds", "SELECT * FROM UYE\r\nWHERE SUBEKODU = 'A'\r\nORDER BY ADI");
    // Run once with an idle and once with a started transaction; a missing table or field gives -1
    // and leaves the transaction as active or idle as it was, and a valid count still gives 3.
    for (bool activeBefore : {false, true}) {
        SCOPED_TRACE(activeBefore);
        fb::Transaction t(db.connection);
        if (activeBefore)
            t.start();
        EXPECT_EQ(CountRows(*ds, t, "YOKTABLO", "BLUYEKODU"), -1);
        EXPECT_EQ(CountRows(*ds, t, "UYE", "YOKALAN"), -1);
        EXPECT_EQ(t.isActive(), activeBefore);
        // and it still works afterwards
        EXPECT_EQ(CountRows(*ds, t, "UYE", "BLUYEKODU"), 3);
        EXPECT_EQ(t.isActive(), activeBefore);
    }
}

TEST_F(RowCounting, CountQueryRowsSkipsTheSelectListUpToTheWhereLine)
{
    struct Case {
        QStringList lines;
        int count;
    };
    // The select list may span lines and the WHERE line may be lower case; case 2 counts keys 30,
    // 40 and 1234567 for 3, ignoring the ORDER BY and DESC lines that follow.
    const Case cases[] = {
        {{"SELECT BLUYEKODU, ADI,", "  SUBEKODU", "FROM UYE", "where SUBEKODU = 'A'", "ORDER BY ADI"}, 3},
        {{"SELECT BLUYEKODU,", "ADI FROM UYE", "WHERE BLUYEKODU >= 30", "ORDER BY ADI", "DESC"}, 3},
        // no WHERE line after the first: nothing to count by
        {{"SELECT BLUYEKODU, ADI,", "SUBEKODU", "FROM UYE", "ORDER BY ADI"}, -1},
        {{"SELECT * FROM UYE WHERE SUBEKODU = 'A'"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        auto query = dataSet("UyeListesiQ");
        query->setSelectSql(c.lines);
        EXPECT_EQ(CountQueryRows(*query, keyTransaction, "UYE", "BLUYEKODU"), c.count);
        EXPECT_FALSE(keyTransaction.isActive());
    }
}
