/*
 * Checks the conversion between stored colour values and their text. Writing gives a name where
 * the value has one, the system colours at 0xFF0000xx included, and otherwise '$' and eight
 * hexadecimal digits. Reading takes names in any letter case, '$' hexadecimal and signed decimal,
 * so -16777211 is 0xFF000005 read as a signed 32-bit number.
 */
#include "output/colour_text.h"

#include <gtest/gtest.h>

using namespace tervona;

TEST(ColourText, WritesNamesWhereTheyExistElseHexadecimal)
{
    const struct { StoredColour colour; const char* text; } cases[] = {
        {0xFF000005, "clWindow"},
        {0xFF000008, "clWindowText"},
        {0x000000, "clBlack"},
        {0x0000FF, "clRed"},
        {0xC0C0C0, "clSilver"},
        {0x00123ABC, "$00123ABC"},
        {0x00000001, "$00000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourToText(c.colour), QString::fromLatin1(c.text)) << c.text;
}

TEST(ColourText, ReadsNamesHexadecimalAndDecimal)
{
    const struct { const char* text; StoredColour colour; } cases[] = {
        {"clWindow", 0xFF000005},
        {"CLRED", 0x0000FF},
        {"$00123ABC", 0x00123ABC},
        {"$ff", 0xFF},
        {"255", 0xFF},
        {"-16777211", 0xFF000005},
    };
    for (const auto& c : cases) {
        // Each case starts from 7, which no case expects, so a read that changed nothing would
        // show up here.
        StoredColour colour = 7;
        EXPECT_TRUE(TextToColour(QString::fromLatin1(c.text), colour)) << c.text;
        EXPECT_EQ(colour, c.colour) << c.text;
    }
    for (const char* bad : {"", "clNoSuchColour", "$XYZ", "12abc"}) {
        StoredColour colour = 7;
        EXPECT_FALSE(TextToColour(QString::fromLatin1(bad), colour)) << bad;
        EXPECT_EQ(colour, 7u) << bad;
    }
}
