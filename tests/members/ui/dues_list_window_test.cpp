// The dues list window on the sample members of the card tests, with
// payment rows of this year, off-screen.
#include "listed_values.h"
#include "member_card_fixture.h"
#include "screenshots.h"

#include "common/ui/filter_form.h"
#include "data/money_format.h"
#include "members/payment_months.h"
#include "members/payments_module.h"
#include "members/ui/dues_list_window.h"
#include "members/ui/member_card.h"
#include "members/ui/payment_windows.h"
#include "output/ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace tervona;
using tervona::test::ListedValues;
using tervona::test::MemberCardTest;

namespace {

// Every payment row is dated by today's year and month, so the totals below hold whatever day the
// tests run.
class DuesListWindowTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        year = QDate::currentDate().year();
        // PaymentMonths is zero-based, so the current month minus one picks its entry. otherMonth
        // is December, or January when run in December, so the two columns never coincide: in May
        // they are index 4 and index 11.
        thisMonth = PaymentMonths()[size_t(QDate::currentDate().month() - 1)];
        otherMonth = PaymentMonths()[QDate::currentDate().month() == 12 ? 0 : 11];
        // AHMET (ANK) paid this month, MEHMET (ANK) did not, AYŞE (IST)
        // twice, one of them paid.
        payment(1, 1, year, "100");
        // Member 3 (MEHMET) keeps this month empty with NULL. Member 2 (AYŞE) has one row of 30
        // and one of 0. Both MEHMET and AYŞE's 0 row count as unpaid.
        payment(2, 3, year, "NULL");
        payment(3, 2, year, "30");
        payment(4, 2, year, "0");
        // Last year's row for AHMET shows only when the year filter is moved back a year.
        payment(5, 1, year - 1, "5");
        // Two decimals, so totals read "130,00" rather than "130".
        const MoneyFormats money = MoneyFormatsFor(2);
        s.genel.MoneyDecimals = money.decimals;
        s.genel.MoneyDisplayFormat = money.display;
        s.genel.MoneyEditFormat = money.edit;
    }
    void TearDown() override
    {
        window.reset();
        MemberCardTest::TearDown();
    }
    void payment(int key, int member, int y, const char* thisMonthAmount)
    {
        // The amount text goes into the SQL unquoted, so "NULL" stores a null. otherMonth gets 1
        // in every row.
        s.exec(QString("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, %1, %2) VALUES (%3, %4, %5, %6, 1)")
                   .arg(thisMonth.column, otherMonth.column)
                   .arg(key)
                   .arg(member)
                   .arg(y)
                   .arg(thisMonthAmount));
    }

    DuesListWindow* open()
    {
        // The old window is destroyed before the new one is built, so the two never coexist.
        window.reset();
        window = std::make_unique<DuesListWindow>(paymentWindows);
        present(window.get());
        return window.get();
    }
    void grab(const QString& name) { tervona::test::SaveScreenshot(window.get(), name); }
    QStringList listedNames() { return ListedValues(window->list().query(), "ADI"); }
    QString countShown()
    {
        QCoreApplication::processEvents();
        return child<QLabel>(window.get(), "KayitSayisi")->text();
    }
    // The totals grid has a single row, and the column is looked up by field name.
    QString totalsCell(const QString& field)
    {
        QApplication::processEvents();
        ListGrid* t = window->totalsGrid();
        const int column = t->GridColumnIndex(field);
        return t->model()->index(0, column).data().toString();
    }
    // From the tests: Odeme_0 is Hepsi, Odeme_1 paid and Odeme_2 unpaid.
    QRadioButton* paymentButton(int i) { return child<QRadioButton>(window.get(), "Odeme_" + QString::number(i)); }
    QAction* action(const char* name) { return child<QAction>(window.get(), name); }

    PaymentsModule payments{s.genel};
    PaymentWindows paymentWindows{payments, memberWindows};
    std::unique_ptr<DuesListWindow> window;
    int year = 0;
    PaymentMonth thisMonth;
    PaymentMonth otherMonth;  // 1 in every row
};

TEST_F(DuesListWindowTest, OpensWithThisYearAndEveryPageLooksRight)
{
    asUser(true, true);
    open();
    EXPECT_EQ(window->objectName(), "F_UyeAidatF");
    EXPECT_EQ(child<QLabel>(window.get(), "BaslikPanel")->text(), "Aidat Listesi");
    EXPECT_EQ(window->filterForm()->value("ISLEMYILI").toString(), QString::number(year));
    EXPECT_EQ(window->filterForm()->value("AIDATAYI").toString().trimmed(), "");
    EXPECT_EQ(window->paymentChoice(), "Hepsi");
    QStringList tabs;
    for (int page = 0; page < window->filterPages()->count(); ++page) {
        tabs << window->filterPages()->tabText(page);
        window->filterPages()->setCurrentIndex(page);
        grab("F_UyeAidatF_page" + QString::number(page));
    }
    EXPECT_EQ(tabs, QStringList({"Filtre1", "Filtre2", "Filtre3", "Aralıklar", "Sıralama"}));
    EXPECT_EQ(child<QComboBox>(window.get(), "Siralama")->count(), 10);
    for (const char* gone : {"Yazdir", "OzelRapor", "ExcelCiktisi", "TopluSms"})
        EXPECT_EQ(window->findChild<QAction*>(gone), nullptr) << gone;
    // Opening applies the default filters but lists nothing until the user filters.
    EXPECT_FALSE(window->list().query().isActive()) << "nothing listed before filtering";
}

TEST_F(DuesListWindowTest, HepsiListsTheYearWithItsTotals)
{
    asUser(true, true);
    open();
    // F3 lists the year under Hepsi: four rows of this year, ordered by name, without last year's
    // row.
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "AYŞE", "AYŞE", "MEHMET"}));
    EXPECT_EQ(countShown(), "4");
    EXPECT_EQ(totalsCell("YIL"), QString::number(year));
    // This month: 100 + 30 + 0, with NULL adding nothing, makes 130,00. The other month has 1 in
    // each of four rows, making 4,00. The year total is 134,00.
    EXPECT_EQ(totalsCell(thisMonth.sumName), "130,00");
    EXPECT_EQ(totalsCell(otherMonth.sumName), "4,00");
    EXPECT_EQ(totalsCell("YILTOPLAM"), "134,00");
    QStringList titles;
    for (int c = 0; c < window->totalsGrid()->model()->columnCount(); ++c)
        titles << window->totalsGrid()->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles.mid(0, 3), QStringList({"Yıl", "Yıl Toplamı", "Ocak"}));
    EXPECT_EQ(titles.at(9), "Agustos");
    // The detail grid's TOPLAM column carries the same title as the totals' year column.
    const int toplam = window->grid()->GridColumnIndex("TOPLAM");
    ASSERT_GE(toplam, 0);
    EXPECT_EQ(window->grid()->model()->headerData(toplam, Qt::Horizontal, Qt::DisplayRole).toString(), "Yıl Toplamı");
    window->filterPages()->setCurrentIndex(1);
    grab("F_UyeAidatF_listed");
}

TEST_F(DuesListWindowTest, PaidAndUnpaidPutThisMonthAndFilter)
{
    asUser(true, true);
    open();
    // Choosing paid or unpaid fills the month filter with this month, because that choice needs a
    // month.
    paymentButton(2)->click();
    EXPECT_EQ(window->paymentChoice(), "Ödenmenyeler");
    EXPECT_EQ(window->filterForm()->value("AIDATAYI").toString(), thisMonth.upperName);
    QTest::keyClick(window.get(), Qt::Key_F2);
    // The unpaid rows are AYŞE's 0 and MEHMET's NULL. Their sum for this month is 0,00.
    EXPECT_EQ(listedNames(), QStringList({"AYŞE", "MEHMET"}));
    EXPECT_EQ(totalsCell(thisMonth.sumName), "0,00");

    paymentButton(1)->click();
    child<QPushButton>(window.get(), "Filtrele")->click();
    // The paid rows are AHMET's 100 and AYŞE's 30. AYŞE is listed once, since her 0 row drops out.
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "AYŞE"}));
    EXPECT_EQ(totalsCell(thisMonth.sumName), "130,00");
    window->filterPages()->setCurrentIndex(1);
    grab("F_UyeAidatF_paid");

    paymentButton(0)->click();
    // Going back to Hepsi empties the month again.
    EXPECT_EQ(window->filterForm()->value("AIDATAYI").toString().trimmed(), "");

    window->filterForm()->setValue("AIDATAYI", thisMonth.upperName);
    window->filterForm()->setValue("ISLEMYILI", QString::number(year - 1));
    // Return in the year field filters like the button does.
    QTest::keyClick(window->filterForm()->widget("ISLEMYILI"), Qt::Key_Return);
    EXPECT_EQ(listedNames(), QStringList({"AHMET"})) << "Hepsi with a month lists the whole year";

    // Temizle restores the opening defaults: this year and Hepsi.
    child<QPushButton>(window.get(), "Temizle")->click();
    EXPECT_EQ(window->filterForm()->value("ISLEMYILI").toString(), QString::number(year));
    EXPECT_EQ(window->paymentChoice(), "Hepsi");
}

TEST_F(DuesListWindowTest, AYearIsNeeded)
{
    asUser(true, true);
    open();
    window->filterForm()->setValue("ISLEMYILI", "");
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(s.dialogs.texts(), QStringList({"Aidat yılını giriniz..."}));
    // The year field is on page 1, so the window turns to it and gives it focus.
    EXPECT_EQ(window->filterPages()->currentIndex(), 1);
    EXPECT_TRUE(window->filterForm()->widget("ISLEMYILI")->hasFocus());
    EXPECT_FALSE(window->list().query().isActive());
}

TEST_F(DuesListWindowTest, AnUnfinishedDateStopsTheFilter)
{
    asUser(true, true);
    open();
    auto* from = static_cast<QLineEdit*>(window->filterForm()->widget("DOGUMTARIHI_BAS"));
    window->filterPages()->setCurrentIndex(3);
    from->setFocus();
    from->selectAll();
    // Eight nines cannot form a date in the "from" birth date field on page 3 (Aralıklar).
    QTest::keyClicks(from, "99999999");
    window->filterPages()->setCurrentIndex(0);
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(s.dialogs.texts(), QStringList({"Geçersiz tarih girdiniz: Doğum Tarihi Tarihinden"}));
    // The window turns back to the page holding the bad date.
    EXPECT_EQ(window->filterPages()->currentIndex(), 3);
    EXPECT_FALSE(window->list().query().isActive());
}

TEST_F(DuesListWindowTest, ABranchUserSeesTheOwnBranchOnly)
{
    // Without asUser the fixture's user belongs to the Ankara branch, so the branch filter is
    // fixed to ANK and disabled.
    open();  // a user of the Ankara branch
    EXPECT_FALSE(window->filterForm()->widget("SUBEKODU")->isEnabled());
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "ANK");
    child<QPushButton>(window.get(), "Hepsi")->click();
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "MEHMET"}));
    // Only ANK rows count: AHMET's 100 and MEHMET's NULL.
    EXPECT_EQ(totalsCell(thisMonth.sumName), "100,00");
}

TEST_F(DuesListWindowTest, EmptyListButtonsSayThereIsNothing)
{
    open();
    // Both actions need listed rows. With nothing listed, each shows its own message.
    action("KartiniAc")->trigger();
    action("SeciliCikti")->trigger();
    EXPECT_EQ(s.dialogs.texts(), QStringList({" Listelenmiş kayıt bulunamadı", "Listelenmiş Kayıt Bulunamadı.."}));
}

TEST_F(DuesListWindowTest, TheCardOpensOnTheRowAndWalksTheList)
{
    asUser(true, true);
    open();
    child<QPushButton>(window.get(), "Hepsi")->click();
    // The Hepsi list is AHMET, AYŞE, AYŞE, MEHMET, so row 1 is the first AYŞE.
    window->list().query().setCurrentRow(1);
    QStringList seen;
    // The card is modal, so the check runs in the handler. Two clicks of NextBtn pass the second
    // AYŞE row and reach MEHMET, which shows the card walks the listed rows.
    onNextModal([&](QWidget* modal) {
        seen << modal->objectName() << s.genel.Uye_Ds.value("ADI").toString();
        auto* next = modal->findChild<QAbstractButton*>("NextBtn");
        if (next) {
            next->click();
            next->click();
            seen << s.genel.Uye_Ds.value("ADI").toString();
        }
        modal->close();
    });
    QApplication::processEvents();
    QTest::keyClick(window.get(), Qt::Key_F8);
    EXPECT_EQ(seen, QStringList({"K_UyeF", "AYŞE", "MEHMET"})) << s.dialogs.texts().join("/").toStdString();
}

TEST_F(DuesListWindowTest, CustomisingSavesTheLayoutAndCloses)
{
    asUser(true, true);
    open();
    // Emitting customised stands in for the user changing the grid's layout.
    emit window->grid()->customised();
    QApplication::processEvents();
    EXPECT_EQ(s.dialogs.texts(), QStringList({"değişikliklerin geçerli olabilmesi için formu yeniden açınız..."}));
    EXPECT_FALSE(window->isVisible());
    // The layout is saved under the window's name with the .agr extension.
    EXPECT_TRUE(QFile::exists(IniFolder() + "F_UyeAidatF.agr"));
}

} // namespace
