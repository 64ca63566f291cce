#pragma once

#include <QString>
#include <QStringView>

#include <deque>
#include <vector>

namespace tervona {

// The non-empty cells of one sheet as text, kept compactly: every text in
// one pool, each cell a row, a column and a stretch of the pool, so that a
// sheet of hundreds of thousands of rows fits in little memory. Rows and
// columns count from 1.
class SheetCells {
public:
    static constexpr quint32 kMaxRows = 1048576;
    static constexpr quint32 kMaxColumns = 16384;
    // What repeated cells of a hostile sheet may expand to.
    static constexpr size_t kMaxCells = 10'000'000;

    // Adds text to the pool once; the returned stretch may be given to any
    // number of cells.
    struct Stretch {
        quint32 offset = 0;
        quint32 length = 0;
    };
    Stretch keep(QStringView text);
    // Empty texts are not kept. Throws SpreadsheetError beyond the bounds.
    // `number`: the cell holds a number, written as NumberCellText writes it.
    void add(quint32 row, quint32 column, Stretch text, bool number = false);
    void add(quint32 row, quint32 column, QStringView text, bool number = false)
    {
        add(row, column, keep(text), number);
    }
    // Throws when count more cells would go beyond the bound; checked
    // before repeated cells are expanded.
    void requireRoom(quint64 count) const;
    // Sorts the cells when they came out of order; call once after adding.
    void finish();

    // The last row that holds a non-empty cell; 0 for an empty sheet.
    int usedRows() const { return int(lastRow_); }
    QString text(int column, int row) const;
    // Whether the cell holds a number rather than a text typed as one.
    bool isNumber(int column, int row) const;
    size_t cellCount() const { return cells_.size(); }

private:
    // Twelve bytes a cell: the column (up to 16,384) and the text's length
    // (up to 131,071 characters; a spreadsheet cell holds at most 32,767)
    // share one word.
    static constexpr int kColumnBits = 15;
    static constexpr quint32 kMaxLength = (1u << (32 - kColumnBits)) - 1;
    // The pool stays below 2^31 characters, which leaves the offset's top
    // bit for the number mark.
    static constexpr quint32 kNumberMark = 1u << 31;
    struct Cell {
        quint32 row;
        quint32 offsetAndMark;
        quint32 columnAndLength;
        quint32 column() const { return columnAndLength & ((1u << kColumnBits) - 1); }
        quint32 length() const { return columnAndLength >> kColumnBits; }
        quint32 offset() const { return offsetAndMark & ~kNumberMark; }
        bool isNumber() const { return (offsetAndMark & kNumberMark) != 0; }
    };
    const Cell* find(int column, int row) const;
    QString pool_;
    // grows in pieces, never copying what it holds
    std::deque<Cell> cells_;
    std::vector<quint32> rowStart_;  // first cell of each row, by row number
    quint32 lastRow_ = 0;
    bool ordered_ = true;
};

} // namespace tervona
