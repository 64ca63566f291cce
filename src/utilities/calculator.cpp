/*
 * Runs a pocket calculator's key logic on a display string, with a comma as the decimal sign.
 * Digit, comma and sign keys edit display_. An operation key folds the display into accumulator_
 * through any pending operation, so 2 + 3 × 4 = evaluates left to right to 20. startNew_ makes the
 * next digit replace the display, and operandReady_ records whether a second operand was keyed.
 * failed_ locks out operations after a non-finite result until a digit, comma, recall, entry or
 * clear resets it.
 */
#include "utilities/calculator.h"

#include <cmath>

namespace tervona {

namespace {

constexpr int kMaxDigits = 15;

} // namespace

QString Calculator::format(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // Twelve significant digits hide binary rounding; for example, 0.1 + 0.2 shows as 0,3.
    QString text = QString::number(value, 'g', 12);
    if (text.contains(QLatin1Char('e'))) {
        const double magnitude = std::fabs(value);
        // Values in this range that 'g' wrote in exponent form are rewritten in fixed notation.
        // For example, 1e-5 becomes 0.000010000000, which trimming turns into 0,00001.
        if (magnitude >= 1e-6 && magnitude < 1e12)
            text = QString::number(value, 'f', 12);
    }
    // Only fixed notation is trimmed, so an exponent form keeps its mantissa digits.
    if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

double Calculator::value() const
{
    QString t = display_;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

void Calculator::setResult(double value)
{
    // Division by zero comes back from apply as NaN and overflow as infinity; both show the
    // division message and set failed_.
    if (!std::isfinite(value)) {
        failed_ = true;
        display_ = kDivisionByZero;
    } else {
        display_ = format(value);
    }
    startNew_ = true;
}

void Calculator::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    if (failed_)
        clearAll();
    if (startNew_) {
        display_ = QStringLiteral("0");
        startNew_ = false;
    }
    operandReady_ = true;
    int digits = 0;
    // Only digits count toward the limit, not the sign or the comma.
    for (QChar c : display_)
        digits += c.isDigit() ? 1 : 0;
    if (digits >= kMaxDigits)
        return;
    // A lone zero, with or without a sign, is replaced rather than extended, so no leading zeros
    // build up.
    if (display_ == QLatin1String("0"))
        display_ = QString::number(d);
    else if (display_ == QLatin1String("-0"))
        display_ = QStringLiteral("-") + QString::number(d);
    else
        display_ += QString::number(d);
}

void Calculator::comma()
{
    if (failed_)
        clearAll();
    if (startNew_) {
        display_ = QStringLiteral("0");
        startNew_ = false;
    }
    operandReady_ = true;
    if (!display_.contains(QLatin1Char(',')))
        display_ += QLatin1Char(',');
}

void Calculator::backspace()
{
    // A result on display is not edited digit by digit.
    if (failed_ || startNew_)
        return;
    display_.chop(1);
    // Deleting the last digit, or everything but a minus sign, leaves 0.
    if (display_.isEmpty() || display_ == QLatin1String("-"))
        display_ = QStringLiteral("0");
}

double Calculator::apply(double left, Op op, double right)
{
    switch (op) {
    case Op::Add:
        return left + right;
    case Op::Subtract:
        return left - right;
    case Op::Multiply:
        return left * right;
    case Op::Divide:
        return right == 0.0 ? std::nan("") : left / right;
    case Op::None:
        break;
    }
    return right;
}

void Calculator::operation(Op op)
{
    if (failed_)
        return;
    // Without a new operand, another operation key only replaces the pending one. For example, 5 +
    // × 2 = gives 10.
    if (pending_ != Op::None && operandReady_) {
        setResult(apply(accumulator_, pending_, value()));
        if (failed_)
            return;
    }
    accumulator_ = value();
    pending_ = op;
    // A new operation ends the chain that a repeated = would continue.
    lastOp_ = Op::None;
    startNew_ = true;
    operandReady_ = false;
}

void Calculator::equals()
{
    if (failed_)
        return;
    if (pending_ != Op::None) {
        // Kept for a repeated =, so 2 + 3 = = gives 5 and then 8.
        lastOperand_ = value();
        lastOp_ = pending_;
        setResult(apply(accumulator_, pending_, lastOperand_));
        pending_ = Op::None;
        operandReady_ = false;
    } else if (lastOp_ != Op::None) {
        // "=" again repeats the last operation
        setResult(apply(value(), lastOp_, lastOperand_));
    } else {
        startNew_ = true;
    }
}

void Calculator::percent()
{
    if (failed_)
        return;
    const double x = value();
    // For example, 200 + 10 % shows 20, and = then gives 220.
    if (pending_ == Op::Add || pending_ == Op::Subtract)
        setResult(accumulator_ * x / 100.0);
    else
        setResult(x / 100.0);
    // the result is the operand of the pending operation
    operandReady_ = true;
}

void Calculator::changeSign()
{
    if (failed_ || display_ == QLatin1String("0"))
        return;
    operandReady_ = true;
    if (display_.startsWith(QLatin1Char('-')))
        display_.remove(0, 1);
    else
        display_.prepend(QLatin1Char('-'));
}

void Calculator::clearAll()
{
    display_ = QStringLiteral("0");
    accumulator_ = 0;
    pending_ = Op::None;
    lastOp_ = Op::None;
    startNew_ = true;
    operandReady_ = false;
    failed_ = false;
}

void Calculator::clearEntry()
{
    if (failed_) {
        clearAll();
        return;
    }
    display_ = QStringLiteral("0");
    // Unlike C, this keeps the pending operation and the accumulator, and the zero counts as the
    // operand.
    startNew_ = false;
    operandReady_ = true;
}

void Calculator::memoryClear()
{
    memory_ = 0;
}

void Calculator::memoryRecall()
{
    if (failed_)
        clearAll();
    display_ = format(memory_);
    startNew_ = true;
    operandReady_ = true;
}

void Calculator::memoryStore()
{
    if (!failed_)
        memory_ = value();
    startNew_ = true;
}

void Calculator::memoryAdd()
{
    if (!failed_)
        memory_ += value();
    startNew_ = true;
}

void Calculator::memorySubtract()
{
    if (!failed_)
        memory_ -= value();
    startNew_ = true;
}

bool Calculator::enter(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    // A valid entry clears a failure but keeps any pending operation, and counts as its operand.
    failed_ = false;
    display_ = format(v);
    startNew_ = true;
    operandReady_ = true;
    return true;
}

} // namespace tervona
