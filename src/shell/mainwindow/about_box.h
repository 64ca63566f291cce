#pragma once

#include <QDialog>

namespace tervona {

// "Hakkında": the program's name and version under the main window's caption.
class HakkindaF : public QDialog {
public:
    explicit HakkindaF(QWidget* parent = nullptr);
};

} // namespace tervona
