/*
 * Presents an SmsRecipientList, held by reference and never copied, as a six-column table. It
 * shows the send mark, member number, names and both phone numbers, and colours each row by
 * whether its number is valid. The owner changes the list directly and must then call reset() or
 * marksChanged() so that views re-read it.
 */
#include "messaging/ui/recipient_model.h"

#include <QColor>

namespace tervona {

RecipientModel::RecipientModel(SmsRecipientList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

int RecipientModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : list_.size();
}

int RecipientModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QColor RecipientModel::validColour()
{
    return QColor(0xAE, 0xFF, 0xD7);
}

QColor RecipientModel::invalidColour()
{
    return QColor(0xFF, 0xCA, 0xCA);
}

QVariant RecipientModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond the list answer with nothing, so a view that asks between a list change and
    // reset() gets no stale row.
    if (!index.isValid() || index.row() >= list_.size())
        return {};
    const SmsRecipient& r = list_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Mark:
            // Only the send flag is shown as "X"; an unmarked row shows an empty cell.
            return r.send ? QStringLiteral("X") : QString();
        case MemberNo:
            return r.memberNo;
        case Name:
            return r.name;
        case Surname:
            return r.surname;
        case Gsm:
            return r.gsm;
        case NormalisedGsm:
            return r.normalisedGsm;
        default:
            return {};
        }
    case Qt::BackgroundRole:
        // The colour depends on the whole row's number, so every cell of the row shares it.
        return r.hasValidNumber() ? validColour() : invalidColour();
    case Qt::ForegroundRole:
        // Fixed black text stays readable on both light backgrounds, whatever the palette.
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        if (index.column() == Mark)
            return int(Qt::AlignCenter);
        if (index.column() == MemberNo)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RecipientModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Mark:
        return QStringLiteral("X");
    case MemberNo:
        return QStringLiteral("Üye No (#1)");
    case Name:
        return QStringLiteral("Adı (#2)");
    case Surname:
        return QStringLiteral("Soyadı (#3)");
    case Gsm:
        return QStringLiteral("Gsm No");
    case NormalisedGsm:
        return QStringLiteral("Düzeltilmiş Gsm No");
    default:
        return {};
    }
}

void RecipientModel::reset()
{
    // Nothing happens between the two calls because the list has already been replaced; the reset
    // makes views re-read every row and column.
    beginResetModel();
    endResetModel();
}

void RecipientModel::marksChanged(int row)
{
    // An empty list emits nothing, since index(0, Mark) would be invalid.
    if (list_.isEmpty())
        return;
    // With 5 rows, marksChanged() covers rows 0 to 4 of the mark column, and marksChanged(2)
    // covers row 2 only.
    const int first = row < 0 ? 0 : row;
    const int last = row < 0 ? list_.size() - 1 : row;
    emit dataChanged(index(first, Mark), index(last, Mark), {Qt::DisplayRole});
}

} // namespace tervona
