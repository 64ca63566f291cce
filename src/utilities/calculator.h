#pragma once

#include <QString>

namespace tervona {

// A pocket calculator: digits with the Turkish decimal comma, the four
// operations done in the order they are keyed, percent, sign change,
// clearing and one memory.
class Calculator {
public:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    void digit(int d);
    void comma();
    void backspace();
    void operation(Op op);
    void equals();
    // With a pending + or -: that percent of the first number; otherwise
    // the number divided by 100.
    void percent();
    void changeSign();
    void clearAll();    // C
    void clearEntry();  // CE

    void memoryClear();
    void memoryRecall();
    void memoryStore();
    void memoryAdd();
    void memorySubtract();
    bool hasMemory() const { return memory_ != 0.0; }

    // Takes a number as text (a pasted one), "," or "." as the decimal sign.
    bool enter(const QString& text);

    QString display() const { return display_; }
    double value() const;
    bool failed() const { return failed_; }

    static QString format(double value);

private:
    void setResult(double value);
    double apply(double left, Op op, double right);

    QString display_ = QStringLiteral("0");
    double accumulator_ = 0;
    Op pending_ = Op::None;
    double lastOperand_ = 0;
    Op lastOp_ = Op::None;
    bool startNew_ = true;      // the next digit starts a new number
    bool operandReady_ = false; // the display holds the pending operation's operand
    bool failed_ = false;
    double memory_ = 0;
};

inline const QString kDivisionByZero = QStringLiteral("Sıfıra bölünemez");

} // namespace tervona
