/*
 * Exercises the Firebird access layer against a fresh embedded database. The named-parameter
 * rewriter is tested on its own; Statement is then tested preparing, binding, executing and
 * reading back through a cursor, and raising FbError on a constraint violation. Each StatementTest
 * gets its own EmbeddedDatabase, whose table T is created and committed in SetUp before the test
 * opens its own Transaction.
 */
#include "embedded_database.h"

#include "data/fb/fb_error.h"
#include "data/fb/named_params.h"

#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::fb;
using tervona::test::EmbeddedDatabase;

TEST(NamedParams, RewritesNamesOutsideQuotesAndComments)
{
    struct Case {
        QString sql;
        QString rewritten;
        QStringList names;
    } cases[] = {
        {"UPDATE T SET A = :A WHERE K = :OLD_K", "UPDATE T SET A = ? WHERE K = ?", {"A", "OLD_K"}},
        {"SELECT ':X', \":Y\" FROM T WHERE A = :A", "SELECT ':X', \":Y\" FROM T WHERE A = ?", {"A"}},
        {"SELECT 'it''s :X' FROM T -- :C\nWHERE B = ?", "SELECT 'it''s :X' FROM T -- :C\nWHERE B = ?", {""}},
        {"SELECT /* :C */ 1 FROM T WHERE Ş = :ŞUBE", "SELECT /* :C */ 1 FROM T WHERE Ş = ?", {"ŞUBE"}},
        {"EXECUTE BLOCK AS DECLARE I INT; BEGIN I = :I; END", "EXECUTE BLOCK AS DECLARE I INT; BEGIN I = :I; END", {}},
    };
    for (const Case& c : cases) {
        const NamedParamSql p = parseNamedParams(c.sql);
        EXPECT_EQ(p.sql, c.rewritten) << c.sql.toStdString();
        EXPECT_EQ(p.names, c.names) << c.sql.toStdString();
    }
}

class StatementTest : public ::testing::Test {
protected:
    // T mixes a double key, WIN1254 text with Turkish collation, integer, date, numeric, binary
    // blob and text blob, so each kind of value has a column to bind to.
    void SetUp() override
    {
        db.exec("CREATE TABLE T (K DOUBLE PRECISION NOT NULL PRIMARY KEY, "
                "AD VARCHAR(20) CHARACTER SET WIN1254 COLLATE PXW_TURK, N INTEGER, D DATE, "
                "M NUMERIC(15,2), B BLOB SUB_TYPE 0, TX BLOB SUB_TYPE 1 CHARACTER SET WIN1254)");
    }
    EmbeddedDatabase db;
};

TEST_F(StatementTest, ValuesOfEveryKindRoundTripAsParameters)
{
    Transaction t(db.connection);
    Statement ins(db.connection, t);
    ins.prepare("INSERT INTO T (K, AD, N, D, M, B, TX) VALUES (:K, :AD, :N, :D, :M, :B, :TX)");
    ins.setParam("K", 1);
    ins.setParam("AD", QStringLiteral("Şükrü Işık"));
    ins.setParam("N", QStringLiteral("42"));  // typed text reaches a number column
    ins.setParam("D", QDate(2008, 3, 5));
    ins.setParam("M", 12.34);
    ins.setParam("B", QByteArray("\x00\x01\xff", 3));
    ins.setParam("TX", QStringLiteral("çok uzun ğ metin"));
    ins.execute();

    Statement sel(db.connection, t);
    // OCTET_LENGTH(AD) is column 7: "Şükrü Işık" is 10 characters including the space, so 10 bytes
    // shows the WIN1254 column set.
    sel.prepare("SELECT K, AD, N, D, M, B, TX, OCTET_LENGTH(AD) FROM T");
    auto c = sel.openCursor();
    ASSERT_TRUE(c->fetch());
    EXPECT_EQ(c->value(0).toDouble(), 1.0);
    EXPECT_EQ(c->value(1).toString(), QStringLiteral("Şükrü Işık"));
    EXPECT_EQ(c->value(2).toInt(), 42);
    EXPECT_EQ(c->value(3).toDate(), QDate(2008, 3, 5));
    EXPECT_DOUBLE_EQ(c->value(4).toDouble(), 12.34);
    EXPECT_EQ(c->value(7).toInt(), 10) << "Turkish letters are stored one byte each";
    EXPECT_FALSE(c->fetch());
    t.commit();
}

TEST_F(StatementTest, QuoteInAParameterStaysPartOfTheValue)
{
    db.exec("INSERT INTO T (K, AD) VALUES (1, 'A')");
    db.exec("INSERT INTO T (K, AD) VALUES (2, 'B')");
    Transaction t(db.connection);
    // Values are bound positionally to the ? marks, so the quotes and OR clause end up stored
    // verbatim; row 2 still reading 'B' shows no other row was matched.
    Statement::run(db.connection, t, "UPDATE T SET AD = ? WHERE K = ?", {QStringLiteral("x' OR '1'='1"), 1});
    EXPECT_EQ(Statement::scalar(db.connection, t, "SELECT AD FROM T WHERE K = 1").toString(), "x' OR '1'='1");
    EXPECT_EQ(Statement::scalar(db.connection, t, "SELECT AD FROM T WHERE K = 2").toString(), "B");
    t.commit();
}

TEST_F(StatementTest, ErrorsKeepTheirStatusCodes)
{
    // db.exec commits this row in its own transaction, so the same key inserted inside t below
    // collides with it.
    db.exec("INSERT INTO T (K) VALUES (1)");
    Transaction t(db.connection);
    try {
        Statement::run(db.connection, t, "INSERT INTO T (K) VALUES (1)");
        FAIL() << "duplicate key accepted";
    } catch (const FbError& e) {
        // Besides the engine's text, the error carries a classified kind and the table it
        // concerns.
        EXPECT_EQ(e.facts().kind, DbErrorKind::UniqueKey);
        EXPECT_EQ(e.facts().table, "T");
        EXPECT_TRUE(e.message().contains("UNIQUE KEY")) << e.message().toStdString();
    }
    // The transaction that saw the failed statement is rolled back rather than committed.
    t.rollback();
}
