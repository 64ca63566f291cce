#pragma once

#include "shell/settings/connection_settings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tervona::settings {

// K_IBAyarF, "Network Ayarları": whether this workstation works on its own
// database files or reaches a database server, and where that server is.
class ConnectionSettingsForm : public QDialog {
public:
    explicit ConnectionSettingsForm(QWidget* parent = nullptr);

    // What the boxes hold now.
    ConnectionSettings shown() const;
    // True once "Tamam" stored the settings; "Programı Kapat" was pressed.
    bool stored() const { return stored_; }
    bool closeProgramRequested() const { return closeProgram_; }

    // Closing by the window's own means is "Kapat".
    void reject() override;

    // Dresses the window when it is shown; unset, it takes the program's
    // caption.
    std::function<void(QWidget* form)> dress;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill(const ConnectionSettings& settings);
    void applyClientMode(bool client);
    void ok();
    void closeProgram();

    QCheckBox* client_;
    QGroupBox* group_;
    QLineEdit* serverName_;
    QLineEdit* databaseFolder_;
    QComboBox* protocol_;
    bool stored_ = false;
    bool closeProgram_ = false;
};

} // namespace tervona::settings
