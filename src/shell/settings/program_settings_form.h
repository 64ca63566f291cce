#pragma once

#include <QDialog>

class QLabel;
class QStackedWidget;
class QTreeWidget;

namespace tervona {
class D_Genel;
}

namespace tervona::settings {

class BackupSettingsPage;
class SettingsFieldBinder;
class NumberSettingsPage;

// K_PrgAyarF, "Program Ayarları": the organisation settings of the AYAR row
// (through Ayar_Ds) and this workstation's backup settings, on six pages
// chosen from a tree.
class ProgramSettingsForm : public QDialog {
public:
    explicit ProgramSettingsForm(D_Genel& genel, QWidget* parent = nullptr);
    ~ProgramSettingsForm() override;

    enum Page { Union, Numbers, Captions, Money, Backup, Reminder };
    void selectPage(int page);
    int currentPage() const;

    // Closing asks about unsaved changes first; Cancel keeps the window.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPages();
    QWidget* makeButtons();
    void save();
    void showMissingField(const QString& field);

    D_Genel& genel_;
    SettingsFieldBinder* binder_;
    QTreeWidget* tree_;
    QStackedWidget* pages_;
    QLabel* heading_;
    NumberSettingsPage* numbers_ = nullptr;
    BackupSettingsPage* backup_ = nullptr;
};

} // namespace tervona::settings
