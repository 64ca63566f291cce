/*
 * Read-only table model over a copy of an import result's rows. setResult resets the model
 * together with the overwrite and afterImport flags, which the colours and the state text depend
 * on. Each line gets a background by kind, right alignment in the number columns and display text
 * from its fields.
 */
#include "members/ui/dues_check_model.h"

#include "members/payment_amounts.h"

#include <QBrush>
#include <QColor>

namespace tervona {

namespace {

const char* const kHeadings[] = {"Satır", "Kimlik", "Üye", "Tutar", "Mevcut Tutar", "Durum"};

QString amountText(const QVariant& amount)
{
    // Format with a positive and a negative section, handed to AmountText for both amount columns.
    return AmountText(amount, QStringLiteral(",0.00;-,0.00"));
}

QColor colourOf(const DuesRow& row, bool overwrite)
{
    switch (row.kind) {
    // New lines are green. A Replace line is highlighted only when overwriting is on and it has no
    // detail; otherwise it is grey like Same and OtherBranch. Any other kind gets the red-tinted
    // default.
    case DuesRowKind::New: return QColor(0xE6, 0xF4, 0xE6);
    case DuesRowKind::Replace:
        return overwrite && row.detail.isEmpty() ? QColor(0xFF, 0xF3, 0xD6) : QColor(0xF0, 0xF0, 0xF0);
    case DuesRowKind::Same:
    case DuesRowKind::OtherBranch: return QColor(0xF0, 0xF0, 0xF0);
    default: return QColor(0xFF, 0xE6, 0xE6);
    }
}

} // namespace

DuesCheckModel::DuesCheckModel(QObject* parent) : QAbstractTableModel(parent) {}

void DuesCheckModel::setResult(const DuesImportResult& result, bool overwrite, bool afterImport)
{
    beginResetModel();
    // The rows are copied, so the model does not depend on the result's lifetime.
    rows_ = result.rows;
    overwrite_ = overwrite;
    afterImport_ = afterImport;
    endResetModel();
}

void DuesCheckModel::clear()
{
    // Only the rows go; the flags stay until the next setResult.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int DuesCheckModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int DuesCheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::size(kHeadings));
}

QVariant DuesCheckModel::data(const QModelIndex& index, int role) const
{
    // Indexes past the copied rows give an empty value.
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const DuesRow& r = rows_[size_t(index.row())];
    if (role == Qt::BackgroundRole)
        return QBrush(colourOf(r, overwrite_));
    // The line number and the two amount columns are right-aligned; the rest use the view's
    // default.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 || index.column() == 3 || index.column() == 4
                   ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return r.row;
    case 1: return r.keyText;
    case 2: return r.memberName;
    case 3: return amountText(r.amount);
    case 4: return amountText(r.existing);
    // The state text depends on both flags, so the same line can read differently before and after
    // the import.
    case 5: return DuesRowStateText(r, overwrite_, afterImport_);
    default: return {};
    }
}

QVariant DuesCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal headings come from kHeadings as UTF-8; anything else goes to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(std::size(kHeadings)))
        return QString::fromUtf8(kHeadings[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace tervona
