#pragma once

#include "members/dues_import.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tervona {

class DuesCheckModel;
class PaymentsModule;

inline constexpr char kDuesImportWindowName[] = "K_KesintiAktarF";
inline constexpr char kDuesImportTitle[] = "Kesinti Listesi Aktar";

// "Kesinti Listesi Aktar": an employer's deduction list, the year and the
// month it is for and the columns of the identity and the amount.
// "Kontrol Et" shows line by line what would happen; "Aktar", possible
// only after a check of the same choices, writes the amounts and then
// shows the dues list of that month.
class DuesImportWindow : public QDialog {
public:
    explicit DuesImportWindow(PaymentsModule& payments, QWidget* parent = nullptr);

    void check();        // "Kontrol Et"
    void importRows();   // "Aktar"
    void chooseFile();   // the browse button

    DuesImportOptions options() const;

    // What chooseFile asks for; tests answer it.
    std::function<QString(const QString& filter)> askFileName;
    // Opens the dues list on the year and month after an import.
    std::function<void(int year, int month)> showDuesList;

    DuesCheckModel* checkModel() const { return model_; }
    QLabel* summary() const { return summary_; }
    QPushButton* importButton() const { return import_; }

protected:
    void done(int result) override;

private:
    QWidget* makeChoices();
    QWidget* makeResults();
    void choicesChanged();
    DuesImportResult run(bool dryRun);

    PaymentsModule& payments_;
    QLineEdit* fileName_ = nullptr;
    QSpinBox* sheet_ = nullptr;
    QCheckBox* headings_ = nullptr;
    QSpinBox* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* key_ = nullptr;
    QComboBox* keyColumn_ = nullptr;
    QComboBox* amountColumn_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* import_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableView* table_ = nullptr;
    DuesCheckModel* model_ = nullptr;
    QLabel* summary_ = nullptr;
    bool working_ = false;
};

} // namespace tervona
