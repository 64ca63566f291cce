// The cells of one sheet of an Office Open XML workbook (.xlsx): the
// workbook names its sheets in order and their parts through its
// relations, the style sheet tells which cells are dates, and text cells
// mostly point into the shared strings.
#include "output/spreadsheet/sheet_loaders.h"

#include "output/spreadsheet/cell_text.h"
#include "output/spreadsheet/sheet_cells.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"
#include "output/spreadsheet/xml_entry_stream.h"
#include "output/spreadsheet/zip_archive.h"

#include <QHash>

#include <cmath>

#include <vector>

namespace tervona {

namespace {

using T = QXmlStreamReader;

// from1904 chooses the date base that SerialDateText uses for serial numbers; sheetPart is the
// archive path of the chosen sheet's XML.
struct Workbook {
    bool from1904 = false;
    QString sheetPart;
};

// Turns a relation Target into an archive entry name. A Target starting with '/' is taken from the
// archive root; any other is taken relative to xl/. Each "/../" is removed together with the
// segment before it: "../other/s.xml" becomes "xl/../other/s.xml", then "other/s.xml".
QString partPath(const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString path = QStringLiteral("xl/") + target;
    // "../" steps out of xl/ as a relation may say
    while (path.contains(QStringLiteral("/../"))) {
        const qsizetype up = path.indexOf(QStringLiteral("/../"));
        const qsizetype parent = path.lastIndexOf(QLatin1Char('/'), up - 1);
        path.remove(parent + 1, up + 4 - parent - 1);
    }
    return path;
}

// One pass over workbook.xml picks up the date1904 flag and the relation id of the sheet-th
// <sheet> element in document order, and it stops at that sheet. The id attribute is matched by
// its local name, whatever its prefix. With no id, no relations entry or no matching Relationship,
// the sheet part falls back to xl/worksheets/sheet<N>.xml.
Workbook readWorkbook(ZipArchive& zip, int sheet)
{
    Workbook book;
    QString relationId;
    int seen = 0;
    StreamXmlEntry(zip, QStringLiteral("xl/workbook.xml"), [&](T& xml) {
        if (!xml.isStartElement())
            return true;
        if (xml.name() == QLatin1String("workbookPr")) {
            const QStringView flag = xml.attributes().value(QLatin1String("date1904"));
            book.from1904 = flag == QLatin1String("1") || flag == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet") && ++seen == sheet) {
            for (const QXmlStreamAttribute& a : xml.attributes())
                if (a.name() == QLatin1String("id"))
                    relationId = a.value().toString();
            return false;
        }
        return true;
    });
    if (seen < sheet)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kSheetMissing) + QString::number(sheet)
                               + QString::fromUtf8(spreadsheet_texts::kSheetMissingTail));
    const QString relations = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!relationId.isEmpty() && zip.contains(relations)) {
        StreamXmlEntry(zip, relations, [&](T& xml) {
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")
                && xml.attributes().value(QLatin1String("Id")) == relationId) {
                book.sheetPart = partPath(xml.attributes().value(QLatin1String("Target")).toString());
                return false;
            }
            return true;
        });
    }
    if (book.sheetPart.isEmpty())
        book.sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet);
    return book;
}

// The shape of each cell style, by its index.
std::vector<NumberShape> readStyles(ZipArchive& zip)
{
    std::vector<NumberShape> styles;
    const QString part = QStringLiteral("xl/styles.xml");
    if (!zip.contains(part))
        return styles;
    QHash<int, NumberShape> custom;
    bool inCellStyles = false;
    StreamXmlEntry(zip, part, [&](T& xml) {
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("numFmt")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                custom.insert(id, FormatCodeShape(xml.attributes().value(QLatin1String("formatCode"))));
            } else if (name == QLatin1String("cellXfs")) {
                inCellStyles = true;
            } else if (name == QLatin1String("xf") && inCellStyles) {
                // At most 65536 styles are kept; a cell whose style index lies beyond them is
                // treated as NumberShape::Number in readSheet.
                if (styles.size() >= 65536)
                    return false;
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                styles.push_back(custom.contains(id) ? custom.value(id) : BuiltInFormatShape(id));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            return false;
        }
        return true;
    });
    return styles;
}

// Shared strings go straight into the sheet's pool; cells then point at
// them without copying.
std::vector<SheetCells::Stretch> readSharedStrings(ZipArchive& zip, SheetCells& cells)
{
    std::vector<SheetCells::Stretch> strings;
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    if (!zip.contains(part))
        return strings;
    QString text;
    int skipDepth = 0;  // inside phonetic runs, which are not shown
    bool inText = false;
    StreamXmlEntry(zip, part, [&](T& xml) {
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            // skipDepth counts nesting, so everything inside rPh or phoneticPr, its own <t>
            // included, is ignored until the matching end tag.
            if (skipDepth > 0 || name == QLatin1String("rPh") || name == QLatin1String("phoneticPr"))
                ++skipDepth;
            else if (name == QLatin1String("si"))
                text.clear();
            else if (name == QLatin1String("t"))
                inText = true;
        } else if (xml.isEndElement()) {
            if (skipDepth > 0)
                --skipDepth;
            else if (xml.name() == QLatin1String("t"))
                inText = false;
            else if (xml.name() == QLatin1String("si")) {
                // More shared strings than kMaxCells throws kTooManyCells before the next string
                // is kept.
                if (strings.size() >= SheetCells::kMaxCells)
                    throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyCells));
                strings.push_back(cells.keep(text));
            }
        } else if (xml.isCharacters() && inText && skipDepth == 0) {
            text += xml.text();
        }
        return true;
    });
    return strings;
}

// "BC12" gives column 55; the row part is not looked at here.
quint32 referenceColumn(QStringView reference)
{
    quint32 column = 0;
    for (const QChar c : reference) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            column = column * 26 + (u - 'A' + 1);
        else if (u >= 'a' && u <= 'z')
            column = column * 26 + (u - 'a' + 1);
        else
            break;
        if (column > SheetCells::kMaxColumns)
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyColumns));
    }
    return column;
}

// Text that fails to parse as an unsigned number, such as "-1" or "1e3", or that exceeds limit
// throws the given message.
quint32 boundedNumber(QStringView text, quint32 limit, const char* message)
{
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    if (!ok || n > limit)
        throw SpreadsheetError(QString::fromUtf8(message));
    return quint32(n);
}

// row and column carry over from cell to cell: a <row> without r takes the previous row + 1 and a
// <c> without r the next column. A cell's value and inline text are gathered between its start and
// end tags, and it is added to cells at </c>.
void readSheet(ZipArchive& zip, const Workbook& book, const std::vector<NumberShape>& styles,
               const std::vector<SheetCells::Stretch>& strings, SheetCells& cells)
{
    if (!zip.contains(book.sheetPart))
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged) + book.sheetPart
                               + QStringLiteral(" bölümü yok."));
    enum class Kind { Number, Shared, Inline, Boolean, IsoDate, Text };
    quint32 row = 0, column = 0;
    Kind kind = Kind::Number;
    QString value, inlineText;
    int style = 0;
    bool inValue = false, inInline = false, inInlineText = false, inCell = false;
    StreamXmlEntry(zip, book.sheetPart, [&](T& xml) {
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("row")) {
                const QStringView r = xml.attributes().value(QLatin1String("r"));
                // r="0" gets past boundedNumber, but the check below still rejects row 0.
                row = r.isEmpty() ? row + 1 : boundedNumber(r, SheetCells::kMaxRows, spreadsheet_texts::kTooManyRows);
                if (row == 0 || row > SheetCells::kMaxRows)
                    throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyRows));
                column = 0;
            } else if (name == QLatin1String("c")) {
                const QXmlStreamAttributes a = xml.attributes();
                const QStringView r = a.value(QLatin1String("r"));
                // A reference with no letters, such as "12", gives column 0, which is taken as
                // column 1.
                column = r.isEmpty() ? column + 1 : referenceColumn(r);
                if (column == 0)
                    column = 1;
                const QStringView t = a.value(QLatin1String("t"));
                kind = t.isEmpty() || t == QLatin1String("n") ? Kind::Number
                       : t == QLatin1String("s")              ? Kind::Shared
                       : t == QLatin1String("inlineStr")      ? Kind::Inline
                       : t == QLatin1String("b")              ? Kind::Boolean
                       : t == QLatin1String("d")              ? Kind::IsoDate
                                                              : Kind::Text;  // "str", "e"
                // A missing or non-numeric s gives style 0.
                style = a.value(QLatin1String("s")).toInt();
                // resize(0) empties the buffers but keeps their capacity for the next cell.
                value.resize(0);
                inlineText.resize(0);
                inCell = true;
            } else if (inCell && name == QLatin1String("v")) {
                inValue = true;
            } else if (inCell && name == QLatin1String("is")) {
                inInline = true;
            } else if (inInline && name == QLatin1String("t")) {
                inInlineText = true;
            } else if (inInline && name == QLatin1String("rPh")) {
                inInlineText = false;
            }
        } else if (xml.isEndElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("v")) {
                inValue = false;
            } else if (name == QLatin1String("is")) {
                inInline = false;
            } else if (name == QLatin1String("t")) {
                inInlineText = false;
            } else if (name == QLatin1String("c") && inCell) {
                inCell = false;
                // A cell that comes before any <row> goes into row 1.
                if (row == 0)
                    row = 1;
                // An empty <v> adds nothing. An index outside the table throws kBadSharedString:
                // with 3 shared strings, "3" throws. The stored Stretch is added without copying
                // its text.
                if (kind == Kind::Shared) {
                    bool ok = false;
                    const qulonglong index = value.trimmed().toULongLong(&ok);
                    if (value.trimmed().isEmpty())
                        return true;
                    if (!ok || index >= strings.size())
                        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kBadSharedString));
                    cells.add(row, column, strings[size_t(index)]);
                } else if (kind == Kind::Inline) {
                    cells.add(row, column, inlineText);
                } else if (kind == Kind::Boolean) {
                    if (!value.isEmpty())
                        cells.add(row, column, QString::fromUtf8(value.trimmed() == QLatin1String("1")
                                                                     ? spreadsheet_texts::kTrue
                                                                     : spreadsheet_texts::kFalse));
                } else if (kind == Kind::IsoDate) {
                    cells.add(row, column, IsoDateText(value.trimmed()));
                } else if (kind == Kind::Text) {
                    // Formula strings ("str") and errors ("e") are kept as written.
                    cells.add(row, column, value);
                } else if (!value.isEmpty()) {
                    bool ok = false;
                    const double number = value.trimmed().toDouble(&ok);
                    if (!ok) {
                        cells.add(row, column, value);
                    } else {
                        const NumberShape shape =
                            style >= 0 && size_t(style) < styles.size() ? styles[size_t(style)] : NumberShape::Number;
                        cells.add(row, column, SerialDateText(number, shape, book.from1904),
                                  shape == NumberShape::Number && std::isfinite(number));
                    }
                }
            }
        } else if (xml.isCharacters()) {
            if (inValue)
                value += xml.text();
            else if (inInlineText)
                inlineText += xml.text();
        }
        return true;
    });
}

} // namespace

// The workbook comes first, so a missing sheet throws before any other part is read. The shared
// strings must be in the cells' pool before the sheet's cells point at them, and finish is called
// last.
void LoadXlsxSheet(ZipArchive& zip, int sheet, SheetCells& cells)
{
    const Workbook book = readWorkbook(zip, sheet);
    const std::vector<NumberShape> styles = readStyles(zip);
    const std::vector<SheetCells::Stretch> strings = readSharedStrings(zip, cells);
    readSheet(zip, book, styles, strings, cells);
    cells.finish();
}

} // namespace tervona
