#pragma once

#include "data/dataset_field.h"

#include <QString>
#include <QVariant>

namespace tervona {

// A cell's text made into the value of a member column, as the Turkish
// regional settings read it: text as it is (within the column's width),
// numbers with a decimal point or a Turkish decimal comma, dates as
// day.month.year. An empty cell gives an empty (NULL) value.
struct ConvertedCell {
    QVariant value;
    QString error;  // empty when the text could be read
    bool ok() const { return error.isEmpty(); }
};
ConvertedCell ConvertCellText(const FieldDef& field, const QString& text);

// The date a clerk's text names, or an invalid date.
QDate ReadImportDate(const QString& text);

} // namespace tervona
