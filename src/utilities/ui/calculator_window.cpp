/*
 * Puts the Calculator behind a dialog. Each button and each handled key becomes a key name such as
 * "7", "+" or "MS". key() turns that name into one Calculator call and then redraws the display
 * and the memory mark through refresh(). Copy and paste go between the clipboard and the same
 * Calculator. The dialog never keeps a number of its own, so calculator_ is the only state.
 */
#include "utilities/ui/calculator_window.h"

#include "uicore/window_parts.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QHash>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

// One button of the grid. row and column place it in the QGridLayout, and the spans let "=" take
// two rows and "←" and "CE" take two columns.
struct Key {
    const char* name;  // the button's text, also the key's name below
    int row, column, rowSpan, columnSpan;
};

// The keys, as on a desk calculator: memory down the left, the
// operations on the right.
constexpr Key kKeys[] = {
    {"←", 1, 1, 1, 2}, {"CE", 1, 3, 1, 2}, {"C", 1, 5, 1, 1},
    {"MC", 2, 0, 1, 1}, {"7", 2, 1, 1, 1}, {"8", 2, 2, 1, 1}, {"9", 2, 3, 1, 1}, {"/", 2, 4, 1, 1}, {"%", 2, 5, 1, 1},
    {"MR", 3, 0, 1, 1}, {"4", 3, 1, 1, 1}, {"5", 3, 2, 1, 1}, {"6", 3, 3, 1, 1}, {"*", 3, 4, 1, 1}, {"M-", 3, 5, 1, 1},
    {"MS", 4, 0, 1, 1}, {"1", 4, 1, 1, 1}, {"2", 4, 2, 1, 1}, {"3", 4, 3, 1, 1}, {"-", 4, 4, 1, 1}, {"=", 4, 5, 2, 1},
    {"M+", 5, 0, 1, 1}, {"0", 5, 1, 1, 1}, {"±", 5, 2, 1, 1}, {",", 5, 3, 1, 1}, {"+", 5, 4, 1, 1},
};

// Object name for a key's button. Symbols are mapped through the table, and any other key gets
// "Btn" added to its name, so "7" becomes "7Btn" and "MC" becomes "MCBtn".
QString buttonName(const QString& key)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("←"), QStringLiteral("GeriBtn")},   {QStringLiteral("CE"), QStringLiteral("CEBtn")},
        {QStringLiteral("C"), QStringLiteral("CBtn")},      {QStringLiteral("/"), QStringLiteral("BolBtn")},
        {QStringLiteral("*"), QStringLiteral("CarpBtn")},   {QStringLiteral("-"), QStringLiteral("EksiBtn")},
        {QStringLiteral("+"), QStringLiteral("ArtiBtn")},   {QStringLiteral("="), QStringLiteral("EsitBtn")},
        {QStringLiteral("%"), QStringLiteral("YuzdeBtn")},  {QStringLiteral("±"), QStringLiteral("IsaretBtn")},
        {QStringLiteral(","), QStringLiteral("VirgulBtn")}, {QStringLiteral("M+"), QStringLiteral("MArtiBtn")},
        {QStringLiteral("M-"), QStringLiteral("MEksiBtn")},
    };
    return names.value(key, key + QStringLiteral("Btn"));
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HesapMakinesiF"));
    setWindowTitle(ProgramWindowCaption());

    display_ = new QLineEdit(this);
    display_->setObjectName(QStringLiteral("SonucEdit"));
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setFocusPolicy(Qt::NoFocus);
    QFont big = display_->font();
    // The display's font is 1.6 times the default size; a 10 pt font becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    display_->setFont(big);
    display_->setMinimumHeight(38);
    display_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QStringLiteral("Kopyala"), display_);
    copy->setShortcut(QKeySequence::Copy);
    // WindowShortcut lets Ctrl+C and Ctrl+V work anywhere in the dialog. The display itself never
    // takes the focus.
    copy->setShortcutContext(Qt::WindowShortcut);
    auto* paste = new QAction(QStringLiteral("Yapıştır"), display_);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    display_->addAction(copy);
    display_->addAction(paste);
    // The actions are added to the dialog as well as to the display. On the display they fill its
    // context menu; on the dialog they carry the window-wide shortcuts.
    addAction(copy);
    addAction(paste);
    connect(copy, &QAction::triggered, this, &CalculatorWindow::copyResult);
    connect(paste, &QAction::triggered, this, &CalculatorWindow::pasteNumber);

    memory_ = new QLabel(this);
    memory_->setObjectName(QStringLiteral("HafizaLabel"));
    memory_->setAlignment(Qt::AlignCenter);
    memory_->setFrameShape(QFrame::StyledPanel);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    // The memory mark shares row 1 with "←", "CE" and "C", which start at column 1.
    grid->addWidget(memory_, 1, 0);
    for (const Key& k : kKeys) {
        const QString name = QString::fromUtf8(k.name);
        auto* b = new QPushButton(name, this);
        b->setObjectName(buttonName(name));
        // Buttons never take the focus, so every key press reaches keyPressEvent. Enter or Space
        // cannot click whichever button was last pressed.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(44, 34);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Memory keys are red. Operators, "=", "%", "C" and "CE" are blue and bold. The contains
        // test matches a single-character name against the operator string.
        if (name.startsWith(QLatin1Char('M')))
            b->setStyleSheet(QStringLiteral("color: #a01010;"));
        else if (QStringLiteral("/*-+=%").contains(name) || name == QLatin1String("C") || name == QLatin1String("CE"))
            b->setStyleSheet(QStringLiteral("color: #1030a0; font-weight: bold;"));
        // The lambda keeps its own copy of the key name, so every click sends the same name to
        // key().
        connect(b, &QPushButton::clicked, this, [this, name] { key(name); });
        grid->addWidget(b, k.row, k.column, k.rowSpan, k.columnSpan);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(MakeTitleStrip(QStringLiteral("Hesap Makinesi"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(display_);
    body->addLayout(grid);
    layout->addLayout(body, 1);
    // Shows the Calculator's initial display before the window first appears.
    refresh();
    resize(330, 300);
}

// Maps one key name to one Calculator call. A single digit character goes to digit() with its
// value, so "7" gives 7. A name not in the chain changes nothing but is still redrawn.
void CalculatorWindow::key(const QString& name)
{
    Calculator& c = calculator_;
    if (name.size() == 1 && name[0].isDigit())
        c.digit(name[0].digitValue());
    else if (name == QLatin1String(","))
        c.comma();
    else if (name == QLatin1String("+"))
        c.operation(Calculator::Op::Add);
    else if (name == QLatin1String("-"))
        c.operation(Calculator::Op::Subtract);
    else if (name == QLatin1String("*"))
        c.operation(Calculator::Op::Multiply);
    else if (name == QLatin1String("/"))
        c.operation(Calculator::Op::Divide);
    else if (name == QLatin1String("="))
        c.equals();
    else if (name == QLatin1String("%"))
        c.percent();
    else if (name == QStringLiteral("±"))
        c.changeSign();
    else if (name == QStringLiteral("←"))
        c.backspace();
    else if (name == QLatin1String("CE"))
        c.clearEntry();
    else if (name == QLatin1String("C"))
        c.clearAll();
    else if (name == QLatin1String("MC"))
        c.memoryClear();
    else if (name == QLatin1String("MR"))
        c.memoryRecall();
    else if (name == QLatin1String("MS"))
        c.memoryStore();
    else if (name == QLatin1String("M+"))
        c.memoryAdd();
    else if (name == QLatin1String("M-"))
        c.memorySubtract();
    refresh();
}

void CalculatorWindow::refresh()
{
    display_->setText(calculator_.display());
    // "M" is shown only while the Calculator holds a stored memory value.
    memory_->setText(calculator_.hasMemory() ? QStringLiteral("M") : QString());
}

void CalculatorWindow::copyResult()
{
    // Nothing is copied while the Calculator is in its failed state, so the clipboard keeps what
    // it had.
    if (!calculator_.failed())
        QGuiApplication::clipboard()->setText(calculator_.display());
}

void CalculatorWindow::pasteNumber()
{
    // The display is redrawn only when the Calculator accepts the clipboard text as a number.
    if (calculator_.enter(QGuiApplication::clipboard()->text()))
        refresh();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Combinations with Ctrl or Alt are passed to the dialog, so they never type a digit or an
    // operator.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Equal:
        key(QStringLiteral("="));
        return;
    case Qt::Key_Backspace:
        key(QStringLiteral("←"));
        return;
    case Qt::Key_Delete:
        key(QStringLiteral("CE"));
        return;
    case Qt::Key_F9:
        key(QStringLiteral("±"));
        return;
    // Both "." and "," give the decimal comma, whichever one the keyboard layout has.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        key(QStringLiteral(","));
        return;
    default:
        break;
    }
    // Everything else is judged by the typed character. Top-row digits, keypad digits, and
    // operators that need Shift on some layouts all arrive as one character, for example "*".
    const QString text = event->text();
    if (text.size() == 1 && (text[0].isDigit() || QStringLiteral("+-*/%").contains(text))) {
        key(text);
        return;
    }
    // Unhandled keys go to QDialog, which closes the window on Esc.
    QDialog::keyPressEvent(event);
}

} // namespace tervona
