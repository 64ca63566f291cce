// The cells of one sheet of an OpenDocument spreadsheet (.ods): the sheets
// are the tables of content.xml in order; rows and cells may stand for
// several alike ones; numbers, dates and truth values are read from their
// value attributes, text from the paragraphs of the cell.
#include "output/spreadsheet/sheet_loaders.h"

#include "output/spreadsheet/cell_text.h"
#include "output/spreadsheet/sheet_cells.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"
#include "output/spreadsheet/xml_entry_stream.h"
#include "output/spreadsheet/zip_archive.h"

#include <cmath>
#include <vector>

namespace tervona {

namespace {

using T = QXmlStreamReader;

// Reads a repeat attribute. An absent, unreadable or zero count is taken as one, so the element is
// never dropped. A count above limit throws with the given message instead of being expanded.
quint32 repeatCount(const QXmlStreamAttributes& a, const char* name, quint32 limit, const char* message)
{
    const QStringView text = a.value(QLatin1String(name));
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    if (!ok || n == 0)
        return 1;
    if (n > limit)
        throw SpreadsheetError(QString::fromUtf8(message));
    return quint32(n);
}

// One row as read, before its repeat is known to be within bounds.
struct RowCell {
    // Column number, counted from 1, of the first of the repeated cells.
    quint32 column;
    // How many adjacent columns hold this same text.
    quint32 repeat;
    // Kept in the pool once and shared by every repeat.
    SheetCells::Stretch text;
    bool number;
};

// The cell's text; `number` tells whether it is a number's.
QString valueText(const QXmlStreamAttributes& a, const QString& shown, bool& number)
{
    number = false;
    const QStringView type = a.value(QLatin1String("office:value-type"));
    // Numeric types take office:value, so a cell shown as "1.234,50 TL" with value 1234.5 is
    // stored as "1234.5". When the value cannot be read, the shown text is kept and the cell is
    // not marked as a number.
    if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency")) {
        bool ok = false;
        const double value = a.value(QLatin1String("office:value")).toDouble(&ok);
        number = ok && std::isfinite(value);
        return ok ? NumberCellText(value) : shown;
    }
    // A date-typed cell without office:date-value gives empty text and so is left out.
    if (type == QLatin1String("date"))
        return IsoDateText(a.value(QLatin1String("office:date-value")));
    // Only "true" or "1" read as true; any other value gives the false text.
    if (type == QLatin1String("boolean")) {
        const QStringView v = a.value(QLatin1String("office:boolean-value"));
        return QString::fromUtf8(v == QLatin1String("true") || v == QLatin1String("1") ? spreadsheet_texts::kTrue
                                                                                       : spreadsheet_texts::kFalse);
    }
    return shown;
}

} // namespace

void LoadOdsSheet(ZipArchive& zip, int sheet, SheetCells& cells)
{
    // Counts table:table start elements seen before the wanted sheet's table begins; sheet counts
    // from 1.
    int tables = 0;
    int tableDepth = 0;        // nesting of tables inside the sheet (in cells)
    bool inSheet = false;
    bool inRow = false;
    quint32 row = 0;           // rows before the current one
    quint32 rowRepeat = 1;
    quint32 column = 0;        // columns before the current cell
    std::vector<RowCell> rowCells;
    // the cell being read
    bool inCell = false;
    QXmlStreamAttributes cellAttributes;
    quint32 cellRepeat = 1;
    QString shown;
    int paragraphs = 0;
    int paragraphDepth = 0;    // inside text:p or text:h
    int skipDepth = 0;         // inside annotations, frames, nested tables

    // Expands the finished row. Each collected cell is added once per repeated column and once per
    // repeated row, at rows row+1 through row+rowRepeat. A row repeated 1000 times with two cells
    // of column repeat 3 asks requireRoom for 6000 cells before any is added. Empty rows only
    // advance row, but still must end within kMaxRows.
    auto endRow = [&]() {
        const quint32 first = row + 1;
        if (!rowCells.empty() && quint64(row) + rowRepeat > SheetCells::kMaxRows)
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyRows));
        quint64 perRow = 0;
        for (const RowCell& c : rowCells)
            perRow += c.repeat;
        cells.requireRoom(perRow * rowRepeat);
        for (quint32 r = 0; r < rowRepeat && !rowCells.empty(); ++r)
            for (const RowCell& c : rowCells)
                for (quint32 k = 0; k < c.repeat; ++k)
                    cells.add(first + r, c.column + k, c.text, c.number);
        row += rowRepeat;
        if (row > SheetCells::kMaxRows)
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyRows));
        rowCells.clear();
    };

    StreamXmlEntry(zip, QStringLiteral("content.xml"), [&](T& xml) {
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            // Before the wanted sheet, only table starts are counted and everything else is passed
            // over.
            if (!inSheet) {
                if (name == QLatin1String("table:table") && ++tables == sheet)
                    inSheet = true;
                return true;
            }
            // While skipping, nested starts deepen the skip, so only the matching end element
            // closes it.
            if (skipDepth > 0) {
                ++skipDepth;
                return true;
            }
            // Annotations, drawings and tables inside a cell would otherwise add their text to the
            // cell's shown text.
            if (inCell && (name == QLatin1String("office:annotation") || name == QLatin1String("table:table")
                           || name == QLatin1String("draw:frame") || name == QLatin1String("draw:custom-shape"))) {
                skipDepth = 1;
                return true;
            }
            // A new row restarts the column count, and its repeat is bounded by the row limit.
            if (name == QLatin1String("table:table-row")) {
                inRow = true;
                column = 0;
                rowRepeat = repeatCount(xml.attributes(), "table:number-rows-repeated", SheetCells::kMaxRows,
                                        spreadsheet_texts::kTooManyRows);
            } else if (inRow && (name == QLatin1String("table:table-cell")
                                 || name == QLatin1String("table:covered-table-cell"))) {
                inCell = true;
                // The attributes are copied now because the value type and value are read at the
                // cell's end, after its paragraphs.
                cellAttributes = xml.attributes();
                cellRepeat = repeatCount(cellAttributes, "table:number-columns-repeated", SheetCells::kMaxColumns,
                                         spreadsheet_texts::kTooManyColumns);
                shown.clear();
                paragraphs = 0;
                paragraphDepth = 0;
            } else if (inCell && (name == QLatin1String("text:p") || name == QLatin1String("text:h"))) {
                // Paragraphs after the first start on a new line, so two text:p give "a\nb".
                // Paragraphs nested in one another add no break.
                if (paragraphDepth == 0 && paragraphs++ > 0)
                    shown += QLatin1Char('\n');
                ++paragraphDepth;
            } else if (paragraphDepth > 0) {
                if (name == QLatin1String("text:s")) {
                    // text:s stands for text:c spaces, one when the attribute is absent, capped at
                    // 65535.
                    const quint32 spaces = repeatCount(xml.attributes(), "text:c", 65535, spreadsheet_texts::kTooLarge);
                    shown += QString(qsizetype(spaces), QLatin1Char(' '));
                } else if (name == QLatin1String("text:tab")) {
                    shown += QLatin1Char('\t');
                } else if (name == QLatin1String("text:line-break")) {
                    shown += QLatin1Char('\n');
                } else if (name == QLatin1String("text:note")) {
                    // A note's text is left out, like an annotation.
                    skipDepth = 1;
                }
            }
            return true;
        }
        if (xml.isEndElement()) {
            if (!inSheet)
                return true;
            if (skipDepth > 0) {
                --skipDepth;
                return true;
            }
            if (name == QLatin1String("table:table")) {
                // The wanted sheet's table has ended; this is the only place the callback returns
                // false.
                if (tableDepth == 0)
                    return false;
                --tableDepth;
            } else if (name == QLatin1String("table:table-cell") || name == QLatin1String("table:covered-table-cell")) {
                if (!inCell)
                    return true;
                inCell = false;
                // For example, at column 16000 a repeat of 500 would reach 16500. An empty filler
                // cell like that is dropped, and the column is set to the maximum.
                if (quint64(column) + cellRepeat > SheetCells::kMaxColumns) {
                    // Empty filler up to the last column is what spreadsheet
                    // programs write; anything else beyond it is refused.
                    if (!shown.isEmpty() || !cellAttributes.value(QLatin1String("office:value-type")).isEmpty())
                        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyColumns));
                    column = SheetCells::kMaxColumns;
                    return true;
                }
                bool number = false;
                // Covered cells, which lie under a merged cell, give no text but still take up
                // their columns.
                const QString text = name == QLatin1String("table:covered-table-cell")
                                         ? QString()
                                         : valueText(cellAttributes, shown, number);
                // column counts the columns before this cell, hence +1. Empty cells add nothing
                // but still advance the column.
                if (!text.isEmpty())
                    rowCells.push_back({column + 1, cellRepeat, cells.keep(text), number});
                column += cellRepeat;
            } else if (name == QLatin1String("table:table-row")) {
                if (inRow)
                    endRow();
                inRow = false;
            } else if (paragraphDepth > 0 && (name == QLatin1String("text:p") || name == QLatin1String("text:h"))) {
                --paragraphDepth;
            }
            return true;
        }
        // Character data counts only inside paragraphs of the wanted sheet and outside skipped
        // elements.
        if (xml.isCharacters() && inSheet && skipDepth == 0 && paragraphDepth > 0)
            shown += xml.text();
        return true;
    });
    // The wanted table never began, so the sheet number is beyond the file's tables.
    if (tables < sheet)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kSheetMissing) + QString::number(sheet)
                               + QString::fromUtf8(spreadsheet_texts::kSheetMissingTail));
    // Sorts and indexes the cells so lookups work.
    cells.finish();
}

} // namespace tervona
