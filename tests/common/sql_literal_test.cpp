/*
 * Tests the helpers that turn values into SQL literal text for queries built as strings. They
 * produce quoted text with inner quotes doubled, LIKE prefixes, plain decimal numbers, and dates
 * in two formats. Null, invalid or non-finite input becomes the unquoted keyword NULL.
 * isSingleStringLiteral checks a literal's shape independently of SqlText, so even inputs full of
 * quotes are shown to stay one token.
 */
#include "common/sql_literal.h"

#include <gtest/gtest.h>

#include <limits>

namespace tervona {
namespace {

// A literal built here is exactly one SQL string token: it opens and closes
// with a quote and every quote inside comes in a doubled pair.
bool isSingleStringLiteral(const QString& literal)
{
    // Fewer than two characters cannot hold both the opening and closing quote.
    if (literal.size() < 2 || !literal.startsWith(u'\'') || !literal.endsWith(u'\''))
        return false;
    const QString inner = literal.mid(1, literal.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != u'\'')
            continue;
        // Inside, each quote must be followed by another, which is then skipped. For "'O''Brien'"
        // the pair in the middle passes. For "'a'b'" the quote before b has no partner, so it
        // would end the literal early and the check fails.
        if (i + 1 >= inner.size() || inner[i + 1] != u'\'')
            return false;
        ++i;
    }
    return true;
}

TEST(SqlText, DoublesEmbeddedQuotesSoTheValueStaysOneLiteral)
{
    const struct {
        QString value;
        QString literal;
    } cases[] = {
        {QStringLiteral("ANKARA"), QStringLiteral("'ANKARA'")},
        {QStringLiteral("O'Brien"), QStringLiteral("'O''Brien'")},
        {QStringLiteral("x' OR '1'='1"), QStringLiteral("'x'' OR ''1''=''1'")},
        {QStringLiteral("'; DROP TABLE UYE; --"), QStringLiteral("'''; DROP TABLE UYE; --'")},
        {QStringLiteral("''"), QStringLiteral("''''''")},
        {QStringLiteral("ŞİŞLİ"), QStringLiteral("'ŞİŞLİ'")},
        {QStringLiteral(""), QStringLiteral("''")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const QString literal = SqlText(c.value);
        EXPECT_EQ(literal, c.literal);
        EXPECT_TRUE(isSingleStringLiteral(literal));
    }
    // A null QString becomes NULL, while an empty one becomes an empty literal.
    EXPECT_EQ(SqlText(QString()), QStringLiteral("NULL"));
}

TEST(SqlLikePrefix, PutsThePercentInsideTheQuotes)
{
    EXPECT_EQ(SqlLikePrefix(QStringLiteral("ANK")), QStringLiteral("'ANK%'"));
    EXPECT_EQ(SqlLikePrefix(QStringLiteral("D'AN")), QStringLiteral("'D''AN%'"));
    const QString attack = SqlLikePrefix(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(attack, QStringLiteral("'x'' OR ''1''=''1%'"));
    EXPECT_TRUE(isSingleStringLiteral(attack));
    // A null prefix still gives a quoted match-all pattern, not NULL.
    EXPECT_EQ(SqlLikePrefix(QString()), QStringLiteral("'%'"));
}

TEST(SqlNumber, WritesPlainDecimalText)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"}, {12.0, "12"}, {-3.5, "-3.5"}, {0.1, "0.1"}, {1234567890.0, "1234567890"},
        {1e15, "1000000000000000"}, {2.345, "2.345"}, {-0.0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlNumber(c.value), QLatin1String(c.text));
    }
    // NaN and infinity have no SQL number text.
    EXPECT_EQ(SqlNumber(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NULL"));
    EXPECT_EQ(SqlNumber(std::numeric_limits<double>::infinity()), QStringLiteral("NULL"));
    EXPECT_EQ(SqlInt(-42), QStringLiteral("-42"));
    // 2^53 + 1 cannot be held exactly by a double, so SqlInt must write the integer without
    // passing it through one.
    EXPECT_EQ(SqlInt(9007199254740993LL), QStringLiteral("9007199254740993"));
}

TEST(SqlDate, DayMonthYearWithDotsAndLeadingZeros)
{
    EXPECT_EQ(SqlDate(QDate(2008, 3, 5)), QStringLiteral("'05.03.2008'"));
    EXPECT_EQ(SqlDate(QDate(1999, 12, 31)), QStringLiteral("'31.12.1999'"));
    EXPECT_EQ(SqlDate(QDate()), QStringLiteral("NULL"));
}

TEST(FilterDateLiteral, DayWithoutZeroEnglishMonthFourDigitYear)
{
    const struct {
        QDate date;
        const char* literal;
    } cases[] = {
        {QDate(2008, 3, 5), "'5.Mar.2008'"},   {QDate(2010, 1, 31), "'31.Jan.2010'"},
        {QDate(1975, 2, 1), "'1.Feb.1975'"},   {QDate(2000, 4, 9), "'9.Apr.2000'"},
        {QDate(2001, 5, 10), "'10.May.2001'"}, {QDate(2002, 6, 11), "'11.Jun.2002'"},
        {QDate(2003, 7, 12), "'12.Jul.2003'"}, {QDate(2004, 8, 13), "'13.Aug.2004'"},
        {QDate(2005, 9, 14), "'14.Sep.2005'"}, {QDate(2006, 10, 15), "'15.Oct.2006'"},
        {QDate(2007, 11, 16), "'16.Nov.2007'"}, {QDate(2009, 12, 17), "'17.Dec.2009'"},
        {QDate(999, 1, 2), "'2.Jan.0999'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(FilterDateLiteral(c.date), QLatin1String(c.literal));
    }
    EXPECT_EQ(FilterDateLiteral(QDate()), QStringLiteral("NULL"));
}

} // namespace
} // namespace tervona
