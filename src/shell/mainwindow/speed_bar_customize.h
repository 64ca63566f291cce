#pragma once

#include <QDialog>

class QListWidget;

namespace tervona {

class SpeedBar;

// The toolbar's customisation dialog: the sections on the left, the
// buttons of the chosen section on the right, each ticked when the bar
// shows it. Ticking shows a button at the end of the bar; the shown ones
// can be moved up and down. Changes apply at once; the bar saves its
// arrangement when the dialog closes.
class SpeedBarCustomizeDialog : public QDialog {
public:
    explicit SpeedBarCustomizeDialog(SpeedBar& bar, QWidget* parent = nullptr);

    // "Orjinal durumuna getir" in the dialog: what the main window does for reset.
    std::function<void()> onReset;

private:
    void showSection(int row);
    void moveCurrent(int steps);
    void refreshButtons();

    SpeedBar& bar_;
    QListWidget* sections_;
    QListWidget* buttons_;
    bool filling_ = false;
};

} // namespace tervona
