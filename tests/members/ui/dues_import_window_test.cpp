// The window "Kesinti Listesi Aktar" off-screen on a real database: the
// check table, "Aktar" only after a check of the same choices, the summary
// and the dues list opened on the month, the choices remembered.
#include "member_card_fixture.h"
#include "screenshots.h"

#include "common/ui/filter_form.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "members/dues_list_filter.h"
#include "members/payments_module.h"
#include "members/ui/dues_check_model.h"
#include "members/ui/dues_import_window.h"
#include "members/ui/dues_list_window.h"
#include "members/ui/payment_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

// Joins the fixture folder, which the build must define as TERVONA_DUES_FIXTURES, with the file
// name, so every test reads the same spreadsheet whatever the working folder is.
QString fixture(const char* name)
{
    return QStringLiteral(TERVONA_DUES_FIXTURES "/") + QLatin1String(name);
}

// Each test starts with four members and two March 2026 amounts in ODEME. Members 11 and 12 have
// no row at all. Member 13 already has a different amount and member 14 the same amount as the
// spreadsheet, so one check meets every case.
class DuesImportWindowTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        asUser(true, true);
        // Each string is the VALUES list in the column order of the INSERT below: key, member
        // number, branch, branch member number, identity number, first name, surname.
        const char* members[] = {
            "11, 101, 'ANK', 'A101', '11111111110', 'AHMET', 'YILMAZ'",
            "12, 102, 'ANK', 'A102', '22222222220', 'AYŞE', 'KAYA'",
            "13, 103, 'IST', 'I103', '33333333330', 'ÇAĞLAR', 'ÖZTÜRK'",
            "14, 104, 'ANK', 'A104', '44444444440', 'ŞÜKRÜ', 'GÜNEŞ'",
        };
        for (const char* m : members)
            s.exec(QStringLiteral("INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEUYENO, TCKIMLIKNO, ADI, SOYADI) "
                                  "VALUES (%1)").arg(QString::fromUtf8(m)));
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (1, 13, 2026, 900)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (2, 14, 2026, 300)");
        // Moves ODEME_GEN past the two keys written by hand, so the next key drawn from it is 3
        // rather than 1 or 2.
        s.exec("SET GENERATOR ODEME_GEN TO 2");
    }
    void TearDown() override
    {
        // The window holds the payments module over this fixture's session, so it is destroyed
        // before the base fixture tears that session down.
        window.reset();
        MemberCardTest::TearDown();
    }
    DuesImportWindow* open()
    {
        // showDuesList is replaced by a recorder. An import then appends its year and month to
        // shownList instead of opening the dues list window.
        window = std::make_unique<DuesImportWindow>(payments);
        window->showDuesList = [this](int year, int month) { shownList << year << month; };
        present(window.get());
        return window.get();
    }
    template <typename T>
    T* part(const char* name)
    {
        return child<T>(window.get(), QString::fromLatin1(name));
    }
    void choose()
    {
        // Index 2 of the month box is March, as the summary "Mart 2026" and the recorded month 3
        // show. Index 0 of Kimlik is the kind of identity the check matches against the identity
        // numbers in column A.
        part<QLineEdit>("DosyaAdi")->setText(fixture("dues.xlsx"));
        part<QSpinBox>("AidatYili")->setValue(2026);
        part<QComboBox>("AidatAyi")->setCurrentIndex(2);
        part<QComboBox>("Kimlik")->setCurrentIndex(0);
        part<QComboBox>("KimlikSutunu")->setCurrentText("A");
        part<QComboBox>("TutarSutunu")->setCurrentText("C");
    }
    QStringList tableLines()
    {
        QStringList out;
        DuesCheckModel* m = window->checkModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            out << cells.join(" | ");
        }
        return out;
    }
    // "member:amount" for every March amount of 2026
    QString march()
    {
        // Reads in its own transaction and commits it, so it sees what the window committed.
        // Ordering by member gives a fixed text such as "13:900 14:300". arg on a double prints
        // 1250.5, not the table's 1.250,50.
        QStringList out;
        fb::Transaction t(s.genel.Tervona_DB);
        fb::Statement q(s.genel.Tervona_DB, t);
        q.prepare("SELECT BLUYEKODU, KES_MAR FROM ODEME WHERE YIL = 2026 ORDER BY BLUYEKODU");
        auto c = q.openCursor();
        while (c->fetch())
            out << QStringLiteral("%1:%2").arg(c->value(0).toInt()).arg(c->value(1).toDouble());
        t.commit();
        return out.join(' ');
    }

    PaymentsModule payments{s.genel};
    // Members are built in declaration order, so payments must stay declared before
    // paymentWindows, which takes it.
    PaymentWindows paymentWindows{payments, memberWindows};
    std::unique_ptr<DuesImportWindow> window;
    // Year and month of each showDuesList call, in that order.
    QList<int> shownList;
};

} // namespace

TEST_F(DuesImportWindowTest, TheCheckShowsEveryLineAndOnlyThenTheImportWrites)
{
    open();
    EXPECT_EQ(window->objectName(), "K_KesintiAktarF");
    EXPECT_FALSE(window->importButton()->isEnabled()) << "\"Aktar\" needs a check first";
    choose();
    // The first cell is the spreadsheet row: 2 for lines[0], 4 and 5 for lines[2] and [3], 9 for
    // lines[7]. Line i therefore reports row i + 2.
    part<QPushButton>("KontrolEt")->click();
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "2 | 11111111110 | AHMET YILMAZ | 1.250,50 |  | Aktarılacak");
    // Overwriting is off, so member 13's 900 is kept. Member 14's 300 equals the spreadsheet, so
    // it needs no write.
    EXPECT_EQ(lines[2], "4 | 33333333330 | ÇAĞLAR ÖZTÜRK | 1.250,50 | 900,00 | Ayda başka tutar var, atlanacak");
    EXPECT_EQ(lines[3], "5 | 44444444440 | ŞÜKRÜ GÜNEŞ | 300,00 | 300,00 | Aynı tutar zaten kayıtlı");
    EXPECT_EQ(lines[7], "9 | 77777777770 |  |  |  | Tutar okunamadı: 'yüz lira' bir tutar değil");
    EXPECT_TRUE(window->summary()->text().startsWith("Kontrol tamamlandı (Mart 2026), hiçbir şey yazılmadı."));
    EXPECT_TRUE(window->importButton()->isEnabled());
    EXPECT_EQ(march(), "13:900 14:300") << "a check writes nothing";
    tervona::test::SaveScreenshot(window.get(), "K_KesintiAktarF-kontrol");

    // another choice is not what was checked
    part<QCheckBox>("UzerineYaz")->setChecked(true);
    // A changed choice is no longer what was checked, so "Aktar" waits for a new check.
    EXPECT_FALSE(window->importButton()->isEnabled());
    part<QPushButton>("KontrolEt")->click();
    EXPECT_TRUE(tableLines()[2].endsWith("| Mevcut tutarın üzerine yazılacak"));
    part<QPushButton>("Aktar")->click();
    // Members 11 and 12 get 1250.5. Member 13's 900 is overwritten. Member 14 stays at 300. That
    // makes the three writes of the summary, one of them an overwrite.
    EXPECT_EQ(march(), "11:1250.5 12:1250.5 13:1250.5 14:300");
    EXPECT_EQ(tableLines()[2], "4 | 33333333330 | ÇAĞLAR ÖZTÜRK | 1.250,50 | 900,00 | Mevcut tutarın üzerine yazıldı");
    EXPECT_TRUE(window->summary()->text().contains("Yazılan: 3 (1 tanesi mevcut tutarın üzerine)"))
        << window->summary()->text().toStdString();
    EXPECT_EQ(shownList, (QList<int>{2026, 3}));
    EXPECT_FALSE(window->importButton()->isEnabled()) << "a second import needs another check";
    tervona::test::SaveScreenshot(window.get(), "K_KesintiAktarF-ozet");
}

TEST_F(DuesImportWindowTest, TheChoicesAreRememberedOnThisWorkstation)
{
    open();
    choose();
    // These differ from choose(), so after reopening the window the test can tell remembered
    // values from defaults.
    part<QComboBox>("Kimlik")->setCurrentIndex(2);
    part<QComboBox>("KimlikSutunu")->setCurrentText("E");
    part<QCheckBox>("IlkSatirBaslik")->setChecked(false);
    part<QCheckBox>("UzerineYaz")->setChecked(true);
    window->reject();
    window.reset();
    open();
    EXPECT_EQ(part<QLineEdit>("DosyaAdi")->text(), fixture("dues.xlsx"));
    EXPECT_EQ(part<QComboBox>("Kimlik")->currentText(), "Şube Üye No");
    EXPECT_EQ(part<QComboBox>("KimlikSutunu")->currentText(), "E");
    EXPECT_EQ(part<QComboBox>("TutarSutunu")->currentText(), "C");
    EXPECT_FALSE(part<QCheckBox>("IlkSatirBaslik")->isChecked());
    EXPECT_FALSE(part<QCheckBox>("UzerineYaz")->isChecked()) << "overwriting is chosen afresh every time";
    // The year set to 2026 is not remembered either; a new window starts on the current year.
    EXPECT_EQ(part<QSpinBox>("AidatYili")->value(), QDate::currentDate().year());
}

TEST_F(DuesImportWindowTest, TheDuesListOpensOnTheMonthsPayers)
{
    // Adds a March amount of 10 for member 11. Members 11, 13 and 14 now have March amounts and
    // member 12 has none, so AYŞE must be missing from the list.
    s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (3, 11, 2026, 10)");
    QStringList seen;
    // showDuesListFor runs the list as a modal window and blocks. The check is queued on a timer,
    // which fires inside that modal loop. Rejecting the list ends the loop so the call below
    // returns.
    QTimer::singleShot(300, [&] {
        auto* list = qobject_cast<DuesListWindow*>(QApplication::activeModalWidget());
        if (!list) {
            ADD_FAILURE() << "no dues list";
            return;
        }
        FilterForm* f = list->filterForm();
        seen << f->value(dues_filter::kYear).toString() << f->value(dues_filter::kMonth).toString()
             << list->paymentChoice();
        DataSet& q = list->list().query();
        // Fetches every row first, so fetchedCount counts the whole list.
        q.fetchAll();
        for (int row = 0; row < q.fetchedCount(); ++row)
            seen << q.valueAt(row, q.fieldIndex("ADI")).toString();
        tervona::test::SaveScreenshot(list, "K_KesintiAktarF-aidat-listesi");
        list->reject();
    });
    paymentWindows.showDuesListFor(nullptr, 2026, 3);
    // The month filter holds the upper-case month name, and the payment choice is the paid one.
    EXPECT_EQ(seen, (QStringList{"2026", "MART", "Ödenenler", "AHMET", "ÇAĞLAR", "ŞÜKRÜ"}));
}
