// The filter pages of the dues list.
#include "members/ui/dues_list_window.h"

#include "common/ui/filter_form.h"
#include "members/ui/member_filter_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tervona {

// Builds the year and month fields, registered in the filter form, and beside them one radio
// button per payment choice, all kept in payment_.
QWidget* DuesListWindow::makePaymentGroup(FilterForm& f, QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral(" Aidat Bilgileri "), parent);
    group->setObjectName(QStringLiteral("AidatBilgileri"));
    auto* line = new QHBoxLayout(group);
    auto* fields = new QGridLayout;
    // The year is a number field of at most four characters, about six digits wide plus 16 pixels
    // of margin.
    QLineEdit* year = f.number(dues_filter::kYear, group);
    year->setMaxLength(4);
    year->setMaximumWidth(year->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    // The month choices are those of DuesMonthChoices without its first entry.
    QComboBox* month = f.choice(dues_filter::kMonth, DuesMonthChoices().mid(1), group);
    fields->addWidget(new QLabel(QStringLiteral("İşlem Yılı"), group), 0, 0, Qt::AlignRight);
    fields->addWidget(year, 0, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("Aidat Ayı"), group), 1, 0, Qt::AlignRight);
    fields->addWidget(month, 1, 1, Qt::AlignLeft);
    line->addLayout(fields);

    auto* choices = new QGroupBox(QStringLiteral(" Ödeme "), group);
    choices->setObjectName(QStringLiteral("OdemeSecimi"));
    auto* column = new QVBoxLayout(choices);
    column->setSpacing(0);
    // Owned by the window rather than by a widget, so paymentChoice and filterCleared can reach
    // the buttons after this method returns.
    payment_ = new QButtonGroup(this);
    for (const QString& choice : DuesPaymentChoices()) {
        auto* button = new QRadioButton(choice, choices);
        // Each button is named by the count of buttons before it: the first is Odeme_0, the second
        // Odeme_1.
        button->setObjectName(QStringLiteral("Odeme_") + QString::number(payment_->buttons().size()));
        payment_->addButton(button);
        column->addWidget(button);
        // A click goes through choosePayment, which also sets the month field from the choice and
        // today's date.
        connect(button, &QRadioButton::clicked, this, [this, choice] { choosePayment(choice); });
    }
    line->addWidget(choices);
    line->addStretch(1);
    return group;
}

void DuesListWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    // Wraps searchable so AddMemberFilterFields can create fields whose search button runs
    // searchFor on that key.
    const SearchableField search = [this](const QString& key, QWidget* parent) { return searchable(key, parent); };

    auto* first = new QWidget(pages);
    FilterPageGrid p1(first, 4);
    AddMemberFilterFields(p1, f, first, search,
                          {"SUBEADI", "SUBEKODU", "ADI", "SOYADI", "SOSYALGUVENLIK", "KURUMADI", "ISYERIADI",
                           "ISYERIKODU", "ISYERITIPI", "UNVANI", "SENGOREVI", "SENGOREVI2", "UYEDURUMU",
                           "UYEDURUMSEBEP", "ILCE", "IL", "OZELKOD1", "OZELKOD2"});
    p1.finish();
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* second = new QWidget(pages);
    FilterPageGrid p2(second, 3);
    AddMemberFilterFields(p2, f, second, search,
                          {"KANGRUBU", "SENALDIGICEZA", "MEDENIDURUM", "OGRENIMDURUMU", "CINSIYET", "UYENO"});
    // The payment group sits on the second page, which acceptFilter brings forward when the year
    // is missing.
    p2.span(makePaymentGroup(f, second));
    p2.finish();
    pages->addTab(second, QStringLiteral("Filtre2"));

    auto* third = new QWidget(pages);
    FilterPageGrid p3(third, 2);
    AddMemberFilterFields(p3, f, third, search, {"ISTIFANO", "SOSGUVNO"});
    p3.span(MemberDelegateBox(f, third));
    p3.finish();
    pages->addTab(third, QStringLiteral("Filtre3"));

    AddMemberRangePage(f, pages, {"GRVBASTARIHI", "UYEOLUSTARIHI", "DOGUMTARIHI", "ISTIFATARIHI", "KARARSAYISI"}, 3);
    // The sort page is added last; makeSortPage creates the sort and reverse boxes that runFilter
    // reads.
    makeSortPage(pages, DuesSortEntries());
}

} // namespace tervona
