#pragma once

#include "reference/reference_module.h"
#include "reference/ui/reference_windows.h"

#include <QDialog>
#include <memory>

namespace tervona {

class D_Genel;
class DataSet;
class DataSetGrid;
class FieldBinder;
class RecordNavigator;
struct LookupCardParameters;

// The card of one lookup table (K_KurumKayitF, K_IsyeriF, K_IsyeriTipiF,
// K_UnvanF, K_OgrenimF, K_YasaNoF): its fields, a grid of the rows and the
// record navigator. It opens empty, for adding rows; " v  Kayıtları
// Göster  v" lists them all.
class LookupCard : public QDialog {
    Q_OBJECT
public:
    LookupCard(ReferenceModule& reference, LookupCardKind kind, QWidget* parent = nullptr);
    ~LookupCard() override;

    DataSet& dataSet() const { return dataSet_; }
    QWidget* firstField() const { return firstField_; }

    // " v  Kayıtları Göster  v".
    void showAllRecords();

    // Closing asks about a pending edit first: Cancel, or a save that
    // fails, keeps the card open. Then the card closes its data set.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFields(QWidget* area);
    void focusFirstField();

    const LookupCardParameters& params_;
    DataSet& dataSet_;
    FieldBinder* binder_ = nullptr;
    DataSetGrid* grid_ = nullptr;
    RecordNavigator* navigator_ = nullptr;
    QWidget* firstField_ = nullptr;
    bool shown_ = false;
    std::unique_ptr<ReferenceModule::CardRegistration> registration_;
};

} // namespace tervona
