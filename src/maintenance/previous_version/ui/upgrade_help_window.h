#pragma once

#include <QDialog>

namespace tervona {

// The read-only help of the import window: what can be upgraded, which
// folder to give and why the head office's branch code is asked for.
class UpgradeHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpgradeHelpWindow(QWidget* parent = nullptr);

    static QString helpText();
};

} // namespace tervona
