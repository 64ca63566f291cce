/*
 * Tests the data-set SQL helpers on MembersFixture's UYE table (keys 10, 20, 30, 40 and 1234567;
 * branches A and B). The helpers rebuild a data set's select text from table, where and order
 * parts and reopen it. Lookup and list filling borrow a query and must give its text back, and
 * requery must return to the same record. All data sets share the fixture's long-lived
 * transaction, so db.scalar, which runs in a separate transaction, only sees their changes after
 * commitRetaining.
 */
#include "members_fixture.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "data/helpers/pending_edit.h"
#include "common/sql_literal.h"
#include "data/fb/fb_error.h"

using namespace tervona;
using tervona::test::MembersFixture;

namespace {

class DataSetSqlHelpers : public MembersFixture {};

// Moves the cursor to first and walks to eof, so the list reflects the data set's current row
// order and leaves it at eof.
QList<double> keysOf(DataSet& ds)
{
    QList<double> keys;
    for (ds.first(); !ds.eof(); ds.next())
        keys << ds.value("BLUYEKODU").toDouble();
    return keys;
}

} // namespace

TEST_F(DataSetSqlHelpers, SetSelectSqlOrdersByTheFirstFieldWhenNoOrderIsGiven)
{
    struct Case {
        const char* where;
        const char* orderBy;
        QStringList lines;
        QList<double> keys;
    };
    // With no order given, the first field of the already-opened data set, BLUYEKODU, is used. ADI
    // DESC puts ÖMER first, so PXW_TURK sorts Ö after D.
    const Case cases[] = {
        {"SUBEKODU = 'A'", "", {"SELECT * FROM UYE", "WHERE SUBEKODU = 'A'", "ORDER BY BLUYEKODU"}, {10, 30, 1234567}},
        {"", "ADI DESC", {"SELECT * FROM UYE", "ORDER BY ADI DESC"}, {1234567, 40, 30, 20, 10}},
        {"", "", {"SELECT * FROM UYE", "ORDER BY BLUYEKODU"}, {10, 20, 30, 40, 1234567}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        // Opened once on a text whose order differs, as cards are.
        auto ds = dataSet("Uye_Ds", "SELECT * FROM UYE ORDER BY ADI");
        ds->open();
        SetSelectSQL(*ds, "UYE", c.where, c.orderBy);
        EXPECT_TRUE(ds->isActive());
        // selectSql holds the parts as separate lines, and the WHERE line is absent when the
        // condition is empty.
        EXPECT_EQ(ds->selectSql(), c.lines);
        EXPECT_EQ(keysOf(*ds), c.keys);
    }
}

TEST_F(DataSetSqlHelpers, SetSelectSqlOnANeverOpenedDataSetOrdersByTheFirstColumn)
{
    auto ds = dataSet("Uye_Ds");
    SetSelectSQL(*ds, "UYE", "SUBEKODU = 'B'", "");
    // A never-opened data set has no field list to take a first field name from, so the order
    // falls back to column position 1.
    EXPECT_EQ(ds->selectSql(), QStringList({"SELECT * FROM UYE", "WHERE SUBEKODU = 'B'", "ORDER BY 1"}));
    EXPECT_EQ(keysOf(*ds), QList<double>({20, 40}));
}

TEST_F(DataSetSqlHelpers, OpenTableRunsAfterScrollOnceAlsoWithoutRows)
{
    struct Case {
        const char* where;
        bool hasRows;
        QString text;
    };
    // Whether zero or three rows come back, afterScroll fires exactly once; the return value only
    // tells whether rows exist. Lines are joined by CRLF plus a space.
    const Case cases[] = {
        {"SUBEKODU = 'Z'", false, "SELECT * FROM UYE\r\n WHERE SUBEKODU = 'Z'\r\n ORDER BY ADI"},
        {"SUBEKODU = 'A'", true, "SELECT * FROM UYE\r\n WHERE SUBEKODU = 'A'\r\n ORDER BY ADI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        auto ds = dataSet("Uye_Ds");
        int scrolls = 0;
        ds->afterScroll = [&scrolls](DataSet&) { ++scrolls; };
        EXPECT_EQ(OpenTable(*ds, "UYE", c.where, "ADI"), c.hasRows);
        EXPECT_EQ(ds->selectText(), c.text);
        EXPECT_EQ(scrolls, 1);
    }
    auto plain = dataSet("Uye_Ds");
    // With no where and no order, the text is just the single select line.
    EXPECT_TRUE(OpenTable(*plain, "UYE"));
    EXPECT_EQ(plain->selectText(), "SELECT * FROM UYE");
}

TEST_F(DataSetSqlHelpers, OpenSelectAddsTheFirstFieldOrderOnlyForEditableDataSets)
{
    auto card = dataSet("Uye_Ds", "SELECT * FROM UYE");
    card->open();
    EXPECT_TRUE(OpenTableWhere(*card, "UYE", "SUBEKODU = 'B'"));
    // Here the lines are joined by CRLF with no space, and the previously opened card gets the
    // first-field order added.
    EXPECT_EQ(card->selectText(), "SELECT * FROM UYE\r\nWHERE SUBEKODU = 'B'\r\nORDER BY BLUYEKODU");

    auto query = dataSet("Genel_Q");
    // For a Query use the empty order stays empty, and the text then ends in a bare CRLF.
    EXPECT_TRUE(OpenSelect(*query, "UYE", "ADI, BLUYEKODU", "", "", SelectUse::Query));
    EXPECT_EQ(query->selectText(), "SELECT ADI, BLUYEKODU FROM UYE\r\n");
    EXPECT_EQ(query->fieldDef(0).name, "ADI");

    // No row matches, so false is returned while the text is still rebuilt; SqlText supplies the
    // quoted literal.
    EXPECT_FALSE(OpenSelect(*query, "UYE", "ADI", "ADI = " + SqlText("YOK"), "ADI", SelectUse::Query));
    EXPECT_EQ(query->selectText(), "SELECT ADI FROM UYE\r\nWHERE ADI = 'YOK'\r\nORDER BY ADI");
}

TEST_F(DataSetSqlHelpers, LookupValueGivesTheQueryBackItsText)
{
    auto query = dataSet("Genel_Q", "SELECT ADI FROM UYE\r\nORDER BY ADI DESC");
    query->open();
    const QStringList before = query->selectSql();

    EXPECT_EQ(LookupValue(*query, "UYE", "ADI", "BLUYEKODU = 30"), "CEMİL");
    // The double key comes back written out in full as "1234567" rather than in a shortened number
    // format.
    EXPECT_EQ(LookupValue(*query, "UYE", "BLUYEKODU", "ADI = " + SqlText("ÖMER")), "1234567");
    EXPECT_EQ(LookupValue(*query, "UYE", "ADI", "BLUYEKODU = 99"), "");
    // Three lookups later, the query has its earlier lines, is open, and sits on the first row of
    // its own ADI DESC order, which is ÖMER.
    EXPECT_EQ(query->selectSql(), before);
    EXPECT_TRUE(query->isActive());
    EXPECT_EQ(query->value("ADI").toString(), "ÖMER");

    // A failing lookup reports its error and still gives the text back.
    EXPECT_THROW(LookupValue(*query, "YOKTABLO", "ADI", "1 = 1"), fb::FbError);
    EXPECT_EQ(query->selectSql(), before);
    EXPECT_TRUE(query->isActive());

    // A fresh query has no text to go back to and is left closed.
    auto fresh = dataSet("Tpl_Q");
    EXPECT_EQ(LookupValue(*fresh, "UYE", "ADI", "BLUYEKODU = 10"), "AYŞE");
    EXPECT_FALSE(fresh->isActive());
}

TEST_F(DataSetSqlHelpers, FillListsFillsEveryListInRowOrder)
{
    auto query = dataSet("Genel_Q");
    QStringList plain{"eski"}, bound{"eski"};
    // Rows come in ADI DESC order, ÖMER, CEMİL, AYŞE. A Plain list gets a single-space entry
    // first, a DataBound list gets the rows only, both lose their old contents, and a null target
    // is skipped.
    FillLists(*query, "UYE", "ADI", "SUBEKODU = 'A'", "ADI DESC",
              {{&plain, ListKind::Plain}, {&bound, ListKind::DataBound}, {nullptr, ListKind::Plain}});
    EXPECT_EQ(plain, QStringList({" ", "ÖMER", "CEMİL", "AYŞE"}));
    EXPECT_EQ(bound, QStringList({"ÖMER", "CEMİL", "AYŞE"}));
    EXPECT_EQ(query->selectSql(), QStringList({"SELECT ADI FROM UYE", "WHERE SUBEKODU = 'A'", "ORDER BY ADI DESC"}));

    // With no rows, the Plain list keeps only its space entry and the DataBound list ends empty.
    FillLists(*query, "UYE", "ADI", "SUBEKODU = 'Z'", "", {{&plain, ListKind::Plain}, {&bound, ListKind::DataBound}});
    EXPECT_EQ(plain, QStringList({" "}));
    EXPECT_TRUE(bound.isEmpty());
}

TEST_F(DataSetSqlHelpers, RequeryKeepPositionReturnsToTheSameRecord)
{
    auto ds = dataSet("Uye_Ds", "SELECT * FROM UYE ORDER BY BLUYEKODU");
    ds->open();
    ds->locate("BLUYEKODU", 30);
    db.exec("UPDATE UYE SET ADI = 'CEMİLE' WHERE BLUYEKODU = 30");
    // Key 5 now sorts first, so a plain row index (30 was index 2) would land on key 20 after the
    // requery; the test expects key 30 and its committed new name.
    db.exec("INSERT INTO UYE VALUES (5, 'ZEKİ', 'A')");
    int scrolls = 0;
    ds->afterScroll = [&scrolls](DataSet&) { ++scrolls; };
    RequeryKeepPosition(*ds);
    EXPECT_EQ(ds->value("BLUYEKODU").toDouble(), 30);
    EXPECT_EQ(ds->value("ADI").toString(), "CEMİLE");
    EXPECT_EQ(scrolls, 1);
}

// ---- the save question when a card closes --------------------------------

TEST_F(DataSetSqlHelpers, ConfirmPendingEditFollowsTheAnswer)
{
    struct Case {
        DialogAnswer answer;
        bool mayClose;
        DataSetState state;
        QString stored;
    };
    // Yes posts the edit and No drops it, and both allow closing; Cancel refuses to close and
    // leaves the card in Edit.
    const Case cases[] = {
        {DialogAnswer::Yes, true, DataSetState::Browse, "YENİ"},
        {DialogAnswer::No, true, DataSetState::Browse, "BURAK"},
        {DialogAnswer::Cancel, false, DataSetState::Edit, "BURAK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        auto card = dataSet("Uye_Ds", "SELECT * FROM UYE WHERE BLUYEKODU = 20");
        card->open();
        card->edit();
        card->setValue("ADI", "YENİ");
        dialogs.clear();
        dialogs.answer(c.answer);
        EXPECT_EQ(ConfirmPendingEdit(*card), c.mayClose);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().at(0).kind, ScriptedDialogs::Kind::YesNoCancel);
        EXPECT_EQ(dialogs.shown().at(0).text, "Kart üzerindeki değişiklikleri kaydetmek ister misiniz?");
        EXPECT_EQ(card->state(), c.state);
        // A card still editing is cancelled before commitRetaining so its pending value is not
        // posted; commitRetaining publishes the Yes case's post while keeping the shared
        // transaction open.
        if (card->isEditing())
            card->cancel();
        db.transaction->commitRetaining();
        EXPECT_EQ(db.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 20").toString(), c.stored);
        // Restores the row so every case starts from BURAK.
        db.exec("UPDATE UYE SET ADI = 'BURAK' WHERE BLUYEKODU = 20");
    }
}

// Both a closed card and an open card in browse state return true without showing any dialog.
TEST_F(DataSetSqlHelpers, ConfirmPendingEditAsksNothingWhenNotEditing)
{
    auto card = dataSet("Uye_Ds", "SELECT * FROM UYE");
    EXPECT_TRUE(ConfirmPendingEdit(*card));
    card->open();
    EXPECT_TRUE(ConfirmPendingEdit(*card));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
