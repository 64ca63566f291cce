#pragma once

#include "backup/backup_record.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;

namespace tervona {

class BackupModule;
class ProgressPanel;

inline constexpr char kRestoreDialogName[] = "GeriYukleF";

// "Geri Yükleme": the backups of the record folder whose set still exists
// ("Otomatik Geri Yükleme") or a record file chosen by hand ("Manuel Geri
// Yükleme"); "Geri Yükle" restores every backup file of the set.
class RestoreDialog : public QDialog {
public:
    RestoreDialog(BackupModule& module, QWidget* parent = nullptr);

    void restore();        // "Geri Yükle"
    void resetRecords();   // "Tüm Yedekleme Bilgilerini Sıfırla"
    void chooseRecordFile(const QString& path);

    QTreeWidget* list() const { return list_; }
    QTabWidget* tabs() const { return tabs_; }

protected:
    void reject() override;

private:
    QWidget* makeListPage();
    QWidget* makeFilePage();
    void fillList();

    BackupModule& module_;
    QList<BackupRecord> rows_;
    bool working_ = false;
    QStackedWidget* pages_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLineEdit* recordFile_ = nullptr;
    QList<QLabel*> recordLines_;
    ProgressPanel* progress_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tervona
