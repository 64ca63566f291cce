// The member history from the card ("Geçmiş") and the list "Değişiklik
// Geçmişi", off-screen on the sample members of the card tests.
#include "screenshots.h"
#include "member_card_fixture.h"

#include "common/ui/filter_form.h"
#include "members/ui/member_history_list_window.h"
#include "members/ui/member_history_window.h"
#include "members/ui/member_history_windows.h"
#include "output/ui/list_grid.h"

#include <QAction>
#include <QTableWidget>
#include <QTest>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

// Each test runs on the member card fixture, with the card's history action routed to the history
// windows. The list window is kept here only when a test makes one, so TearDown can destroy it.
class MemberHistoryWindowsTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        // Clicking GecmisBtn on a card now goes through showMemberHistory, with the widget the
        // card passes in. Without this the button would not reach the windows under test.
        memberWindows.cardActions.history = [this](QWidget* c) { historyWindows.showMemberHistory(c); };
        // Sets the organisation's own label for the identity number field, then reloads the
        // settings query so the label is read again. The first test expects "T.C. Kimlik No" to
        // appear as a column name in the history.
        s.exec("UPDATE AYAR SET MERNIS_NO = 'T.C. Kimlik No'");
        s.genel.RefreshSettingsQuery();
    }
    void TearDown() override
    {
        // The list window is released before the base fixture tears down, so it does not outlive
        // the session and windows it was built with.
        list.reset();
        MemberCardTest::TearDown();
    }

    // The rows the card's history window shows, cells joined by " | ".
    QStringList historyRows(QTableWidget* table, int columns = 4, int from = 1)
    {
        // Skips columns before `from`, which by default is the date in column 0, and stops before
        // `columns`. With the defaults a row reads like "SYSDBA | Ev Tel | (boş) → 3121234567".
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = from; c < columns; ++c)
                cells << table->item(r, c)->text();
            rows << cells.join(" | ");
        }
        return rows;
    }

    // Members are built in declaration order, so history must stay above historyWindows, which is
    // constructed from it.
    MemberHistoryModule history{s.genel};
    MemberHistoryWindows historyWindows{history, memberWindows};
    std::unique_ptr<MemberHistoryListWindow> list;
};

} // namespace

TEST_F(MemberHistoryWindowsTest, TheCardsHistoryListsTheSavedChangesTheLatestFirst)
{
    asUser(true, true);
    openCard(1);
    ASSERT_TRUE(field("GecmisBtn")->isEnabled());
    // Two saves and one cancelled edit. The first save changes two fields and the second changes
    // three, counting the status code. That gives the five rows the test asserts, and the
    // cancelled name must leave no trace.
    DataSet& member = s.genel.Uye_Ds;
    member.edit();
    member.setValue("TCKIMLIKNO", "12345678901");
    member.setValue("EVTEL", "3121234567");
    member.post();
    member.edit();
    member.setValue("UYEDURUMU", "İSTİFA");
    member.setValue("UYEDURUMSEBEP", "EMEKLİLİK");
    member.post();
    member.edit();
    member.setValue("ADI", "AHMET CAN");
    member.cancel();  // nothing of this is recorded

    QStringList rows;
    QString title;
    // The history window opens modally and the click blocks until it closes. Everything is
    // therefore read and checked inside this callback, which closes the window to let the click
    // return.
    onNextModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "F_UyeGecmisF");
        title = w->findChild<QLabel*>("BaslikPanel") ? w->findChild<QLabel*>("BaslikPanel")->text() : QString();
        auto* table = w->findChild<QTableWidget*>("GecmisTablosu");
        rows = historyRows(table);
        // The first column starts with the change date in dd.MM.yyyy form, so it must be today's
        // date.
        EXPECT_TRUE(table->item(0, 0)->text().startsWith(QDate::currentDate().toString("dd.MM.yyyy")));
        tervona::test::SaveScreenshot(w, "F_UyeGecmisF");
        w->close();
    });
    field<QPushButton>("GecmisBtn")->click();
    EXPECT_EQ(title, "Üye Geçmişi - AHMET YILMAZ");
    // At least 2 rows from the first save plus 3 from the second.
    ASSERT_GE(rows.size(), 5);
    // the second save first; within a save the columns in the card's order
    EXPECT_EQ(rows.mid(0, 3), QStringList({"SYSDBA | Üyelik Durumu Kodu | 1 → 6", "SYSDBA | Üyelik Durumu | AKTİF → İSTİFA",
                                           "SYSDBA | İstifa Sebebi | (boş) → EMEKLİLİK"}))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("SYSDBA | T.C. Kimlik No | (boş) → 12345678901")) << "the organisation's own label";
    EXPECT_TRUE(rows.contains("SYSDBA | Ev Tel | (boş) → 3121234567"));
    // The name typed before cancel() must never appear in the history.
    EXPECT_FALSE(rows.join('\n').contains("AHMET CAN"));
}

TEST_F(MemberHistoryWindowsTest, ANewMemberNotYetSavedHasNoHistoryToShow)
{
    // -1 opens a blank card for a new member, which has no saved record to show history for.
    openCard(-1);
    field<QPushButton>("GecmisBtn")->click();
    // Only the last dialog text is checked, so earlier messages do not matter.
    EXPECT_EQ(s.dialogs.texts().value(s.dialogs.texts().size() - 1), "Üye seçmelisiniz.");
}

TEST_F(MemberHistoryWindowsTest, TheListFiltersTheChangesAndOpensTheMembersCard)
{
    // One change goes through MEHMET DEMİR's card (Cep Tel). Another is a plain SQL update on
    // member 2 (Ev Tel), which the test expects to see listed as the latest change.
    asUser(true, true);
    openCard(3);
    DataSet& member = s.genel.Uye_Ds;
    member.edit();
    member.setValue("CEPTEL", "05321234567");
    member.post();
    closeCard();
    s.exec("UPDATE UYE SET EVTEL = '2161112233' WHERE BLUYEKODU = 2");

    list = std::make_unique<MemberHistoryListWindow>(history, memberWindows);
    present(list.get());
    EXPECT_EQ(list->objectName(), "F_GecmisF");
    EXPECT_EQ(list->titleLabel()->text(), "Değişiklik Geçmişi");
    // The print action stays hidden for this list.
    EXPECT_FALSE(child<QAction>(list.get(), "Yazdir")->isVisible()) << "no shipped layout; Özel Rapor prints it";
    // For this user the branch filter can be changed; the branch user below finds it locked.
    EXPECT_TRUE(list->filterForm()->widget("SUBEKODU")->isEnabled());

    list->filterForm()->setValue("TARIH_BAS", QDate::currentDate());
    list->filterForm()->setValue("ISLEM", "Değişiklik");
    child<QPushButton>(list.get(), "Filtrele")->click();
    DataSet& q = list->list().query();
    // Fetches every row first, so fetchedCount covers the whole result and not just a first batch.
    q.fetchAll();
    QStringList shown;
    for (int r = 0; r < q.fetchedCount(); ++r)
        shown << q.valueAt(r, q.fieldIndex("ADSOYAD")).toString() + ": " + q.valueAt(r, q.fieldIndex("ALANADI")).toString();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.first(), "AYŞE KAYA: Ev Tel") << "the latest change first";
    EXPECT_TRUE(shown.contains("MEHMET DEMİR: Cep Tel")) << shown.join('\n').toStdString();
    // The count label is updated through the event loop, so events are processed before it is
    // read.
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(list.get(), "KayitSayisi")->text(), QString::number(shown.size()));
    tervona::test::SaveScreenshot(list.get(), "F_GecmisF");
    // Shows filter page 1, captures the sort page, then returns to the first page.
    list->filterPages()->setCurrentIndex(1);
    tervona::test::SaveScreenshot(list.get(), "F_GecmisF_sort");
    list->filterPages()->setCurrentIndex(0);

    // Narrowing to the Cep Tel field leaves MEHMET's change as the current row, which KartiniAc
    // then opens.
    list->filterForm()->setValue("ALAN", "Cep Tel");
    child<QPushButton>(list.get(), "Filtrele")->click();
    EXPECT_EQ(list->list().query().value("ADSOYAD").toString(), "MEHMET DEMİR");
    QString opened;
    onNextModal([&](QWidget* c) {
        opened = c->findChild<QLineEdit*>("ADI")->text();
        c->close();
    });
    // The card opens modally and the callback above reads its name and closes it.
    child<QAction>(list.get(), "KartiniAc")->trigger();
    EXPECT_EQ(opened, "MEHMET");

    // A branch user's list: the own branch only, the branch field fixed.
    list.reset();
    // A user without the first right, set to branch IST: the branch filter comes preset to IST and
    // locked.
    asUser(false, true);
    session().UserBranchCode = "IST";
    list = std::make_unique<MemberHistoryListWindow>(history, memberWindows);
    present(list.get());
    EXPECT_FALSE(list->filterForm()->widget("SUBEKODU")->isEnabled());
    EXPECT_EQ(list->filterForm()->value("SUBEKODU").toString(), "IST");
    child<QPushButton>(list.get(), "Hepsi")->click();
    DataSet& own = list->list().query();
    own.fetchAll();
    for (int r = 0; r < own.fetchedCount(); ++r)
        EXPECT_EQ(own.valueAt(r, own.fieldIndex("SUBEKODU")).toString(), "IST");
    // Without this check, an empty result would pass the loop above.
    EXPECT_GT(own.fetchedCount(), 0);
}
