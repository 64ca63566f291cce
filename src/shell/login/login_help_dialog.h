#pragma once

#include <QDialog>

namespace tervona {

// The installation notes, opened from the login's "?": the text file
// KURULUM.TXT of the program folder, else the one beside the programs
// (InstalledFile), or one line saying it is missing.
class LoginHelpDialog : public QDialog {
public:
    explicit LoginHelpDialog(QWidget* parent = nullptr);

    static QString helpText();
};

} // namespace tervona
