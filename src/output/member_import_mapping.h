#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tervona {

// One line of the mapping grid: a member column, whether it is imported
// and from which spreadsheet column ("A" ... "CZ").
struct ImportMappingRow {
    bool transfer = false;   // AKTAR, shown as "X"
    QString field;           // ALANADI
    QString description;     // ACIKLAMA
    QString column;          // EXCELALANI

    bool operator==(const ImportMappingRow&) const = default;
};
using ImportMapping = std::vector<ImportMappingRow>;

// The import operations offered; the first, "UyeDs", fills members.
QStringList ImportOperationNames();
// The operation's fields as "COLUMN|Description" lines, in order.
QStringList ImportOperationFields(int operation);

// "Data/Ini/ExcelTransfer" + operation + ".Ini".
QString ImportMappingPath(int operation);

// The mapping of an operation: the rows of its mapping file (a row with
// a name already read updates it), then every field of the operation
// updates the row of the same name, or is appended, with its name and
// description. So saved marks and letters survive and new fields come at
// the end.
ImportMapping BuildImportMapping(int operation);
ImportMapping BuildImportMapping(const QString& mappingFile, const QStringList& fields);
// Writes the file anew, one "RecNo<n>" section per row in order; false
// when it could not be written.
bool SaveImportMapping(const QString& mappingFile, const ImportMapping& mapping);

// The spreadsheet columns offered in the grid: "A" ... "Z", "AA" ... "CZ".
QStringList ImportColumnLetters();

} // namespace tervona
