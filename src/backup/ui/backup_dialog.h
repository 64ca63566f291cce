#pragma once

#include "backup/backup_sets.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tervona {

class BackupModule;
class ProgressPanel;

inline constexpr char kBackupDialogName[] = "YedekF";
inline constexpr char kAutoBackupWindowName[] = "OtoYedekF";

// "Yedekleme": the folders and the overwrite box, then the progress panel
// while the set is made. As the automatic backup window it shows only the
// panel, starts when it is first shown and closes itself two seconds after
// it has finished.
class BackupDialog : public QDialog {
public:
    BackupDialog(BackupModule& module, BackupRequest request, QWidget* parent = nullptr);

    // The result of the last backup, for the automatic window's caller.
    const BackupResult& result() const { return result_; }
    // Milliseconds the automatic window stays after finishing.
    void setCloseDelay(int milliseconds) { closeDelay_ = milliseconds; }

    void backUp();  // "Yedekle"

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QWidget* makeChoicePage();
    void chooseFolder(QLineEdit* edit);

    BackupModule& module_;
    BackupRequest request_;
    BackupResult result_;
    bool automatic_;
    bool started_ = false;
    bool working_ = false;
    int closeDelay_ = 2000;
    QStackedWidget* pages_ = nullptr;
    QLineEdit* source_ = nullptr;
    QLineEdit* target_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    ProgressPanel* progress_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tervona
