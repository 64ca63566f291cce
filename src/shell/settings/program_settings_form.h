#pragma once

#include "dataui/field_binder.h"

#include <QDialog>
#include <functional>

class QLabel;
class QStackedWidget;
class QTreeWidget;

namespace tervona {
class D_Genel;
class SettingsModule;
}

namespace tervona::settings {

class BackupSettingsPage;
class NumberSettingsPage;

// K_PrgAyarF, "Program Ayarları": the organisation settings of the AYAR row
// (through Ayar_Ds) and this workstation's backup settings, on six pages
// chosen from a tree.
class ProgramSettingsForm : public QDialog {
public:
    explicit ProgramSettingsForm(SettingsModule& module, QWidget* parent = nullptr);
    ~ProgramSettingsForm() override;

    enum Page { Union, Numbers, Captions, Money, Backup, Reminder };
    void selectPage(int page);
    int currentPage() const;

    // Closing asks about unsaved changes first; Cancel keeps the window.
    void done(int result) override;

    // Dresses the window when it is shown; unset, it takes the program's
    // caption.
    std::function<void(QWidget* form)> dress;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPages();
    QWidget* makeButtons();
    void save();
    void showMissingField(const QString& field);

    SettingsModule& module_;
    D_Genel& genel_;
    FieldBinder* binder_;
    QTreeWidget* tree_;
    QStackedWidget* pages_;
    QLabel* heading_;
    NumberSettingsPage* numbers_ = nullptr;
    BackupSettingsPage* backup_ = nullptr;
};

} // namespace tervona::settings
