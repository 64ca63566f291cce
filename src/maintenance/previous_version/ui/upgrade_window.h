#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tervona {

class D_Genel;

// TUpgradeF: the import from the previous version. The clerk gives the
// old data folder and the head office's branch code, and "Upgrade" copies
// the six old tables into the database in one go.
class UpgradeWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpgradeWindow(D_Genel& genel, QWidget* parent = nullptr);

    // The old installation's folder when the window opens: the Windows
    // default of the old programs cannot exist here, so the box is empty.
    static QString defaultFolder() { return QString(); }

    void upgrade();
    void showHelp();

    void reject() override;

private:
    void chooseFolder();
    void setWorking(bool working);

    D_Genel& genel_;
    QLineEdit* folder_;
    QLineEdit* headOffice_;
    QProgressBar* progress_;
    QLabel* progressText_;
    QPushButton* upgrade_;
    QPushButton* close_;
    QPushButton* help_;
    bool working_ = false;
};

} // namespace tervona
