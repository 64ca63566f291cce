// The payment window over the member card's member, off-screen.
#include "member_card_fixture.h"
#include "screenshots.h"

#include "data/money_format.h"
#include "members/payment_months.h"
#include "members/payments_module.h"
#include "members/ui/payment_window.h"
#include "members/ui/payment_windows.h"
#include "output/ui/list_grid.h"

#include <QPushButton>
#include <QTest>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

class PaymentWindowTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        // Member 1 has a 2022 row (January 1250.5, February 100, March null) and a 2023 row
        // (January 40). Member 3 has one 2023 row.
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA, KES_SUB, KES_MAR) VALUES (1, 1, 2022, 1250.5, 100, NULL)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (2, 1, 2023, 40)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (3, 3, 2023, 99)");
        // The next generated key is 4, which the new-row test looks up as BLODKODU=4.
        s.exec("SET GENERATOR ODEME_GEN TO 3");
        // Two decimals. The display format shows 1250.5 as "1.250,50", with a dot for thousands
        // and a comma for decimals.
        const MoneyFormats money = MoneyFormatsFor(2);
        s.genel.MoneyDecimals = money.decimals;
        s.genel.MoneyDisplayFormat = money.display;
        s.genel.MoneyEditFormat = money.edit;
        // The card's payments button is routed through paymentWindows, which the first test
        // depends on.
        memberWindows.cardActions.payments = [this](QWidget* card) { paymentWindows.showPayments(card); };
    }
    void TearDown() override
    {
        window.reset();
        // The window goes first and its scope right after it, both before the base teardown.
        paymentScope.reset();
        MemberCardTest::TearDown();
    }

    // The window as the card opens it, but not modal: the test drives it.
    PaymentWindow* openPayments(int member)
    {
        openCard(member);
        // The scope is held for as long as the test's window exists.
        paymentScope = std::make_unique<OpenFormScope>("K_OdemeF");
        window = std::make_unique<PaymentWindow>(payments, card.get());
        present(window.get());
        return window.get();
    }
    QLineEdit* edit(const QString& name) { return child<QLineEdit>(window.get(), name); }
    void navigate(RecordNavigator::Button b) { window->navigator()->press(b); }
    int rowsShown()
    {
        // Pending events are processed first, so the grid model reflects the latest data set
        // changes before rows are counted.
        QApplication::processEvents();
        return window->grid()->model()->rowCount();
    }
    QString cell(int row, int column) { return window->grid()->model()->index(row, column).data().toString(); }

    // payments is declared before paymentWindows, which is built from it.
    PaymentsModule payments{s.genel};
    PaymentWindows paymentWindows{payments, memberWindows};
    std::unique_ptr<OpenFormScope> paymentScope;
    std::unique_ptr<PaymentWindow> window;
};

TEST_F(PaymentWindowTest, TheCardsButtonOpensTheMembersRowsNewestFirst)
{
    openCard(1);
    QStringList seen;
    // The window opens modally, so everything is read inside the handler before Escape closes it.
    onNextModal([&](QWidget* modal) {
        seen << modal->objectName();
        auto* w = qobject_cast<PaymentWindow*>(modal);
        // An ASSERT inside the lambda only returns from the lambda. The final comparison of seen
        // still catches a wrong window.
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        seen << child<QLabel>(w, "BaslikPanel")->text();
        seen << QString::number(w->grid()->model()->rowCount());
        // Rows are newest first, so cell (0,0) is year 2023. Cell (1,1) is the 2022 year total:
        // 1250.50 + 100 = 1350.50, shown as "1.350,50".
        seen << w->grid()->model()->index(0, 0).data().toString() << w->grid()->model()->index(1, 1).data().toString();
        tervona::test::SaveScreenshot(w, "K_OdemeF");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    field<QPushButton>("OdentilerBtn")->click();
    EXPECT_EQ(seen, QStringList({"K_OdemeF", "Ödemeler", "2", "2023", "1.350,50"}));
    // The payments data set is expected to close along with the window.
    EXPECT_FALSE(s.genel.Odeme_Ds.isActive()) << "closed with the window";
}

TEST_F(PaymentWindowTest, GridAndPanelShowTheRowInMoneyFormat)
{
    openPayments(1);
    ASSERT_EQ(rowsShown(), 2);
    QStringList titles;
    for (int c = 0; c < window->grid()->model()->columnCount(); ++c)
        titles << window->grid()->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles.mid(0, 4), QStringList({"Yıl", "Yıl Toplamı", "Ocak", "Şubat"}));
    EXPECT_EQ(titles.last(), "Aralık");
    // Because rows are newest first, the last row is 2022. Its null March shows as an empty box.
    s.genel.Odeme_Ds.last();
    QApplication::processEvents();
    EXPECT_EQ(edit("YIL")->text(), "2022");
    EXPECT_EQ(edit("KES_OCA")->text(), "1.250,50");
    EXPECT_EQ(edit("KES_MAR")->text(), "");
    EXPECT_EQ(edit("TOPLAM")->text(), "1.350,50");
    EXPECT_EQ(cell(1, 2), "1.250,50");
    QStringList captions;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text().endsWith("Kesintisi"))
            captions << label->text();
    // One caption per month, twelve in all.
    EXPECT_EQ(captions.size(), 12);
    EXPECT_TRUE(captions.contains("Ağustos Kesintisi"));
    EXPECT_EQ(edit("YIL")->maxLength(), 4);

    QStringList hints;
    // Tooltips are read in the order of the button enum, from first to ButtonCount-1.
    for (int b = 0; b < RecordNavigator::ButtonCount; ++b)
        hints << window->navigator()->button(RecordNavigator::Button(b))->toolTip();
    EXPECT_EQ(hints, QStringList({"İlk kayıt (Ctrl+PgUp)", "Önceki kayıt (PgUp)", "Sonraki kayıt (PgDn)",
                                  "Son kayıt (Ctrl+PgDn)", "Yeni kayıt ekle(Ctrl+F2)", "Kaydı sil(Ctrl+F3)",
                                  "Kaydı düzenle", "Kaydet (Alt+F2)", "Değişikliği iptal et(F3)", "Bilgi Yenileme"}));
    EXPECT_EQ(child<QPushButton>(window.get(), "KapatBtn")->toolTip(), "Kapat (Esc)");
}

TEST_F(PaymentWindowTest, ANewRowTypedAsAClerkTypesIt)
{
    openPayments(1);
    // Ctrl+F2 inserts a row. The year is prefilled with the current year and the total starts at
    // "0,00".
    QTest::keyClick(window.get(), Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(s.genel.Odeme_Ds.state(), DataSetState::Insert);
    EXPECT_TRUE(edit("YIL")->hasFocus()) << "the year takes the focus";
    EXPECT_EQ(edit("YIL")->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(edit("TOPLAM")->text(), "0,00");

    QTest::keyClick(edit("YIL"), Qt::Key_Return);
    QLineEdit* january = edit("KES_OCA");
    EXPECT_TRUE(january->hasFocus()) << "Enter moves on";
    // From "12a,5x0" the letters are dropped, leaving "12,50". The next test shows a further digit
    // is refused, since only two decimals are allowed.
    type(january, "12a,5x0");
    EXPECT_EQ(january->text(), "12,50") << "letters are refused at the field";
    type(january, "1");
    EXPECT_EQ(january->text(), "12,50") << "no third decimal";
    EXPECT_EQ(edit("TOPLAM")->text(), "12,50");
    tervona::test::SaveScreenshot(window.get(), "K_OdemeF_new");

    // Afterwards KES_ARA holds 12,50 and the total is 150,00, which is 12 × 12,50.
    child<QPushButton>(window.get(), "YildizBtn")->click();
    EXPECT_EQ(edit("KES_ARA")->text(), "12,50");
    EXPECT_EQ(edit("TOPLAM")->text(), "150,00");
    // Alt+F2 posts the row. It takes key 4 from the generator, and the grid grows from 2 rows to
    // 3.
    QTest::keyClick(window.get(), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(s.genel.Odeme_Ds.state(), DataSetState::Browse);
    EXPECT_TRUE(s.dialogs.texts().isEmpty()) << s.dialogs.texts().join("/").toStdString();
    EXPECT_EQ(s.scalar("SELECT SUM(KES_ARA) FROM ODEME WHERE BLUYEKODU=1 AND BLODKODU=4").toDouble(), 12.5);
    EXPECT_EQ(rowsShown(), 3);
}

TEST_F(PaymentWindowTest, DecimalPointAndMinusAreTakenAsTyped)
{
    openPayments(1);
    s.genel.Odeme_Ds.first();
    QLineEdit* february = edit("KES_SUB");
    february->setFocus();
    QApplication::processEvents();
    february->selectAll();
    // A decimal point is shown as a comma, and the stored value is -7.25.
    type(february, "-7.25");
    EXPECT_EQ(february->text(), "-7,25");
    EXPECT_EQ(s.genel.Odeme_Ds.value("KES_SUB").toDouble(), -7.25);
    february->selectAll();
    QTest::keyClick(february, Qt::Key_Backspace);
    // A lone minus leaves the field null rather than zero.
    type(february, "-");
    EXPECT_TRUE(s.genel.Odeme_Ds.value("KES_SUB").isNull()) << "a lone minus is no amount yet";
    // Cancel throws away the edit, so nothing from this test reaches the database.
    navigate(RecordNavigator::Cancel);
}

TEST_F(PaymentWindowTest, SavingWithoutAYearKeepsTheRow)
{
    // Member 3 has a single row, so the final count of 1 shows the unsaved insert was dropped.
    openPayments(3);
    navigate(RecordNavigator::Insert);
    edit("YIL")->selectAll();
    QTest::keyClick(edit("YIL"), Qt::Key_Backspace);
    ASSERT_TRUE(s.genel.Odeme_Ds.value("YIL").isNull());
    // Posting without a year shows a message and leaves the data set in Insert.
    EXPECT_EQ(clickReport(window->navigator()->button(RecordNavigator::Post)), "");
    EXPECT_EQ(s.dialogs.texts(), QStringList({"İşlemm Yılını giriniz"}));
    EXPECT_EQ(s.genel.Odeme_Ds.state(), DataSetState::Insert);
    navigate(RecordNavigator::Cancel);
    EXPECT_EQ(rowsShown(), 1);
}

TEST_F(PaymentWindowTest, ClosingAsksAboutAPendingEdit)
{
    openPayments(1);
    s.genel.Odeme_Ds.first();
    edit("KES_OCA")->setFocus();
    // While the box has focus it shows the edit format of the stored 40.
    EXPECT_EQ(edit("KES_OCA")->text(), "40,00") << "the edit picture while the clerk is in the box";
    edit("KES_OCA")->selectAll();
    type(edit("KES_OCA"), "5");
    // One typed digit is enough to put the data set into editing, which makes closing ask its
    // question.
    ASSERT_TRUE(s.genel.Odeme_Ds.isEditing());

    s.dialogs.answer(DialogAnswer::Cancel);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps the window";
    EXPECT_EQ(s.dialogs.texts(), QStringList({"Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"}));

    // Answering No closes without saving, so the database still holds 40.
    s.dialogs.answer(DialogAnswer::No);
    child<QPushButton>(window.get(), "KapatBtn")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(s.genel.Odeme_Ds.isActive());
    EXPECT_EQ(s.scalar("SELECT KES_OCA FROM ODEME WHERE BLODKODU=2").toDouble(), 40.0);
}

TEST_F(PaymentWindowTest, DeleteAskedWithNoPreselected)
{
    openPayments(1);
    s.genel.Odeme_Ds.first();
    s.dialogs.answer(DialogAnswer::No);
    EXPECT_EQ(clickReport(window->navigator()->button(RecordNavigator::Delete)), "");
    EXPECT_EQ(rowsShown(), 2);
    ASSERT_EQ(s.dialogs.shown().size(), 1);
    // The delete question must come with No preselected, so an accidental Enter keeps the row.
    EXPECT_EQ(s.dialogs.shown().first().preselected, DialogAnswer::No);
    s.dialogs.answer(DialogAnswer::Yes);
    // Ctrl+F3 is the delete shortcut. With Yes the row goes from both the grid and the table.
    QTest::keyClick(window.get(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM ODEME WHERE BLUYEKODU=1").toInt(), 1);
}

} // namespace
