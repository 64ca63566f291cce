#pragma once

#include "output/spreadsheet/sheet_cells.h"

#include <QString>

#include <memory>

namespace tervona {

// Which spreadsheet program the clerk says made the file. Files are told
// apart by their content, so the kind only chooses the wording of
// messages.
enum class SpreadsheetKind { Excel, OpenOffice };

// Reads one sheet of an .xls, .xlsx or .ods workbook as text, cell by
// cell, rows and columns counted from 1. The format is told by the file's
// content, never its name. Open reads the sheet's non-empty cells into a
// compact store; every read while the reader is closed fails with
// "Baglanti Kurulmadı...".
class SpreadsheetReader {
public:
    SpreadsheetReader() = default;
    SpreadsheetReader(SpreadsheetKind kind, QString fileName, int sheet);

    SpreadsheetKind kind() const { return kind_; }
    void setKind(SpreadsheetKind kind) { kind_ = kind; }
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    int sheet() const { return sheet_; }
    void setSheet(int sheet) { sheet_ = sheet; }

    // Throws SpreadsheetError with a message for the user and stays closed
    // when the file cannot be read.
    void open();
    void close();
    bool isActive() const { return cells_ != nullptr; }

    // The last row holding a non-empty cell.
    int usedRows() const;
    // The text of a cell; empty for empty, merged-over or absent cells.
    QString cellText(int column, int row) const;
    // Whether the cell holds a number (its text then has a full stop as
    // the decimal mark and no grouping), not a text typed as one.
    bool cellIsNumber(int column, int row) const;

private:
    void requireActive() const;

    SpreadsheetKind kind_ = SpreadsheetKind::Excel;
    QString fileName_;
    int sheet_ = 1;
    std::unique_ptr<SheetCells> cells_;
};

// "A" is 1, "Z" 26, "AA" 27 ... "CZ" 104; 0 for text that names no column.
int ColumnNumber(const QString& letters);
// The letters of a column number from 1.
QString ColumnLetters(int column);

} // namespace tervona
