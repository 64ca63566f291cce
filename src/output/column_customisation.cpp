/*
 * Edits a copy of a GridLayout for the column customisation dialog: checks, reordering and the
 * fixed-column count change only the copy, and accept() alone writes it back. One selection index
 * is shared by moveUp, moveDown, search and selectedColumn, and it follows a column when that
 * column is swapped.
 */
#include "output/column_customisation.h"

#include "common/text_rules.h"
#include "common/user_dialogs.h"

#include <algorithm>

namespace tervona {

ColumnCustomisation::ColumnCustomisation(const GridLayout& grid)
    : work_(grid)
{
}

QString ColumnCustomisation::lineText(int line) const
{
    // There is no range check, so line must lie in 0..count()-1.
    const GridColumn& column = work_.columns[size_t(line)];
    return column.caption + QLatin1Char('-') + column.fieldName;
}

void ColumnCustomisation::setAllChecked(bool checked)
{
    for (GridColumn& column : work_.columns)
        column.visible = checked;
}

QString ColumnCustomisation::checkAllCaption(bool checked)
{
    return checked ? QStringLiteral("Hepsini Kaldır") : QStringLiteral("Hepsini İşaretle");
}

QString ColumnCustomisation::totalText() const
{
    return QStringLiteral("Toplam Sütun Sayısı : ") + QString::number(count());
}

GridColumn* ColumnCustomisation::selectedColumn()
{
    return hasSelection() ? &work_.columns[size_t(selected_)] : nullptr;
}

void ColumnCustomisation::swap(int line, int other)
{
    std::swap(work_.columns[size_t(line)], work_.columns[size_t(other)]);
    // The selection moves with the column, so repeated moveUp calls carry the same column to the
    // top.
    selected_ = other;
}

void ColumnCustomisation::moveUp()
{
    // Also stops at -1, where nothing is selected, and at the first line.
    if (selected_ > 0)
        swap(selected_, selected_ - 1);
}

void ColumnCustomisation::moveDown()
{
    if (selected_ >= 0 && selected_ < count() - 1)
        swap(selected_, selected_ + 1);
}

void ColumnCustomisation::search(const QString& text)
{
    const QString wanted = TrUpper(text);
    // An empty text matches every line and selects the last one; with no match the selection stays
    // as it was.
    for (int line = 0; line < count(); ++line) {
        if (TrUpper(lineText(line)).startsWith(wanted))
            selected_ = line;
    }
}

bool ColumnCustomisation::accept(GridLayout& grid) const
{
    const bool anyChecked = std::any_of(work_.columns.begin(), work_.columns.end(),
                                        [](const GridColumn& column) { return column.visible; });
    if (!anyChecked) {
        userDialogs().information(QStringLiteral("Bilgi"), QStringLiteral("En az bir tane alan seçmelisiniz"));
        return false;
    }
    // The whole layout is replaced, including the column order and the fixed column count.
    grid = work_;
    return true;
}

} // namespace tervona
