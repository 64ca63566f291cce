/*
 * Lets the user map import fields to spreadsheet column letters. ImportMappingModel holds the
 * mapping rows as a four-column table in which only the letter can be edited, and it colours the
 * marked rows. ImportMappingGrid shows that model and turns Space, Delete, typed letters and
 * clicks on "Aktar" into toggleMark and setLetter calls. Each change re-signals its whole row, so
 * the mark and the background colour update together.
 */
#include "output/ui/import_mapping_grid.h"

#include "common/text_rules.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace tervona {

namespace {

// The pick list of column letters.
class LetterDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The empty first item lets the user clear the letter from the pick list.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("SutunListesi"));
        box->addItem(QString());
        box->addItems(ImportColumnLetters());
        box->setMaxVisibleItems(20);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // A letter not in the list gives -1, which is raised to 0, the empty item.
        box->setCurrentIndex(std::max(0, box->findText(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Goes through setData and setLetter, so the picked letter is trimmed and uppercased
        // there.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

ImportMappingModel::ImportMappingModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportMappingModel::setMapping(ImportMapping mapping)
{
    // A full reset, since the new mapping may have a different number of rows.
    beginResetModel();
    mapping_ = std::move(mapping);
    endResetModel();
}

void ImportMappingModel::toggleMark(int row)
{
    if (row < 0 || row >= int(mapping_.size()))
        return;
    ImportMappingRow& r = mapping_[size_t(row)];
    // A row without a letter is always left unmarked, so toggling cannot mark it; a row with a
    // letter flips.
    r.transfer = r.column.trimmed().isEmpty() ? false : !r.transfer;
    rowChanged(row);
}

void ImportMappingModel::setLetter(int row, const QString& letters)
{
    if (row < 0 || row >= int(mapping_.size()))
        return;
    // For example, " ab " is stored as "AB". Clearing the letter keeps the mark, which then shows
    // red.
    mapping_[size_t(row)].column = letters.trimmed().toUpper();
    rowChanged(row);
}

void ImportMappingModel::rowChanged(int row)
{
    // The whole row is re-signalled because the letter also drives the mark and the background.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int ImportMappingModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : int(mapping_.size());
}

int ImportMappingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportMappingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(mapping_.size()))
        return {};
    const ImportMappingRow& r = mapping_[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case Field: return r.field;
        case Description: return r.description;
        case Letter: return r.column;
        case Mark: return r.transfer ? QStringLiteral("X") : QString();
        default: return {};
        }
    }
    // Only marked rows get a background: light red when the letter is blank, light blue otherwise.
    if (role == Qt::BackgroundRole && r.transfer)
        return QBrush(QColor(r.column.trimmed().isEmpty() ? kMarkedWithoutLetterColour : kMarkedRowColour));
    if (role == Qt::TextAlignmentRole && (index.column() == Mark || index.column() == Letter))
        return int(Qt::AlignCenter);
    return {};
}

QVariant ImportMappingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Field: return QStringLiteral("Alan");
    case Description: return QStringLiteral("Aciklama");
    case Letter: return QStringLiteral("Excel Sutunu");
    case Mark: return QStringLiteral("Aktar");
    default: return {};
    }
}

Qt::ItemFlags ImportMappingModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the letter column can be edited.
    if (index.column() == Letter)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ImportMappingModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Writes to other columns or roles are refused; the mark changes only through toggleMark.
    if (role != Qt::EditRole || index.column() != Letter)
        return false;
    setLetter(index.row(), value.toString());
    return true;
}

ImportMappingGrid::ImportMappingGrid(ImportMappingModel* model, QWidget* parent)
    : QTableView(parent), model_(model)
{
    setObjectName(QStringLiteral("AktarimGrid"));
    setModel(model);
    // The delegate is owned by the grid and used only for the letter column.
    setItemDelegateForColumn(ImportMappingModel::Letter, new LetterDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Rows are 6 pixels taller than the font so the combo box fits when editing.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(ImportMappingModel::Field, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(ImportMappingModel::Description, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(ImportMappingModel::Letter, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(ImportMappingModel::Mark, QHeaderView::Fixed);
    setColumnWidth(ImportMappingModel::Letter, 90);
    setColumnWidth(ImportMappingModel::Mark, 50);
}

void ImportMappingGrid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex at = currentIndex();
    // While an editor is open, every key goes to it.
    if (!at.isValid() || state() == QAbstractItemView::EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int column = at.column();
    // Space toggles the mark from either the letter or the mark column.
    if (event->key() == Qt::Key_Space
        && (column == ImportMappingModel::Letter || column == ImportMappingModel::Mark)) {
        model_->toggleMark(at.row());
        return;
    }
    if (event->key() == Qt::Key_Delete && column == ImportMappingModel::Letter) {
        model_->setLetter(at.row(), QString());
        return;
    }
    const QString typed = event->text();
    // Ctrl and Alt combinations fall through to the table. Other printable keys in the letter
    // column are consumed, even when they are not letters.
    if (column == ImportMappingModel::Letter && typed.size() == 1 && typed[0].isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar key = TrUpperKey(typed[0]);
        // Only keys that TrUpperKey turns into A to Z set a letter; others are swallowed.
        if (key >= QLatin1Char('A') && key <= QLatin1Char('Z')) {
            // a second letter typed quickly in the same cell makes a
            // two-letter column when there is one
            const QString current = at.data(Qt::EditRole).toString();
            // A key counts as quick when it follows the last letter in the same cell within 1500
            // ms.
            const bool quick = typedAt_ == at && lastTyped_.isValid() && lastTyped_.elapsed() < 1500;
            const QString longer = current + key;
            // For example, "A" followed quickly by B gives "AB" if that column is listed, but "AB"
            // followed by C gives just "C".
            const bool longerExists = current.size() == 1 && ImportColumnLetters().contains(longer);
            model_->setLetter(at.row(), quick && longerExists ? longer : QString(key));
            typedAt_ = at;
            lastTyped_.start();
        }
        return;
    }
    QTableView::keyPressEvent(event);
}

void ImportMappingGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // The base class runs first, so the click has already moved the current cell before the mark
    // is toggled.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at.column() == ImportMappingModel::Mark)
        model_->toggleMark(at.row());
}

} // namespace tervona
