// "Parasal Ayarlar": the union's currency and the money precision.
#include "shell/settings/settings_pages.h"

#include "dataui/field_binder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tervona::settings {

namespace {

// A symbol as it will appear beside amounts.
QLabel* SymbolShown(const QString& field, FieldBinder& binder, QWidget* parent)
{
    // Starts with no text; it is bound to the same field as the row's box, so it shows that
    // field's value.
    QLabel* label = PlainLabel(QString(), parent);
    // The name is the field name plus _Goster, so it differs from the box, which carries the bare
    // field name.
    label->setObjectName(field + QStringLiteral("_Goster"));
    QFont f = label->font();
    f.setBold(true);
    // 1.4 times the default size, so a 10-point font becomes 14 points.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    label->setFont(f);
    label->setMinimumWidth(60);
    binder.bind(label, field);
    return label;
}

void AddUnitRow(QGridLayout* grid, int row, const QString& caption, const QString& field, FieldBinder& binder,
                QWidget* owner, bool showSymbol)
{
    QLabel* label = PlainLabel(caption, owner);
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(field);
    binder.bind(edit, field, TextOptions{.emptyIsNull = true});
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    // Only the symbol rows get a third column; the currency and small-unit name rows leave it
    // empty.
    if (showSymbol)
        grid->addWidget(SymbolShown(field, binder, owner), row, 2);
}

} // namespace

QWidget* MakeMoneyPage(FieldBinder& binder)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ParasalPage"));
    auto* column = new QVBoxLayout(page);

    auto* currency = new QGroupBox(QStringLiteral(" Kendi Para Biriminiz "), page);
    currency->setObjectName(QStringLiteral("ParaBirimiGroup"));
    auto* grid = new QGridLayout(currency);
    // Rows 0 to 3 pair each unit name with its symbol; only rows 1 and 3, the symbols, get the
    // large preview.
    AddUnitRow(grid, 0, QStringLiteral("Para Biriminiz"), QStringLiteral("PARABIRIMI"), binder, currency, false);
    AddUnitRow(grid, 1, QStringLiteral("Simgesi"), QStringLiteral("PARASIMGE"), binder, currency, true);
    AddUnitRow(grid, 2, QStringLiteral("Küçük Biriminiz"), QStringLiteral("PARAKUCUKBIRIM"), binder, currency, false);
    AddUnitRow(grid, 3, QStringLiteral("Simgesi"), QStringLiteral("PARAKUCUKSIMGE"), binder, currency, true);
    // Only the box column stretches, so the boxes take the spare width and the previews keep their
    // minimum width.
    grid->setColumnStretch(1, 1);
    column->addWidget(currency);

    auto* choices = new QHBoxLayout;
    // PARAORAN stores 0 to 3 in the order shown, so 1/100 is stored as 1.
    choices->addWidget(MakeChoiceGroup(QStringLiteral("Oran"),
                                       {QStringLiteral("1/10"), QStringLiteral("1/100"), QStringLiteral("1/1000"),
                                        QStringLiteral("1/10000")},
                                       QStringLiteral("PARAORAN"), {0, 1, 2, 3}, binder));
    // HASSASIYET stores the number of decimal places, 0 for Yok up to 5, the same as the button's
    // position.
    choices->addWidget(MakeChoiceGroup(QStringLiteral(" Virgülden Sonraki Basamak Sayısı "),
                                       {QStringLiteral("Yok"), QStringLiteral("1 Basamak"), QStringLiteral("2 Basamak"),
                                        QStringLiteral("3 Basamak"), QStringLiteral("4 Basamak"),
                                        QStringLiteral("5 Basamak")},
                                       QStringLiteral("HASSASIYET"), {0, 1, 2, 3, 4, 5}, binder, 2));
    column->addLayout(choices);
    // The stretch keeps the groups at the top when the page is taller than they need.
    column->addStretch();
    return page;
}

} // namespace tervona::settings
