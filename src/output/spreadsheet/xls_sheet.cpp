// The cells of one sheet of an Excel 97-2003 workbook (.xls), read through
// FreeXL, which tells dates from numbers by their formats itself.
#include "output/spreadsheet/sheet_loaders.h"

#include "output/spreadsheet/cell_text.h"
#include "output/spreadsheet/sheet_cells.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"

#include <QFile>

#include <freexl.h>

namespace tervona {

namespace {

class XlsHandle {
public:
    ~XlsHandle()
    {
        if (handle_)
            freexl_close(handle_);
    }
    const void** address() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

[[noreturn]] void damaged(int status)
{
    throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged)
                           + QStringLiteral("Excel 97-2003 dosyası okunamadı (FreeXL %1).").arg(status));
}

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return NumberCellText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // "YYYY-MM-DD HH:MM:SS"
        QString iso = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        if (iso.size() > 10)
            iso[10] = QLatin1Char('T');
        return IsoDateText(iso);
    }
    default:
        return QString();
    }
}

} // namespace

void LoadXlsSheet(const QString& path, int sheet, SheetCells& cells)
{
    XlsHandle xls;
    const QByteArray name = QFile::encodeName(path);
    const int opened = freexl_open(name.constData(), xls.address());
    if (opened != FREEXL_OK)
        damaged(opened);
    unsigned int value = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kEncrypted));
    unsigned int sheets = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        damaged(FREEXL_INVALID_HANDLE);
    if (sheet < 1 || unsigned(sheet) > sheets)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kSheetMissing) + QString::number(sheet)
                               + QString::fromUtf8(spreadsheet_texts::kSheetMissingTail));
    int status = freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(sheet - 1));
    if (status != FREEXL_OK)
        damaged(status);
    unsigned int rows = 0;
    unsigned short columns = 0;
    status = freexl_worksheet_dimensions(xls.get(), &rows, &columns);
    if (status != FREEXL_OK)
        damaged(status);
    if (rows > SheetCells::kMaxRows)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyRows));
    if (columns > SheetCells::kMaxColumns)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyColumns));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(xls.get(), r, c, &cell) != FREEXL_OK)
                continue;
            cells.add(r + 1, quint32(c) + 1, cellText(cell));
        }
    }
    cells.finish();
}

} // namespace tervona
