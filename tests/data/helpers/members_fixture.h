#pragma once

#include "embedded_database.h"

#include "common/scripted_dialogs.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"

#include <gtest/gtest.h>

#include <memory>

namespace tervona::test {

// A small member table on the embedded engine, keys with gaps and one key
// too large for the shortest number format, and the dialogs scripted.
class MembersFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec("CREATE TABLE UYE (BLUYEKODU DOUBLE PRECISION NOT NULL PRIMARY KEY, "
                "ADI VARCHAR(25) CHARACTER SET WIN1254 COLLATE PXW_TURK, SUBEKODU VARCHAR(5))");
        db.exec("INSERT INTO UYE VALUES (10, 'AYŞE', 'A')");
        db.exec("INSERT INTO UYE VALUES (20, 'BURAK', 'B')");
        db.exec("INSERT INTO UYE VALUES (30, 'CEMİL', 'A')");
        db.exec("INSERT INTO UYE VALUES (40, 'DESCARTES', 'B')");
        db.exec("INSERT INTO UYE VALUES (1234567, 'ÖMER', 'A')");
    }

    std::unique_ptr<DataSet> dataSet(const QString& name, const QString& sql = {})
    {
        auto ds = std::make_unique<DataSet>(db.connection, *db.transaction, name);
        if (!sql.isEmpty())
            ds->setSelectSql(sql);
        return ds;
    }

    EmbeddedDatabase db;
    ScriptedDialogs dialogs;
    ScopedUserDialogs useDialogs{dialogs};
};

} // namespace tervona::test
