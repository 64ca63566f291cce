#pragma once

#include "output/member_import.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace tervona {

class D_Genel;
class ImportMappingGrid;
class ImportMappingModel;

inline constexpr char kMemberImportWindowName[] = "K_ExcelAktarF";

// "Excelden Veri Transferi": the workbook, the sheet and the mapping of
// member fields to spreadsheet columns on the page "Excel Bilgileri", the
// error lines of the last import on the page "Hatalar" (hidden until an
// import ends with errors). While the window is open the member rules run
// in their spreadsheet import mode.
class MemberImportWindow : public QDialog {
public:
    MemberImportWindow(D_Genel& genel, QWidget* parent = nullptr);

    void importRows();    // "Bilgileri Aktar"
    void checkRows();     // "Kontrol Et"
    void saveMapping();   // "Yerleşimi Kaydet"
    void chooseFile();    // the browse button

    // What chooseFile asks for; tests answer it.
    std::function<QString(const QString& filter)> askFileName;

    ImportMappingModel* mappingModel() const { return model_; }

protected:
    void done(int result) override;

private:
    QWidget* makeToolBar();
    QWidget* makeSettingsPage();
    QWidget* makeErrorsPage();
    void buildMapping();
    void run(bool dryRun);
    void showProgress(int row, int lastRow);
    void finished(const MemberImportResult& result);

    D_Genel& genel_;
    QTabWidget* pages_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QSpinBox* sheet_ = nullptr;
    QCheckBox* headings_ = nullptr;
    QCheckBox* openOffice_ = nullptr;
    QComboBox* operation_ = nullptr;
    ImportMappingModel* model_ = nullptr;
    ImportMappingGrid* grid_ = nullptr;
    QWidget* progressArea_ = nullptr;
    QLabel* progressText_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QListWidget* errors_ = nullptr;
    QWidget* errorsPage_ = nullptr;
    bool working_ = false;
};

} // namespace tervona
