/*
 * Column lists of the main database's tables, fed to createTable; legacy leaves out upgrade-added
 * columns.
 */
#pragma once

#include "data/schema/table_builder.h"

namespace tervona::schema {

Columns uyeColumns(bool legacy);
Columns odemeColumns();
Columns degistirilenlerColumns();
Columns personelColumns(bool legacy);
Columns ayarColumns(bool legacy);
Columns subeColumns(bool legacy);

} // namespace tervona::schema
