/*
 * Tests the working copy that a column-customising dialog edits before it writes back into a
 * GridLayout. One line stands for each column, shown as caption and field name, and it is checked
 * when the column is visible. Moves carry the whole column, width and visibility included, and the
 * selection follows the moved line. Accept writes order, visibility and fixed count back into the
 * grid only when at least one line is checked. Otherwise it shows an information dialog and leaves
 * the grid as it was.
 */
#include "output/column_customisation.h"

#include "common/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// The second column is hidden and 111 wide, so the tests can see that moves carry both of these
// with the line.
GridLayout Grid()
{
    GridLayout grid;
    const struct { const char* field; const char* caption; } columns[] = {
        {"BLUYEKODU", "Üye No"}, {"ADI", "Adı"}, {"ADRES", "Adres"}, {"IL", "İl"}};
    for (const auto& c : columns) {
        GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.caption = QString::fromUtf8(c.caption);
        grid.columns.push_back(column);
    }
    grid.columns[1].width = 111;
    grid.columns[1].visible = false;
    grid.fixedColumns = 1;
    return grid;
}

// One entry per line, in the current order, so a comparison shows both the texts and the order.
QStringList Lines(const ColumnCustomisation& work)
{
    QStringList lines;
    for (int i = 0; i < work.count(); ++i)
        lines << work.lineText(i);
    return lines;
}

} // namespace

TEST(ColumnCustomisation, ShowsOneLinePerColumnCheckedWhenVisible)
{
    ColumnCustomisation work(Grid());
    EXPECT_EQ(Lines(work), (QStringList{"Üye No-BLUYEKODU", "Adı-ADI", "Adres-ADRES", "İl-IL"}));
    EXPECT_TRUE(work.isChecked(0));
    EXPECT_FALSE(work.isChecked(1));
    EXPECT_EQ(work.totalText(), QStringLiteral("Toplam Sütun Sayısı : 4"));
    EXPECT_EQ(work.fixedColumns(), 1);
    EXPECT_FALSE(work.hasSelection());
}

TEST(ColumnCustomisation, MovingCarriesTheWholeColumnAndTheSelectionFollows)
{
    ColumnCustomisation work(Grid());
    work.select(1);
    work.moveDown();
    EXPECT_EQ(work.selected(), 2);
    EXPECT_EQ(work.lineText(2), QStringLiteral("Adı-ADI"));
    EXPECT_FALSE(work.isChecked(2));
    EXPECT_EQ(work.selectedColumn()->width, 111);

    // Moving the first line up or the last line down changes nothing, and the selection stays
    // where it is.
    work.select(0);
    work.moveUp();
    EXPECT_EQ(work.selected(), 0);
    work.select(3);
    work.moveDown();
    EXPECT_EQ(work.selected(), 3);
    EXPECT_EQ(Lines(work), (QStringList{"Üye No-BLUYEKODU", "Adres-ADRES", "Adı-ADI", "İl-IL"}));
}

TEST(ColumnCustomisation, SearchSelectsTheLastLineStartingWithTheText)
{
    ColumnCustomisation work(Grid());
    work.search(QStringLiteral("ad"));
    EXPECT_EQ(work.selected(), 2);
    work.search(QStringLiteral("il"));  // İl, Turkish upper case of "il"
    EXPECT_EQ(work.selected(), 3);
    work.search(QStringLiteral("xyz"));
    EXPECT_EQ(work.selected(), 3);
    EXPECT_EQ(ColumnCustomisation::checkAllCaption(true), QStringLiteral("Hepsini Kaldır"));
    EXPECT_EQ(ColumnCustomisation::checkAllCaption(false), QStringLiteral("Hepsini İşaretle"));
}

TEST(ColumnCustomisation, AcceptNeedsOneCheckedLineThenReplacesTheColumns)
{
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    GridLayout grid = Grid();
    ColumnCustomisation work(grid);
    // With every line unchecked, accept must refuse and show one dialog, and grid.columns[0] must
    // keep its visibility.
    work.setAllChecked(false);

    EXPECT_FALSE(work.accept(grid));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Bilgi"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("En az bir tane alan seçmelisiniz"));
    EXPECT_TRUE(grid.columns[0].visible);

    // Adı is checked and moved to the top, and two columns are fixed. Üye No, now second, stays
    // unchecked from setAllChecked(false), so it comes out hidden.
    work.setChecked(1, true);
    work.select(1);
    work.moveUp();
    work.setFixedColumns(2);
    EXPECT_TRUE(work.accept(grid));
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(grid.columns[0].fieldName, QStringLiteral("ADI"));
    EXPECT_TRUE(grid.columns[0].visible);
    EXPECT_FALSE(grid.columns[1].visible);
    EXPECT_EQ(grid.fixedColumns, 2);
}
