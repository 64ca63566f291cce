#pragma once

#include <QWidget>

class QLabel;

namespace tervona {

// WaitForm, the wait form: a frameless window on top of all others in the
// middle of the screen, "Lütfen Bekleyiniz...", a turning sign and the
// main window's caption. Made once, at the main window's first activation;
// windows show it around long operations.
class WaitForm : public QWidget {
public:
    explicit WaitForm(QWidget* parent = nullptr);

    // Shows it (with the main window's caption) and paints it at once.
    void showAndPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* caption_;
    int turn_ = 0;
    int timer_ = 0;
};

// The program's one wait form, showing the main window's caption. The main
// window creates it at its first activation as its owner; otherwise it is
// created without one on first use.
void CreateWaitForm(QWidget* owner);
void ShowWaitForm();
void HideWaitForm();  // does nothing before the form exists
WaitForm* islemF();   // null before it exists

} // namespace tervona
