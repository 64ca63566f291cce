#pragma once

#include <QDialog>

namespace tervona {

// "Hakkında": the program's name and version under the main window's caption.
class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace tervona
