#pragma once

#include "output/member_import_mapping.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QTableView>

namespace tervona {

// The mapping table of the import window: "Alan", "Aciklama", "Excel
// Sutunu", "Aktar" ("X" when marked). Marked rows are light blue, marked
// rows without a column letter light red.
class ImportMappingModel : public QAbstractTableModel {
public:
    enum Column { Field, Description, Letter, Mark, ColumnCount };

    explicit ImportMappingModel(QObject* parent = nullptr);

    const ImportMapping& mapping() const { return mapping_; }
    void setMapping(ImportMapping mapping);

    // Space and a click on "Aktar": the mark follows the letter.
    void toggleMark(int row);
    void setLetter(int row, const QString& letters);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void rowChanged(int row);
    ImportMapping mapping_;
};

inline constexpr QRgb kMarkedRowColour = 0xEAF5FB;
inline constexpr QRgb kMarkedWithoutLetterColour = 0xFFE6E6;

// The grid over the mapping: Space toggles the mark in "Excel Sutunu" and
// "Aktar", Delete empties the letter, typed letters become capitals and
// make the column ("A", then "AB" when typed quickly after), and the
// letters "A" to "CZ" are offered as a pick list when editing.
class ImportMappingGrid : public QTableView {
public:
    explicit ImportMappingGrid(ImportMappingModel* model, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ImportMappingModel* model_;
    QElapsedTimer lastTyped_;
    QModelIndex typedAt_;
};

} // namespace tervona
