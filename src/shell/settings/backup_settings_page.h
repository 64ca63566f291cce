#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tervona::settings {

// "Yedekleme": where and how often this workstation backs up. These are
// workstation settings kept in Ayar.Ini, saved by their own buttons.
class BackupSettingsPage : public QWidget {
public:
    explicit BackupSettingsPage(QWidget* parent = nullptr);

    // Shows the stored settings; nothing is pending afterwards.
    void loadStored();

private:
    void changed();
    void save();
    void chooseFolder();
    void setPending(bool pending);

    QLineEdit* folder_;
    QButtonGroup* period_;
    QGroupBox* periodBox_;
    QCheckBox* automatic_;
    QPushButton* save_;
    QPushButton* undo_;
    bool loading_ = false;
};

} // namespace tervona::settings
