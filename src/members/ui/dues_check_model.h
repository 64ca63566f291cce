#pragma once

#include "members/dues_import.h"

#include <QAbstractTableModel>

namespace tervona {

// The lines of a checked or imported deduction list as the window's table
// shows them: "Satır", "Kimlik", "Üye", "Tutar", "Mevcut Tutar", "Durum",
// each line coloured by what happens to it.
class DuesCheckModel : public QAbstractTableModel {
public:
    explicit DuesCheckModel(QObject* parent = nullptr);

    void setResult(const DuesImportResult& result, bool overwrite, bool afterImport);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<DuesRow> rows_;
    bool overwrite_ = false;
    bool afterImport_ = false;
};

} // namespace tervona
