// The calculator's keys as a user presses them.
#include "utilities/calculator.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Keys as one string: digits, ",", + - * /, "=", "%", "n" (sign), "C", "E"
// (clear entry), "<" (backspace), memory "S" store, "R" recall, "P" add,
// "M" subtract, "L" clear.
QString press(const char* keys)
{
    Calculator c;
    for (const char* k = keys; *k; ++k) {
        switch (*k) {
        case ',': c.comma(); break;
        case '+': c.operation(Calculator::Op::Add); break;
        case '-': c.operation(Calculator::Op::Subtract); break;
        case '*': c.operation(Calculator::Op::Multiply); break;
        case '/': c.operation(Calculator::Op::Divide); break;
        case '=': c.equals(); break;
        case '%': c.percent(); break;
        case 'n': c.changeSign(); break;
        case 'C': c.clearAll(); break;
        case 'E': c.clearEntry(); break;
        case '<': c.backspace(); break;
        case 'S': c.memoryStore(); break;
        case 'R': c.memoryRecall(); break;
        case 'P': c.memoryAdd(); break;
        case 'M': c.memorySubtract(); break;
        case 'L': c.memoryClear(); break;
        // Any character not listed above is passed on as a digit, its value being its offset from
        // '0'.
        default: c.digit(*k - '0');
        }
    }
    return c.display();
}

} // namespace

TEST(Calculator, KeySequences)
{
    // Each row pairs a key sequence with the expected display; e.g. "2+3*4=" gives 20 because
    // pressing * already works out 2+3 = 5, and "200+10%" shows 20, 10 percent of 200.
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "0"},
        {"12+7=", "19"},
        {"2+3*4=", "20"},          // in the order keyed
        {"10/4=", "2,5"},
        {"1,5*2=", "3"},
        {"0,1+0,2=", "0,3"},
        {"5-8=", "-3"},
        {"7n", "-7"},
        {"5+=", "10"},
        {"2+3==", "8"},            // "=" again repeats the last operation
        {"200+10%", "20"},
        {"200+10%=", "220"},
        {"50*10%=", "5"},
        {"25%", "0,25"},
        {"1/0=", "Sıfıra bölünemez"},
        {"1/0=3", "3"},
        {"123<", "12"},
        {"9+5E2=", "11"},
        {"9+5C", "0"},
        {"12S+1=R*2=", "24"},
        {"12SC3PR", "15"},
        {"12S4MR", "8"},
        {"12SLR", "0"},
        {",5", "0,5"},
        {"1,,2", "1,2"},
        {"1234567890123456789", "123456789012345"},
        {"99999999*99999999=", "9,9999998e+15"},
    };
    // The key string in the failure message names the sequence that went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(press(c.keys), QString::fromUtf8(c.display)) << c.keys;
}

TEST(Calculator, PastedNumbersTakeEitherDecimalSign)
{
    Calculator c;
    // enter accepts either "," or "." as the decimal sign, so 12,5 × 2.0 = 25.
    EXPECT_TRUE(c.enter(QStringLiteral("12,5")));
    c.operation(Calculator::Op::Multiply);
    EXPECT_TRUE(c.enter(QStringLiteral("2.0")));
    c.equals();
    EXPECT_EQ(c.display(), QStringLiteral("25"));
    // Text that is not a number returns false and leaves the display as it was.
    EXPECT_FALSE(c.enter(QStringLiteral("on iki")));
    EXPECT_EQ(c.display(), QStringLiteral("25"));
}
