/*
 * Stores sheet cells as fixed-size records that point into one shared text pool. Loaders call keep
 * to put text in the pool and add to record cells in any order. They then call finish once, which
 * sorts the cells if needed, drops duplicates and builds a per-row index. text and isNumber look
 * cells up through that index with a binary search over the row's columns.
 */
#include "output/spreadsheet/sheet_cells.h"

#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"

#include <algorithm>

namespace tervona {

SheetCells::Stretch SheetCells::keep(QStringView text)
{
    if (text.isEmpty())
        return {};
    // Keeps the pool below 2^31 characters, so an offset never reaches the bit used as the number
    // mark.
    if (qsizetype(pool_.size()) + text.size() > qsizetype(0x7FFFFFFF))
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooLarge));
    Stretch s{quint32(pool_.size()), quint32(text.size())};
    pool_.append(text);
    return s;
}

void SheetCells::add(quint32 row, quint32 column, Stretch text, bool number)
{
    if (row == 0 || row > kMaxRows)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyRows));
    if (column == 0 || column > kMaxColumns)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyColumns));
    // An empty stretch is dropped only after the row and column checks, so a bad place still
    // throws.
    if (text.length == 0)
        return;
    if (cells_.size() >= kMaxCells)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyCells));
    if (text.length > kMaxLength)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooLarge));
    // Order is only tracked, not enforced. A cell at or before the previous place marks the list
    // unsorted for finish.
    if (!cells_.empty()) {
        const Cell& last = cells_.back();
        if (row < last.row || (row == last.row && column <= last.column()))
            ordered_ = false;
    }
    // The length goes above the 15 column bits: column 3 with 10 characters packs to 3 | 10<<15 =
    // 327683.
    cells_.push_back({row, text.offset | (number ? kNumberMark : 0u), column | (text.length << kColumnBits)});
    lastRow_ = std::max(lastRow_, row);
}

void SheetCells::requireRoom(quint64 count) const
{
    if (quint64(cells_.size()) + count > kMaxCells)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooManyCells));
}

void SheetCells::finish()
{
    if (!ordered_) {
        // The last cell given for a place wins, as a spreadsheet program
        // would keep the last one it read.
        std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column() < b.column();
        });
        // The sort is stable, so the last cell added at a place comes last. unique over the
        // reversed range keeps that last one and moves the kept cells to the back, so the erase
        // removes the front.
        auto last = std::unique(cells_.rbegin(), cells_.rend(), [](const Cell& a, const Cell& b) {
            return a.row == b.row && a.column() == b.column();
        });
        cells_.erase(cells_.begin(), last.base());
        ordered_ = true;
    }
    pool_.squeeze();
    // One slot per row from 0 to lastRow_+1; the extra slot marks where the last row ends. For
    // cells in rows 1, 1 and 3 it becomes [0, 0, 2, 2, 3].
    rowStart_.assign(size_t(lastRow_) + 2, 0);
    size_t at = 0;
    for (quint32 r = 1; r <= lastRow_ + 1; ++r) {
        while (at < cells_.size() && cells_[at].row < r)
            ++at;
        rowStart_[r] = quint32(at);
    }
}

const SheetCells::Cell* SheetCells::find(int column, int row) const
{
    // Before finish the index is empty, so every lookup gives nothing.
    if (row < 1 || quint32(row) > lastRow_ || column < 1 || rowStart_.empty())
        return nullptr;
    const auto begin = cells_.begin() + rowStart_[size_t(row)];
    const auto end = cells_.begin() + rowStart_[size_t(row) + 1];
    // Binary search within the row, which finish left sorted by column.
    const auto found = std::lower_bound(begin, end, quint32(column),
                                        [](const Cell& c, quint32 col) { return c.column() < col; });
    if (found == end || found->column() != quint32(column))
        return nullptr;
    return &*found;
}

QString SheetCells::text(int column, int row) const
{
    const Cell* cell = find(column, row);
    return cell ? pool_.mid(cell->offset(), cell->length()) : QString();
}

bool SheetCells::isNumber(int column, int row) const
{
    const Cell* cell = find(column, row);
    return cell && cell->isNumber();
}

} // namespace tervona
