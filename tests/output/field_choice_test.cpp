/*
 * Tests the field chooser, which moves field names between a sorted list of available fields and a
 * list of chosen fields in the order they were chosen. Each move returns the row to select next in
 * the list the fields left, or -1 when that list is empty. A preview asks for at least one chosen
 * field and shows an information dialog otherwise. The pixel-to-character width rule is checked
 * with worked numbers.
 */
#include "output/field_choice.h"

#include "common/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tervona;

TEST(FieldChoice, FieldsMoveBetweenTheListsAndTheSelectionStaysInPlace)
{
    FieldChoice choice({"SOYADI", "ADI", "BLUYEKODU", "IL"});
    EXPECT_EQ(choice.available(), (QStringList{"ADI", "BLUYEKODU", "IL", "SOYADI"}));
    EXPECT_FALSE(choice.canReturn());

    // Taking row 3 of four leaves three rows, so the new last row is 2. Taking rows 0 and 2 of the
    // remaining three leaves the selection at row 0.
    EXPECT_EQ(choice.choose({3}), 2);          // SOYADI was last: the new last row
    EXPECT_EQ(choice.choose({0, 2}), 0);       // ADI and IL
    EXPECT_EQ(choice.chosen(), (QStringList{"SOYADI", "ADI", "IL"}));
    EXPECT_EQ(choice.available(), (QStringList{"BLUYEKODU"}));

    // Chosen was SOYADI, ADI, IL. Giving back row 1 leaves IL at row 1, and ADI goes back into
    // available in sorted order.
    EXPECT_EQ(choice.giveBack({1}), 1);        // ADI goes back in sorted place
    EXPECT_EQ(choice.available(), (QStringList{"ADI", "BLUYEKODU"}));
    EXPECT_EQ(choice.chosen(), (QStringList{"SOYADI", "IL"}));

    choice.chooseAll();
    EXPECT_FALSE(choice.canChoose());
    EXPECT_EQ(choice.chosen(), (QStringList{"SOYADI", "IL", "ADI", "BLUYEKODU"}));
    // Nothing is left to choose, so the returned row is -1.
    EXPECT_EQ(choice.choose({0}), -1);
    choice.giveBackAll();
    EXPECT_EQ(choice.available(), (QStringList{"ADI", "BLUYEKODU", "IL", "SOYADI"}));
    EXPECT_FALSE(choice.canReturn());
}

TEST(FieldChoice, PreviewNeedsAChosenField)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    FieldChoice choice({"ADI"});
    EXPECT_FALSE(choice.readyForPreview());
    EXPECT_EQ(dialogs.texts(), QStringList{"Seçili çıktı için en az 1 alan seçilmelidir"});
    EXPECT_EQ(dialogs.shown()[0].caption, "Bilgi");
    choice.chooseAll();
    EXPECT_TRUE(choice.readyForPreview());
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST(FieldChoice, DisplayWidthFromPixels)
{
    EXPECT_EQ(DisplayWidthInCharacters(64, 6, 0), 10);   // (64 + 3 - 0 - 3) / 6
    EXPECT_EQ(DisplayWidthInCharacters(120, 7, 1), 17);  // (120 + 3 - 1 - 3) / 7
    // A zero character width gives 0 instead of dividing.
    EXPECT_EQ(DisplayWidthInCharacters(50, 0, 0), 0);
}
