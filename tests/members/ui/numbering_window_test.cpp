// The numbering window off-screen on the sample members of the card tests
// and a few without a head-office number: what the administrator and other
// users may filter, the run with its question, progress and stop button.
#include "screenshots.h"
#include "member_card_fixture.h"

#include "common/ui/filter_form.h"
#include "members/ui/numbering_window.h"
#include "members/ui/numbering_windows.h"
#include "output/ui/list_grid.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

class NumberingWindowTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        // Setting UYENO_GEN to 500 makes the first number handed out 501, which is what the first
        // test expects for YENİ4.
        s.exec("SET GENERATOR UYENO_GEN TO 500");
        // Keys 4 to 9: odd keys go to IST/İSTANBUL with SUBEUYENO I5, I7, I9, and even keys go to
        // ANK/ANKARA with A4, A6, A8. Key 8 alone is İSTİFA. None of them gets a UYENO, so all six
        // are open to numbering.
        for (int key = 4; key <= 9; ++key)
            s.exec(QString("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, SUBEUYENO, "
                           "KURUMADI) VALUES (%1, 'YENİ%1', 'ÜYE', '%2', '%3', '%4', '%5%1', 'MİLLİ EĞİTİM BAKANLIĞI')")
                       .arg(key)
                       .arg(key % 2 ? "IST" : "ANK", key % 2 ? "İSTANBUL" : "ANKARA",
                            key == 8 ? "İSTİFA" : "AKTİF", key % 2 ? "I" : "A"));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture's teardown runs, while the session and
        // data sets it was built on are still in place.
        window.reset();
        MemberCardTest::TearDown();
    }

    static void administrator()
    {
        // Both asUser flags are set. The last test shows that clearing the second one keeps the
        // menu from opening the window.
        asUser(true, true);
        session().LoginUserName = "Yetkili";
    }
    // The head-office flag is passed through, so both kinds of branch user can be checked in one
    // loop.
    void branchUserOf(const QString& code, bool headOffice)
    {
        asUser(headOffice, true);
        session().LoginUserName = "AYSE";
        session().UserBranchCode = code;
        DataSet& own = s.genel.Sube_Q;
        own.close();
        // Sube_Q is reopened on this branch's row only, so the window finds the user's own branch
        // there.
        own.setSelectSql("SELECT BLSUBEKODU,SUBEADI,SUBEKODU, SUBEOZELKODU FROM SUBE WHERE SUBEKODU='" + code + "'");
        own.open();
    }

    NumberingWindow* open()
    {
        // Assigning a new window deletes any earlier one, so each loop pass in
        // OtherUsersNumberTheOwnBranchOnly starts from a fresh window.
        window = std::make_unique<NumberingWindow>(numbering, memberWindows);
        present(window.get());
        return window.get();
    }
    QStringList listed()
    {
        // Each row becomes "ADI:UYENO", with "-" for a null UYENO. An inactive query gives an
        // empty list rather than an error.
        DataSet& q = window->list().query();
        QStringList out;
        if (!q.isActive())
            return out;
        // All rows are fetched first, so the loop sees the whole result and not only the part
        // already read.
        q.fetchAll();
        for (int r = 0; r < q.fetchedCount(); ++r) {
            const QVariant no = q.valueAt(r, q.fieldIndex("UYENO"));
            out << QString("%1:%2").arg(q.valueAt(r, q.fieldIndex("ADI")).toString(), no.isNull() ? "-" : no.toString());
        }
        return out;
    }
    QStringList toolBar()
    {
        QStringList shown;
        // Only visible actions are collected, in toolbar order, so the check matches what the user
        // sees.
        for (QAction* a : window->findChild<QToolBar*>("AracCubugu")->actions())
            if (a->isVisible())
                shown << a->text();
        return shown;
    }
    void pressNumber() { window->findChild<QAction*>("UyeNoVer")->trigger(); }

    // Declared before window, so it is constructed first and destroyed after the window.
    NumberingModule numbering{s.genel};
    std::unique_ptr<NumberingWindow> window;
};

} // namespace

TEST_F(NumberingWindowTest, TheAdministratorFiltersAndNumbersTheList)
{
    administrator();
    open();
    EXPECT_EQ(window->objectName(), "F_UyeNoVerF");
    EXPECT_EQ(window->titleLabel()->text(), "Üye No Verilmesi");
    EXPECT_EQ(toolBar(), (QStringList{"Kartını Aç", "Üye No Ver", "Tablo", "Kapat"}));
    QStringList pages;
    for (int i = 0; i < window->filterPages()->count(); ++i)
        pages << window->filterPages()->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Filtre1", "Aralıklar", "Sıralama"}));
    EXPECT_TRUE(window->filterForm()->widget("SUBEADI")->isEnabled());
    EXPECT_TRUE(window->filterForm()->widget("SUBEKODU")->isEnabled());
    EXPECT_EQ(window->grid()->gridLayout().columns.front().caption, "Üye No");

    // "Üye No Ver" before a filter
    pressNumber();
    // With no list yet, the action stops at this message and numbers nothing.
    EXPECT_EQ(s.dialogs.texts(), QStringList{"Listelenmiş kayıt bulunamadı..."});

    window->filterForm()->setValue("SUBEKODU", "ANK");
    // F2 runs the filter. processEvents lets the list finish loading before it is read.
    QTest::keyClick(window.get(), Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(listed(), (QStringList{"YENİ4:-", "YENİ6:-", "YENİ8:-"})) << "the resigned YENİ8 too";
    EXPECT_EQ(window->findChild<QLabel*>("KayitSayisi")->text(), "3");
    tervona::test::SaveScreenshot(window.get(), "F_UyeNoVerF_listed");

    s.dialogs.clear();
    // The answer is queued before the press because the run asks its question first. The expected
    // texts are that question followed by the done message.
    s.dialogs.answer(DialogAnswer::Yes);
    pressNumber();
    EXPECT_EQ(s.dialogs.texts(), (QStringList{numbering_texts::kQuestion, numbering_texts::kDone}));
    // Numbers are given in list order from the generator: 501, 502, 503.
    EXPECT_EQ(listed(), (QStringList{"YENİ4:501", "YENİ6:502", "YENİ8:503"}));
    EXPECT_FALSE(window->progressBar()->isVisible()) << "the run's panel goes with the run";
    EXPECT_TRUE(window->findChild<QToolBar*>("AracCubugu")->isEnabled());
    tervona::test::SaveScreenshot(window.get(), "F_UyeNoVerF_numbered");

    // "Hepsi": every branch, none of those just numbered
    QTest::keyClick(window.get(), Qt::Key_F3);
    // Only the IST members are left, because the three ANK members now have a UYENO.
    EXPECT_EQ(listed(), (QStringList{"YENİ5:-", "YENİ7:-", "YENİ9:-"}));
}

TEST_F(NumberingWindowTest, OtherUsersNumberTheOwnBranchOnly)
{
    // Branch users with and without the head-office flag must both get the branch fields locked to
    // their own branch.
    for (bool headOffice : {false, true}) {
        SCOPED_TRACE(headOffice);
        branchUserOf("IST", headOffice);
        open();
        EXPECT_FALSE(window->filterForm()->widget("SUBEADI")->isEnabled());
        EXPECT_FALSE(window->filterForm()->widget("SUBEKODU")->isEnabled());
        EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "IST");
        // Clearing the filter keeps the locked SUBEKODU, so the user cannot widen the list this
        // way.
        window->clearFilter();
        EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "IST");
        window->listAll();
        EXPECT_EQ(listed(), (QStringList{"YENİ5:-", "YENİ7:-", "YENİ9:-"}));
    }
    // Taken after the loop, so the picture is of the head-office pass.
    tervona::test::SaveScreenshot(window.get(), "F_UyeNoVerF_branch_user");
}

TEST_F(NumberingWindowTest, TheStopButtonEndsTheRunAfterTheCurrentRow)
{
    administrator();
    // Fifty more ANK members, keys 10 to 59, all without UYENO. Together with the six from SetUp
    // this gives the 56 in the "1 / 56" progress text.
    for (int key = 10; key < 60; ++key)
        s.exec(QString("INSERT INTO UYE (BLUYEKODU, ADI, SUBEKODU, SUBEADI, UYEDURUMU) VALUES (%1, 'TOPLU%1', 'ANK', "
                       "'ANKARA', 'AKTİF')")
                   .arg(key));
    open();
    window->listAll();
    bool panelShown = false;
    bool listHeld = false;
    QString progressText;
    // The first repaint of the run presses the stop button.
    QTimer::singleShot(0, window.get(), [&] {
        panelShown = window->progressBar()->isVisible() && window->stopButton()->isVisible();
        progressText = window->progressBar()->text();
        // the list cannot be moved or filtered again under the run
        QTest::keyClick(window.get(), Qt::Key_F2);
        // The grid must be disabled and the cursor still on row 0, showing that F2 did not
        // refilter or move the list during the run.
        listHeld = !window->grid()->isEnabled() && window->list().query().currentRow() == 0;
        window->stopButton()->click();
    });
    s.dialogs.answer(DialogAnswer::Yes);
    pressNumber();
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(listHeld);
    EXPECT_EQ(progressText, "1 / 56");
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE UYENO > 500").toInt(), 1);
    // The last message is the stopped text plus a count line for the single numbered row.
    EXPECT_EQ(s.dialogs.texts().last(), numbering_texts::kStopped + "\n1 kayda üye numarası verildi.");
}

TEST_F(NumberingWindowTest, TheMenuOpensItOnlyForAuthorisedUsers)
{
    NumberingWindows windows(numbering, memberWindows);
    // With the second flag cleared, showNumbering must return without showing anything modal.
    asUser(true, false);
    session().LoginUserName = "AYSE";
    // Nothing opens (a window would wait here for the test's timeout).
    windows.showNumbering(nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    bool opened = false;

    asUser(true, true);
    // The handler is registered before the call, because the window opens modally and blocks until
    // it is handled.
    onNextModal([&](QWidget* w) { opened = w->objectName() == "F_UyeNoVerF"; });
    windows.showNumbering(nullptr);
    EXPECT_TRUE(opened);
}
