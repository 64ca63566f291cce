#pragma once

#include "backup/maintenance_cycle.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tervona {

class BackupModule;

inline constexpr char kMaintenanceDialogName[] = "BakimF";

// The maintenance of old databases: every database file of the data
// folder, ticked; "Bakım İşlemlerine Başla" rebuilds the ticked ones and
// closes the window when it has run.
class MaintenanceDialog : public QDialog {
public:
    MaintenanceDialog(BackupModule& module, const QString& dataFolder, const QString& logFile,
                      QWidget* parent = nullptr);

    void start();  // "Bakım İşlemlerine Başla"
    void tickAll(bool ticked);
    QListWidget* files() const { return list_; }

private:
    QList<MaintenanceFile> filesFromList() const;

    BackupModule& module_;
    QString logFile_;
    QListWidget* list_ = nullptr;
    QLabel* database_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* start_ = nullptr;
};

} // namespace tervona
