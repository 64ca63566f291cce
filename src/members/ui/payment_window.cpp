/*
 * Builds the payments dialog over the module's Odeme_Ds rows: a read-only grid, an edit panel
 * bound to the current row, and a record navigator, all on that one data set. Amounts are shown
 * and parsed through the module's display and edit conversions. While the window lives it holds
 * the module's focusYear hook and puts the previous one back on destruction. The first show asks
 * the module to show the current member and refreshes the binder. Closing goes through the module,
 * which can keep the window open.
 */
#include "members/ui/payment_window.h"

#include "data/d_genel.h"
#include "dataui/record_navigator.h"
#include "members/payment_months.h"
#include "members/payments_module.h"
#include "members/ui/amount_field_binder.h"
#include "output/ui/list_grid.h"
#include "uicore/window_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <functional>

namespace tervona {

namespace {

// Builds the grid's columns, all read-only and right-aligned: the year, the year total, then one
// column per entry of PaymentMonths in that order.
GridLayout paymentColumns(PaymentsModule& payments)
{
    GridLayout layout;
    auto add = [&](const QString& field, const QString& caption, int width, bool money) {
        GridColumn column;
        column.fieldName = field;
        column.caption = caption;
        column.width = width;
        column.readOnly = true;
        column.alignment = ColumnAlignment::Right;
        if (money)
            column.displayText = [&payments](const QVariant& v) { return payments.displayText(v); };
        layout.columns.push_back(column);
    };
    add(QStringLiteral("YIL"), QStringLiteral("Yıl"), 48, false);
    add(QStringLiteral("TOPLAM"), QStringLiteral("Yıl Toplamı"), 90, true);
    for (const PaymentMonth& month : PaymentMonths())
        add(month.column, month.name, 68, true);
    return layout;
}

} // namespace

PaymentWindow::PaymentWindow(PaymentsModule& payments, QWidget* parent) : QDialog(parent), payments_(payments)
{
    setObjectName(QLatin1String(kPaymentWindowFormName));
    setWindowTitle(ProgramWindowCaption());
    // The binder, the grid and the navigator all watch this same data set.
    DataSet& rows = payments_.genel().Odeme_Ds;
    // Amount fields convert through the module: displayText for showing, editText for editing,
    // with the module's number of decimals.
    binder_ = new AmountFieldBinder(
        rows, [this](const QVariant& v) { return payments_.displayText(v); },
        [this](const QVariant& v) { return payments_.editText(v); }, payments_.decimals(), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(MakeTitleStrip(QStringLiteral("Ödemeler"), this));
    grid_ = new ListGrid(rows, paymentColumns(payments_), this);
    grid_->setObjectName(QStringLiteral("DBGridOdeme"));
    // Choosing a row in the grid hands the focus on from the grid through FocusNext.
    connect(grid_, &ListGrid::chosen, this, [this] { FocusNext(grid_); });
    column->addWidget(grid_, 1);
    column->addWidget(makeEditPanel());
    column->addWidget(makeBottomBar());
    resize(1000, 600);
    // The rules put the focus on the year of a new row while the window
    // lives.
    previousFocusYear_ = payments_.hooks.focusYear;
    payments_.hooks.focusYear = [this] { focusYear(); };
}

// The hook is put back first, so the module no longer calls focusYear on this window while it is
// being torn down.
PaymentWindow::~PaymentWindow()
{
    payments_.hooks.focusYear = previousFocusYear_;
    // The grid and the binder watch Odeme_Ds, which outlives the window.
    delete grid_;
    delete binder_;
}

QWidget* PaymentWindow::makeEditPanel()
{
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("DuzenlemePaneli"));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    auto place = [&](int row, int column, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, panel);
        label->setBuddy(field);
        grid->addWidget(label, row, column * 2, Qt::AlignRight);
        grid->addWidget(field, row, column * 2 + 1);
    };

    year_ = new QLineEdit(panel);
    year_->setObjectName(QStringLiteral("YIL"));
    // The year takes at most four digits, and {0,4} also lets the field be empty.
    year_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), year_));
    MakeNarrow(year_, 6);
    binder_->bind(year_, QStringLiteral("YIL"), TextCase::AsTyped, 4);
    EnterMovesFocus(year_);
    place(0, 0, QStringLiteral("İşlem Yılı"), year_);

    auto* spread = new QPushButton(QStringLiteral("*"), panel);
    spread->setObjectName(QStringLiteral("YildizBtn"));
    spread->setToolTip(QStringLiteral("Ocak kesintisini diğer aylara aktar"));
    spread->setAutoDefault(false);
    // The "*" button never takes the focus, so the month field being typed into keeps it while
    // January is spread.
    spread->setFocusPolicy(Qt::NoFocus);
    spread->setFixedWidth(32);
    connect(spread, &QPushButton::clicked, this, [this] { spreadJanuary(); });
    // Grid column 2 of row 0 is the label column of the right-hand pair, so "*" sits to the right
    // of the year's field.
    grid->addWidget(spread, 0, 2, Qt::AlignLeft);

    const auto& months = PaymentMonths();
    for (size_t i = 0; i < months.size(); ++i) {
        auto* amount = new QLineEdit(panel);
        amount->setObjectName(months[i].column);
        binder_->bindAmount(amount, months[i].column);
        MakeNarrow(amount, 12);
        EnterMovesFocus(amount);
        // January to June on the left, July to December on the right.
        place(1 + int(i % 6), int(i / 6), months[i].name + QStringLiteral(" Kesintisi"), amount);
    }
    auto* total = new QLineEdit(panel);
    total->setObjectName(QStringLiteral("TOPLAM"));
    binder_->bindShownAmount(total, QStringLiteral("TOPLAM"));
    MakeShownOnly(total);
    MakeNarrow(total, 12);
    // Row 7 of the right-hand pair is the line below the last right-hand month, since index 11
    // lands in row 6.
    place(7, 1, QStringLiteral("Yıl Toplamı"), total);
    // Column 4 lies past the four columns in use, so extra width goes there and the labels and
    // fields keep their sizes.
    grid->setColumnStretch(4, 1);
    return panel;
}

QWidget* PaymentWindow::makeBottomBar()
{
    auto* bar = new QWidget(this);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    navigator_ = new RecordNavigator(payments_.genel().Odeme_Ds, bar);
    navigator_->bindKeys(this);
    line->addWidget(navigator_, 1);
    auto* close = new QPushButton(QStringLiteral("Kapat"), bar);
    close->setObjectName(QStringLiteral("KapatBtn"));
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    line->addWidget(close);
    return bar;
}

void PaymentWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show does the work below. The module shows the current member's rows before
    // the binder refreshes its fields from them, and then the grid takes the focus.
    if (shown_)
        return;
    shown_ = true;
    payments_.showCurrentMember();
    binder_->refresh();
    grid_->setFocus(Qt::OtherFocusReason);
}

// The constructor installs this as the module's focusYear hook.
void PaymentWindow::focusYear()
{
    // A row begun by typing into a month keeps the focus where the clerk
    // types.
    if (!binder_->isWriting())
        year_->setFocus(Qt::OtherFocusReason);
}

void PaymentWindow::spreadJanuary()
{
    payments_.spreadJanuary();
}

// "Kapat" and Esc both reach this through reject, so a false from the module's close keeps the
// window open whatever the result.
void PaymentWindow::done(int result)
{
    if (!payments_.close())
        return;
    QDialog::done(result);
}

} // namespace tervona
