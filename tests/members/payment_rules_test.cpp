// The rules of the payment data set on a real database, and the amounts
// as the clerk types and sees them.
#include "admin_session.h"

#include "common/silent_abort.h"
#include "members/payment_amounts.h"
#include "members/payment_months.h"
#include "members/payments_module.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Each test starts from two members and three payment rows, two of member 1 and one of member 2,
// with the module showing member 1; the hooks are routed into windowOpen and yearFocused so a test
// can steer and count them.
class PaymentRulesTest : public ::testing::Test {
public:  // the cases below reach the fixture through a reference
    void SetUp() override
    {
        // Member 1 gets 2022 (10 + 20) and 2023 (15); member 2's 2023 row of 99 is there to show
        // that no case reaches another member's rows.
        s.exec("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU) VALUES (1, 'AHMET', 'YILMAZ', 'ANK')");
        s.exec("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU) VALUES (2, 'AYŞE', 'KAYA', 'ANK')");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA, KES_SUB) VALUES (1, 1, 2022, 10, 20)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (2, 1, 2023, 15)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (3, 2, 2023, 99)");
        // With the generator at 3, the next key drawn for a saved row is 4, which the saving case
        // checks.
        s.exec("SET GENERATOR ODEME_GEN TO 3");
        // The lambdas capture this and read the fields at call time, so a test can set windowOpen
        // to false after SetUp and the module sees it.
        hooks.windowOpen = [this] { return windowOpen; };
        hooks.focusYear = [this] { ++yearFocused; };
        showMember(1);
    }

    // Opens Uye_Ds on one member key and asks the module to load that member's payments; an ASSERT
    // failure here only leaves this helper, not the calling test.
    void showMember(int key)
    {
        DataSet& m = s.genel.Uye_Ds;
        m.setSelectSql(QString("SELECT * FROM UYE WHERE BLUYEKODU=%1").arg(key));
        m.open();
        ASSERT_TRUE(payments.showCurrentMember());
    }

    // Returns the YIL of every row in the order the data set holds them, so one comparison checks
    // both which rows are shown and their sort.
    QList<int> years()
    {
        QList<int> out;
        DataSet& p = s.genel.Odeme_Ds;
        p.fetchAll();
        for (int row = 0; row < p.fetchedCount(); ++row)
            out << p.valueAt(row, p.fieldIndex("YIL")).toInt();
        return out;
    }
    // What another workstation sees: committed rows only.
    int storedRows(const QString& where = "BLUYEKODU=1") { return s.scalar("SELECT COUNT(*) FROM ODEME WHERE " + where).toInt(); }

    AdminSession s;
    PaymentsModule payments{s.genel};
    // The hooks live inside the module; this reference and p stay valid for the whole test because
    // payments and s are members of the same fixture.
    PaymentHooks& hooks = payments.hooks;
    DataSet& p = s.genel.Odeme_Ds;
    bool windowOpen = true;
    int yearFocused = 0;
};

// TOPLAM is computed from the month columns: 2023 holds only January 15, and 2022 gives 10 + 20 =
// 30.
TEST_F(PaymentRulesTest, RowsOfTheMemberNewestYearFirst)
{
    EXPECT_EQ(years(), QList<int>({2023, 2022}));
    p.first();
    EXPECT_EQ(p.value("TOPLAM").toDouble(), 15.0);
    p.next();
    EXPECT_EQ(p.value("TOPLAM").toDouble(), 30.0);

    // With no member open there is nothing to show: the call reports false and the payment data
    // set is closed as well.
    s.genel.Uye_Ds.close();
    EXPECT_FALSE(payments.showCurrentMember()) << "no member, no rows";
    EXPECT_FALSE(p.isActive());
}

// Each case runs on freshly reset rows and is checked the same way: the dialog texts, that every
// queued answer was used, member 1's committed rows, its own check, and member 2's row.
TEST_F(PaymentRulesTest, EditingCases)
{
    // A new row takes the current calendar year, so the expectation is computed rather than
    // written down.
    const int thisYear = QDate::currentDate().year();
    struct Case {
        const char* name;
        std::vector<DialogAnswer> answers;
        std::function<void(PaymentRulesTest&)> act;
        QStringList messages;
        int storedForMember;             // committed rows of member 1 afterwards
        std::function<void(PaymentRulesTest&)> check;
    } cases[] = {
        {"a new row: this year, empty months, total 0", {},
         [](PaymentRulesTest& t) { t.p.insert(); }, {}, 2,
         [thisYear](PaymentRulesTest& t) {
             EXPECT_EQ(t.p.state(), DataSetState::Insert);
             EXPECT_EQ(t.p.value("YIL").toInt(), thisYear);
             for (const PaymentMonth& m : PaymentMonths())
                 EXPECT_TRUE(t.p.value(m.column).isNull()) << m.column.toStdString();
             EXPECT_EQ(t.p.value("TOPLAM").toDouble(), 0.0);
             EXPECT_EQ(t.yearFocused, 1) << "the year field takes the focus";
             // Cancelled so nothing is committed and the count stays 2.
             t.p.cancel();
         }},
        {"saving without a year is refused and the row stays in edit", {},
         [](PaymentRulesTest& t) {
             t.p.insert();
             t.p.setValue("YIL", QVariant());
             t.p.setValue("KES_OCA", 5);
             // The refusal shows its message and then throws SilentAbort, leaving the row in
             // Insert so it can be corrected.
             EXPECT_THROW(t.p.post(), SilentAbort);
         },
         {"İşlemm Yılını giriniz"}, 2,
         [](PaymentRulesTest& t) {
             EXPECT_EQ(t.p.state(), DataSetState::Insert);
             // The second refusal's message is not in the expected list because check runs after
             // the dialog texts are compared.
             t.p.setValue("YIL", 0);
             EXPECT_THROW(t.p.post(), SilentAbort) << "0 is no year either";
             t.p.cancel();
         }},
        {"a saved row gets its key, its member and is committed", {},
         [](PaymentRulesTest& t) {
             t.p.insert();
             t.p.setValue("YIL", 2024);
             t.p.setValue("KES_MAR", 12.5);
             t.p.post();
         },
         {}, 3,
         [](PaymentRulesTest& t) {
             // ODEME_GEN stood at 3, so this row is given key 4.
             EXPECT_EQ(t.p.value("BLODKODU").toInt(), 4);
             // The case never set the member key; the save fills it from the current member.
             EXPECT_EQ(t.s.scalar("SELECT BLUYEKODU FROM ODEME WHERE BLODKODU=4").toInt(), 1);
             EXPECT_EQ(t.p.value("TOPLAM").toDouble(), 12.5);
         }},
        {"\"*\" with an empty January sets February to December to 0", {},
         [](PaymentRulesTest& t) {
             t.p.insert();
             // With January empty, the spread writes 0 into the other eleven months and leaves
             // January null.
             t.payments.spreadJanuary();
         },
         {}, 2,
         [](PaymentRulesTest& t) {
             EXPECT_TRUE(t.p.value("KES_OCA").isNull());
             // Index 0 of PaymentMonths() is January, so 1 to 11 are the months the spread fills.
             for (size_t i = 1; i < 12; ++i)
                 EXPECT_EQ(t.p.value(PaymentMonths()[i].column), QVariant(0.0)) << i;
             t.p.cancel();
         }},
        {"\"*\" on a saved row copies January into edit state", {},
         [](PaymentRulesTest& t) {
             // January 15 spread over all twelve months gives 15 × 12 = 180.
             t.p.first();  // 2023, January 15
             t.payments.spreadJanuary();
         },
         {}, 2,
         [](PaymentRulesTest& t) {
             // The spread alone moves a browsed row into Edit; nothing is written until post.
             EXPECT_EQ(t.p.state(), DataSetState::Edit);
             EXPECT_EQ(t.p.value("TOPLAM").toDouble(), 180.0);
             t.p.post();
             EXPECT_EQ(t.s.scalar("SELECT KES_ARA FROM ODEME WHERE BLODKODU=2").toDouble(), 15.0);
         }},
        {"two rows for one member and year are both kept and shown", {},
         [](PaymentRulesTest& t) {
             t.p.insert();
             t.p.setValue("YIL", 2023);
             t.p.setValue("KES_OCA", 1);
             t.p.post();
             // Reloading reads the rows again from the database, so the list shows what was
             // committed.
             t.payments.showCurrentMember();
         },
         {}, 3,
         [](PaymentRulesTest& t) { EXPECT_EQ(t.years(), QList<int>({2023, 2023, 2022})); }},
        {"delete answered No keeps the row", {DialogAnswer::No},
         [](PaymentRulesTest& t) {
             t.p.first();
             // After No, remove throws SilentAbort and the row stays both listed and stored.
             EXPECT_THROW(t.p.remove(), SilentAbort);
         },
         {"Bu kaydı silmek istediğinizden emin misiniz?"}, 2,
         [](PaymentRulesTest& t) { EXPECT_EQ(t.years(), QList<int>({2023, 2022})); }},
        {"delete answered Yes is committed", {DialogAnswer::Yes},
         [](PaymentRulesTest& t) {
             t.p.first();
             t.p.remove();
         },
         {"Bu kaydı silmek istediğinizden emin misiniz?"}, 1,
         [](PaymentRulesTest& t) { EXPECT_EQ(t.years(), QList<int>({2022})); }},
        {"cancel drops the changes", {},
         [](PaymentRulesTest& t) {
             // An edit and an insert are each cancelled; neither the stored 10 nor the row count
             // may change.
             t.p.last();  // 2022
             t.p.edit();
             t.p.setValue("KES_OCA", 777);
             t.p.cancel();
             t.p.insert();
             t.p.setValue("KES_OCA", 1);
             t.p.cancel();
         },
         {}, 2,
         [](PaymentRulesTest& t) {
             EXPECT_EQ(t.p.state(), DataSetState::Browse);
             EXPECT_EQ(t.years(), QList<int>({2023, 2022}));
             EXPECT_EQ(t.s.scalar("SELECT KES_OCA FROM ODEME WHERE BLODKODU=1").toDouble(), 10.0);
             t.p.last();
             EXPECT_EQ(t.p.value("KES_OCA").toDouble(), 10.0);
         }},
        {"refresh reads rows other workstations added and stays on the row", {},
         [](PaymentRulesTest& t) {
             t.p.last();  // 2022, key 1
             // Written straight through the session; the module's data set does not show it until
             // refresh.
             t.s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL) VALUES (50, 1, 2030)");
             t.p.refresh();
         },
         {}, 3,
         [](PaymentRulesTest& t) {
             EXPECT_EQ(t.p.value("BLODKODU").toInt(), 1);
             EXPECT_EQ(t.years(), QList<int>({2030, 2023, 2022}));
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Member 2's row is deleted and reinserted too, so every case starts from the same three
        // rows and generator value.
        s.exec("DELETE FROM ODEME");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA, KES_SUB) VALUES (1, 1, 2022, 10, 20)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (2, 1, 2023, 15)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (3, 2, 2023, 99)");
        s.exec("SET GENERATOR ODEME_GEN TO 3");
        // Uye_Ds still stands on member 1 from SetUp.
        ASSERT_TRUE(payments.showCurrentMember());
        // Texts of the previous case are dropped so each case compares only its own messages.
        s.dialogs.clear();
        yearFocused = 0;
        for (DialogAnswer a : c.answers)
            s.dialogs.answer(a);
        c.act(*this);
        EXPECT_EQ(s.dialogs.texts(), c.messages);
        EXPECT_TRUE(s.dialogs.allAnswersUsed());
        EXPECT_EQ(storedRows(), c.storedForMember);
        c.check(*this);
        EXPECT_EQ(storedRows("BLUYEKODU=2"), 1) << "the other member's row is untouched";
    }
}

TEST_F(PaymentRulesTest, NoFocusWhenTheWindowIsNotOpen)
{
    windowOpen = false;
    // With the window reported closed, the insert still happens but the year field is not focused.
    p.insert();
    EXPECT_EQ(yearFocused, 0);
    p.cancel();
}

TEST_F(PaymentRulesTest, ARowIsNeverSavedWithoutItsMember)
{
    p.insert();
    p.setValue("KES_OCA", 3);
    // Closing the member between insert and post leaves the save no member to attach the row to.
    s.genel.Uye_Ds.close();
    EXPECT_THROW(p.post(), SilentAbort);
    EXPECT_EQ(s.dialogs.texts(), QStringList({"Üye seçmelisiniz."}));
    EXPECT_EQ(storedRows("BLUYEKODU IS NULL"), 0);
    p.cancel();
}

TEST_F(PaymentRulesTest, ClosingSettlesThePendingEdit)
{
    // The first row is 2023, key 2; its January goes from 15 to 40 unsaved.
    p.first();
    p.edit();
    p.setValue("KES_OCA", 40);
    s.dialogs.answer(DialogAnswer::Cancel);
    // Close asks about the pending edit; Cancel keeps both the window and the edit.
    EXPECT_FALSE(payments.close()) << "Cancel keeps the window";
    EXPECT_TRUE(p.isEditing());
    s.dialogs.answer(DialogAnswer::Yes);
    // Yes saves the edit and then closes, so the data set is inactive and 40 is stored.
    EXPECT_TRUE(payments.close());
    EXPECT_FALSE(p.isActive());
    EXPECT_EQ(s.scalar("SELECT KES_OCA FROM ODEME WHERE BLODKODU=2").toDouble(), 40.0);
}

// Destroying a second module built on the same session empties the payment data set's beforePost
// and onCalcFields although the fixture's module is still alive.
TEST_F(PaymentRulesTest, RulesComeOffWithTheModule)
{
    {
        PaymentsModule second(s.genel);
    }
    EXPECT_FALSE(bool(p.beforePost));
    EXPECT_FALSE(bool(p.onCalcFields));
}

TEST(PaymentAmounts, WhatTheClerkTypes)
{
    struct Case {
        const char* typed;
        int decimals;
        const char* accepted;  // nullptr: refused
        QVariant value;
    } cases[] = {
        {"", 2, "", QVariant()},
        {"125", 2, "125", 125.0},
        {"12,5", 2, "12,5", 12.5},
        {"12.5", 2, "12,5", 12.5},
        {"12,55", 2, "12,55", 12.55},
        {"12,555", 2, nullptr, {}},
        {"12,5", 0, nullptr, {}},
        {"-", 2, "-", QVariant()},
        {"-3,", 2, "-3,", -3.0},
        {",", 2, ",", QVariant()},
        {"1.250,00", 2, nullptr, {}},
        {"12a", 2, nullptr, {}},
        {"1e5", 2, nullptr, {}},
        {" 5", 2, nullptr, {}},
        {"12345678901234", 2, nullptr, {}},
    };
    for (const auto& c : cases) {
        // Refused text gives a null string; accepted text comes back with a dot turned into a
        // comma. decimals caps the digits after the comma: "12,55" passes at 2, "12,555" does not,
        // and "12,5" fails at 0.
        const QString accepted = AcceptedAmountInput(QString::fromUtf8(c.typed), c.decimals);
        if (!c.accepted) {
            EXPECT_TRUE(accepted.isNull()) << c.typed;
            continue;
        }
        EXPECT_EQ(accepted, QString::fromUtf8(c.accepted)) << c.typed;
        // Partial input such as "-" or "," is accepted while typing but has no value yet, while
        // "-3," already reads as -3.
        const QVariant v = AmountValue(accepted);
        EXPECT_EQ(v.isNull(), c.value.isNull()) << c.typed;
        if (!c.value.isNull())
            EXPECT_DOUBLE_EQ(v.toDouble(), c.value.toDouble()) << c.typed;
    }
    // The format has a positive and a negative part split by ';'; 1250.5 shows a dot between
    // thousands and a comma before decimals.
    EXPECT_EQ(AmountText(QVariant(), ",0.00;-,0.00"), "");
    EXPECT_EQ(AmountText(1250.5, ",0.00;-,0.00"), "1.250,50");
    EXPECT_EQ(AmountText(-7, "0.;-0."), "-7");
}

} // namespace
