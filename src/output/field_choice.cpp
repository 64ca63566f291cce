/*
 * Moves field names between a sorted available list and a chosen list kept in order. Take removes
 * rows, and SelectionAfter picks the row to highlight next. addAvailable puts each returned name
 * back in its sorted place, so available_ stays sorted through every move.
 */
#include "output/field_choice.h"

#include "common/user_dialogs.h"

#include <algorithm>

namespace tervona {

namespace {

bool FieldLess(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Removes the given rows from list, giving what was removed in row order.
QStringList Take(QStringList& list, QList<int> rows)
{
    // Rows are sorted and made unique: {2,0,2} on [a,b,c,d] takes [a,c] and leaves [b,d]. Rows
    // outside the list are skipped.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList taken;
    for (int row : rows) {
        if (row >= 0 && row < list.size())
            taken << list[row];
    }
    // Rows are removed from the highest down, so an earlier removal does not shift the rows still
    // to go.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (*it >= 0 && *it < list.size())
            list.removeAt(*it);
    }
    return taken;
}

int SelectionAfter(const QStringList& list, const QList<int>& rows)
{
    if (list.isEmpty())
        return -1;
    const int first = rows.isEmpty() ? 0 : *std::min_element(rows.begin(), rows.end());
    // Uses the lowest requested row, clamped to the list: removing row 3 of four leaves three rows
    // and selects row 2.
    return std::clamp(first, 0, int(list.size()) - 1);
}

} // namespace

FieldChoice::FieldChoice(const QStringList& fields)
    : available_(fields)
{
    std::sort(available_.begin(), available_.end(), FieldLess);
}

void FieldChoice::addAvailable(const QString& field)
{
    // upper_bound places a name after any equal one, ignoring case, so the list stays sorted.
    available_.insert(std::upper_bound(available_.begin(), available_.end(), field, FieldLess), field);
}

int FieldChoice::choose(const QList<int>& rows)
{
    chosen_ += Take(available_, rows);
    return SelectionAfter(available_, rows);
}

void FieldChoice::chooseAll()
{
    chosen_ += available_;
    available_.clear();
}

int FieldChoice::giveBack(const QList<int>& rows)
{
    for (const QString& field : Take(chosen_, rows))
        addAvailable(field);
    return SelectionAfter(chosen_, rows);
}

void FieldChoice::giveBackAll()
{
    for (const QString& field : std::as_const(chosen_))
        addAvailable(field);
    chosen_.clear();
}

bool FieldChoice::readyForPreview() const
{
    if (!chosen_.isEmpty())
        return true;
    userDialogs().information(QStringLiteral("Bilgi"), QStringLiteral("Seçili çıktı için en az 1 alan seçilmelidir"));
    return false;
}

int DisplayWidthInCharacters(int pixels, int averageCharWidth, int overhang)
{
    if (averageCharWidth <= 0)
        return 0;
    // For 100 pixels, an average of 6 and no overhang, (100+3-0-3)/6 gives 16 after integer
    // division. A non-positive average gives 0 rather than dividing by zero.
    return (pixels + averageCharWidth / 2 - overhang - 3) / averageCharWidth;
}

} // namespace tervona
