/*
 * Checks a window's grid layout files: a customised layout saved under the window name, the design
 * stored beside it when the window opens with the saved layout applied on top, reloading either
 * one, and where exports go.
 */
#include "output/window_layouts.h"

#include "common/folders.h"
#include "output/layout_file.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tervona;

namespace {

class WindowLayoutsTest : public ::testing::Test {
protected:
    // Every path below lies under this temporary program folder, and TearDown clears the setting
    // so it does not outlive the folder.
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override { setProgramFolder(QString()); }

    // Widths stay at their default, which the test later reads back from the stored design as 64.
    static GridLayout DesignGrid()
    {
        GridLayout grid;
        for (const char* field : {"BLUYEKODU", "ADI", "SOYADI"}) {
            GridColumn column;
            column.fieldName = QString::fromLatin1(field);
            grid.columns.push_back(column);
        }
        return grid;
    }

    TempProgramFolder folder;
};

} // namespace

TEST_F(WindowLayoutsTest, OpeningStoresTheDesignAndAppliesTheSavedLayout)
{
    GridLayout customised = DesignGrid();
    customised.columns[1].visible = false;
    customised.columns[2].width = 300;
    SaveCustomisedLayout(customised, QStringLiteral("F_UyeF"));
    EXPECT_TRUE(QFile::exists(folder.iniPath() + QStringLiteral("/F_UyeF.agr")));

    GridLayout grid = DesignGrid();
    StoreDesignAndApplySaved(grid, QStringLiteral("F_UyeF"));
    EXPECT_TRUE(QFile::exists(folder.iniPath() + QStringLiteral("/F_UyeF_o.agr")));
    EXPECT_FALSE(grid.columns[1].visible);
    EXPECT_EQ(grid.columns[2].width, 300);

    // "Orjinal Tablo Yerleşimini Yükle" returns to the design.
    LoadGridLayout(grid, DesignLayoutName(QStringLiteral("F_UyeF")));
    EXPECT_TRUE(grid.columns[1].visible);
    EXPECT_EQ(grid.columns[2].width, 64);

    // A column hidden after the last save comes back with the saved layout.
    grid.columns[0].visible = false;
    LoadGridLayout(grid, SavedLayoutName(QStringLiteral("F_UyeF")));
    EXPECT_TRUE(grid.columns[0].visible);
    EXPECT_FALSE(grid.columns[1].visible);
}

TEST_F(WindowLayoutsTest, ExportsGoToTheTemporaryFolderOfTheProgram)
{
    const QString base = QDir::toNativeSeparators(folder.path() + QStringLiteral("/TEMP/Temp"));
    EXPECT_EQ(ExportBaseName(), base);
    EXPECT_EQ(ExportDoneMessage(), base + QStringLiteral(" dizinine aktarım yapılmıştır. Kontrol ediniz."));
}
