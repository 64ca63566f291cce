#pragma once

#include "utilities/calculator.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tervona {

// "Hesap Makinesi": the calculator's keys on buttons and on the keyboard
// (digits, "," or ".", + - * /, Enter or "=", "%", F9 for the sign,
// Backspace, Delete for CE); Ctrl+C copies the result, Ctrl+V takes a
// number; Esc closes the window.
class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    const Calculator& calculator() const { return calculator_; }
    void copyResult();
    void pasteNumber();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void key(const QString& name);
    void refresh();

    Calculator calculator_;
    QLineEdit* display_ = nullptr;
    QLabel* memory_ = nullptr;
};

} // namespace tervona
