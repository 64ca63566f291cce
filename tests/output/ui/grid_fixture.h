/*
 * A gtest fixture base for the grid tests. SetUp points the program folder at a temporary folder,
 * creates and fills a three-row UYE table on the embedded engine, and opens a DataSet over it
 * sorted by BLUYEKODU. TearDown clears the program folder again. Column() and Design() build
 * layouts, and Settle() lets pending events run. Scripted dialogs are installed for the fixture's
 * life, so tests can read the messages through dialogs.texts().
 */
#pragma once

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/dataset.h"
#include "embedded_database.h"
#include "output/grid_layout.h"
#include "temp_program_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace tervona::test {

// A small member table on the embedded engine, opened in a data set, a
// program folder for layout and export files, and scripted messages.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        // Row 2 has no address, and row 3 has no dues or date, so tests can check how empty cells
        // are shown and exported.
        db.exec("CREATE TABLE UYE (BLUYEKODU INTEGER NOT NULL PRIMARY KEY, "
                "ADI VARCHAR(25) CHARACTER SET WIN1254, ADRES VARCHAR(60) CHARACTER SET WIN1254, "
                "AIDAT NUMERIC(15,2), GIRIS DATE)");
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (1, 'Ayşe', 'Çankaya Ankara', 1250.5, '2020-03-01')"));
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (2, 'Ömer', NULL, 75, '2021-11-30')"));
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (3, 'İpek', 'Konak İzmir', NULL, NULL)"));
        // data is declared last, so it is destroyed before the database whose connection and
        // transaction it uses.
        data = std::make_unique<DataSet>(db.connection, *db.transaction, QStringLiteral("Uye_Ds"));
        data->setSelectSql(QStringLiteral("SELECT * FROM UYE ORDER BY BLUYEKODU"));
        data->open();
    }
    // Clears the program folder before the temporary folder is removed along with the fixture.
    void TearDown() override { setProgramFolder({}); }

    static GridColumn Column(const char* field, const QString& caption, int width,
                             ColumnAlignment alignment = ColumnAlignment::Left)
    {
        GridColumn column;
        column.fieldName = QString::fromLatin1(field);
        column.caption = caption;
        column.width = width;
        column.alignment = alignment;
        return column;
    }

    // The design of the member list in small: number, name, address,
    // dues, date of joining.
    static GridLayout Design()
    {
        GridLayout layout;
        layout.columns = {Column("BLUYEKODU", QStringLiteral("Üye No"), 60, ColumnAlignment::Right),
                          Column("ADI", QStringLiteral("Adı"), 120),
                          Column("ADRES", QStringLiteral("Adres"), 200),
                          Column("AIDAT", QStringLiteral("Aidat"), 80, ColumnAlignment::Right),
                          Column("GIRIS", QStringLiteral("Giriş"), 90)};
        return layout;
    }

    static void Settle()
    {
        // Uses three rounds, so events posted during one round still run in a later round.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Members are built in declaration order: the folder and database first, then the dialogs and
    // their scope, and the data set last in SetUp.
    TempProgramFolder folder;
    EmbeddedDatabase db;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scopedDialogs{dialogs};
    std::unique_ptr<DataSet> data;
};

} // namespace tervona::test
