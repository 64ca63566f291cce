#pragma once

#include "reference/lookup_search.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tervona {

class D_Genel;
class ReferenceModule;
class DataSet;
class ListGrid;

// The search dialog of a branch or lookup table (A_SubeAraF, A_KurumAra_F,
// A_IsyeriAramaF, A_IsyeriTipiAraF, A_UnvanAraF, A_OgrenimAraF): a search
// text, one button per searchable field, the rows found in a grid over the
// dialog's query and their number in the status bar. "Tamam" (Enter,
// double-click) hands the query's current row back through LookupChosen();
// the query stays open for the caller.
class LookupSearchDialog : public QDialog {
    Q_OBJECT
public:
    LookupSearchDialog(ReferenceModule& reference, LookupKind kind, QWidget* parent = nullptr);

    const LookupDialogParameters& parameters() const { return params_; }
    DataSet& query() const { return query_; }
    void setHeading(const QString& heading);

    int checkedSlot() const;
    // "Filtrele (F2)".
    void filter();
    // "Tamam".
    void choose();
    // "Kayıt": the table's card, then the search again where the table asks.
    void openRecordCard();
    // "...": the settings are no longer stored, and the stored ones go.
    void forgetSettings();

    // Stores the checked button and the placement, unless "..." said not to.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSearchLine();
    QWidget* makeSlotButtons();
    QWidget* makeButtonRow();
    void restoreSettings();

    ReferenceModule& reference_;
    D_Genel& genel_;
    LookupKind kind_;
    const LookupDialogParameters& params_;
    DataSet& query_;
    QLabel* heading_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QButtonGroup* slots_ = nullptr;
    ListGrid* grid_ = nullptr;
    QLabel* count_ = nullptr;
    bool storeSettings_ = true;
    bool shown_ = false;
};

} // namespace tervona
