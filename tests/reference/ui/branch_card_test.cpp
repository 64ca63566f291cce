// The branch card, driven off-screen against a real database.
#include "reference_window_fixture.h"

#include "dataui/record_navigator.h"
#include "reference/branch_rules.h"
#include "reference/ui/branch_card.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

using namespace tervona;
using tervona::test::ReferenceWindowTest;

namespace {

// Fixture for the branch card. The card lives in `card` for one test, and `open` keeps "K_SubeF"
// counted as an open form for as long as the fixture exists.
class BranchCardTest : public ReferenceWindowTest {
protected:
    // Tests seed their rows before calling this, so the card sees those rows when it is built and
    // presented.
    void openCard()
    {
        card = std::make_unique<BranchCard>(reference);
        present(card.get());
    }
    // A row that a failed expectation left in Insert or Edit is cancelled first, so the data set
    // is not mid-edit when the card is destroyed. The card goes before the base TearDown runs
    // because it was built over the fixture's reference module.
    void TearDown() override
    {
        if (s.genel.Sube_Ds.isEditing())
            s.genel.Sube_Ds.cancel();
        card.reset();
        ReferenceWindowTest::TearDown();
    }
    // Looks up the navigator by its object name "Navigator" and returns one of its buttons.
    // Clicking these drives the card the same way a user would.
    QAbstractButton* nav(RecordNavigator::Button b)
    {
        return card->findChild<RecordNavigator*>("Navigator")->button(b);
    }
    // Each field's editor carries the field name as its object name, so one lookup serves every
    // field.
    QLineEdit* line(const QString& field) { return child<QLineEdit>(card.get(), field); }
    // Reads the SonSubeUyeNo editor, which shows the branch's member-number counter. It is empty
    // while a new row is being inserted.
    QString counter() { return line("SonSubeUyeNo")->text(); }
    // Starts a new row and types only the three fields a post requires, without posting. Each
    // caller then posts in its own way and checks how the post went.
    void addBranch(const QString& code, const QString& name, const QString& special)
    {
        nav(RecordNavigator::Insert)->click();
        type(line("SUBEKODU"), code);
        type(line("SUBEADI"), name);
        type(line("SUBEOZELKODU"), special);
    }
    // Counts system-table generators with exactly this name, so the result is 1 while a branch's
    // generator exists and 0 after it has been dropped.
    int generators(const QString& name)
    {
        return s.scalar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '" + name + "'").toInt();
    }

    OpenFormScope open{"K_SubeF"};
    std::unique_ptr<BranchCard> card;
};

} // namespace

TEST_F(BranchCardTest, ANewBranchGetsItsCounterAndItsCodeIsLockedOnceSaved)
{
    openCard();
    // The code editor stays disabled until Insert begins a new row.
    EXPECT_FALSE(line("SUBEKODU")->isEnabled()) << "no row is being inserted";
    // The test starts on the member-numbers page with the focus on the navigator, so it can show
    // that Insert switches the page and moves the focus.
    card->pages()->setCurrentIndex(BranchCard::MemberNumbers);
    nav(RecordNavigator::Insert)->setFocus();
    nav(RecordNavigator::Insert)->click();
    EXPECT_EQ(card->pages()->currentIndex(), BranchCard::General) << "back to \"Şube Genel\"";
    EXPECT_TRUE(line("SUBEKODU")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), line("SUBEKODU"));

    type(line("SUBEKODU"), "izm");
    EXPECT_EQ(line("SUBEKODU")->text(), "IZM") << "a code names a generator: i gives I";
    QTest::keyClick(line("SUBEKODU"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), line("SUBEADI")) << "Enter moves on";
    type(line("SUBEADI"), "İzmir");
    type(line("SUBEOZELKODU"), "iz0612");
    // "iz0612" turns into "İZ061". Turkish upper case maps i to İ, and the sixth character is
    // dropped by the 5-character limit.
    EXPECT_EQ(line("SUBEOZELKODU")->text(), "İZ061") << "Turkish upper case, at most 5 characters";
    type(line("EMAIL"), "ANKARA@ÖRNEK.ORG");
    EXPECT_EQ(line("EMAIL")->text(), "ankara@örnek.org");
    // Ticking UYENOYETKI stores 1, which is the last part of the concatenated check below.
    child<QCheckBox>(card.get(), "UYENOYETKI")->click();
    nav(RecordNavigator::Post)->click();

    // One concatenated value checks all four stored columns in a single comparison.
    EXPECT_EQ(s.scalar("SELECT SUBEKODU || '/' || SUBEADI || '/' || SUBEOZELKODU || '/' || UYENOYETKI FROM SUBE")
                  .toString(),
              "IZM/İzmir/İZ061/1");
    // Posting creates SUBE_IZM_GEN, named after the code, and the counter then reads 0 from that
    // generator.
    EXPECT_EQ(generators("SUBE_IZM_GEN"), 1);
    EXPECT_EQ(counter(), "0");
    EXPECT_FALSE(line("SUBEKODU")->isEnabled());

    // A second Insert leaves the saved row behind. The counter is blank because the new row has no
    // generator yet, and Cancel brings back the saved row together with its counter.
    nav(RecordNavigator::Insert)->click();
    EXPECT_TRUE(line("SUBEKODU")->isEnabled()) << "only for the new row";
    EXPECT_EQ(counter(), "");
    nav(RecordNavigator::Cancel)->click();
    EXPECT_FALSE(line("SUBEKODU")->isEnabled());
    EXPECT_EQ(counter(), "0");
}

TEST_F(BranchCardTest, RefusedSavesLeaveTheNewRowForCorrecting)
{
    // The IST row is seeded so the last case collides with an existing code.
    s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (GEN_ID(SUBE_GEN, 1), 'IST', "
           "'İSTANBUL', 'IS')");
    openCard();
    // In every case the post is refused in one of two ways. The card's own check shows an
    // information box (`shown`) and aborts without a report, or the check passes and the error
    // handler reports the failure (`reported`).
    struct Case {
        const char* code;
        const char* name;
        const char* special;
        const char* shown;     // information box before the silent abort
        const char* reported;  // the error handler's message
    } cases[] = {
        {"", "ANKARA", "AN", "Şube kodunu girmediniz", ""},
        {"ANK", "", "AN", "Şube adını girmediniz", ""},
        {"ANK", "ANKARA", "", "Şube özel kodunu girmediniz", ""},
        {"ANK 1", "ANKARA", "AN",
         "Şube kodu yalnızca harf (A-Z), rakam ve \"_\" içerebilir; Türkçe harf, boşluk ve işaret kullanılamaz.", ""},
        {"IST", "İSTANBUL 2", "I2", "", "Bu şube kodu daha önce girilmiş"},
    };
    // Each case clears the recorded dialogs, types a new row and posts it. The refused row must
    // still be in Insert with an editable code, and Cancel then discards it so the next case
    // starts a fresh insert.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s.dialogs.clear();
        addBranch(c.code, c.name, c.special);
        EXPECT_EQ(clickReport(nav(RecordNavigator::Post)), c.reported);
        EXPECT_EQ(s.dialogs.texts().join('|'), c.shown);
        EXPECT_EQ(s.genel.Sube_Ds.state(), DataSetState::Insert);
        EXPECT_TRUE(line("SUBEKODU")->isEnabled());
        nav(RecordNavigator::Cancel)->click();
    }
    // Only the seeded row is left, so none of the refused rows reached the table.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM SUBE").toInt(), 1);
}

TEST_F(BranchCardTest, TheCounterButtonMovesTheCounterToTheNumberTyped)
{
    openCard();
    addBranch("ANK", "ANKARA", "AN");
    // The counter button is checked first while a row is still being inserted, then again once the
    // branch has been saved.
    auto* button = child<QToolButton>(card.get(), "SubeUyeNoDegistirBtn");
    EXPECT_EQ(button->toolTip(), "Şube Üye Numarasını değiştir");
    // While inserting, the button only shows a reminder and asks for no number.
    button->click();
    EXPECT_EQ(s.dialogs.texts().last(), "Öncelikle Şube kaydını tamamlayınız...") << "no input box while inserting";
    nav(RecordNavigator::Post)->click();

    EXPECT_EQ(counter(), "0");
    // The generator is moved to 120 behind the card's back, while the card still shows 0.
    s.genel.NewKodu(120, "SUBE_ANK_GEN");  // numbers given by another workstation meanwhile
    // Queues the reply for the next input box the card opens.
    s.dialogs.answerInput("150");
    button->click();
    // The input box's initial value, "120", is read from the generator at click time, not from the
    // "0" still on screen.
    EXPECT_EQ(s.dialogs.shown().last().text, "Yeni Şube Üye No yu giriniz");
    EXPECT_EQ(s.dialogs.shown().last().initial, "120");
    EXPECT_EQ(counter(), "150");
    // The typed number becomes the generator's value. A zero step reads it back as 150.
    EXPECT_EQ(s.genel.NewKodu(0, "SUBE_ANK_GEN"), 150);
    // Text that is not a number gives an error box and leaves the counter at 150.
    s.dialogs.answerInput("abc");
    button->click();
    EXPECT_EQ(s.dialogs.texts().last(), "Yanlış değer girdiniz");
    EXPECT_EQ(counter(), "150");
}

TEST_F(BranchCardTest, ABranchWithMembersIsNotDeleted)
{
    openCard();
    addBranch("ANK", "ANKARA", "AN");
    nav(RecordNavigator::Post)->click();
    // This member row points at ANK by its code.
    s.exec("INSERT INTO UYE (BLUYEKODU, SUBEKODU) VALUES (1, 'ANK')");
    // The deletion is confirmed with Yes but still refused by the member check. The handler
    // reports nothing, and the generator survives.
    s.dialogs.answer(DialogAnswer::Yes);
    EXPECT_EQ(clickReport(nav(RecordNavigator::Delete)), "");
    EXPECT_EQ(s.dialogs.texts().last(), "Bu şubeye ait üye kayıtları var.\r\nöncelikleri onları siliniz.");
    EXPECT_EQ(generators("SUBE_ANK_GEN"), 1);
    // Once the members are gone, the same deletion removes the row and drops SUBE_IZM's
    // counterpart SUBE_ANK_GEN as well.
    s.exec("DELETE FROM UYE");
    s.dialogs.answer(DialogAnswer::Yes);
    nav(RecordNavigator::Delete)->click();
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM SUBE").toInt(), 0);
    EXPECT_EQ(generators("SUBE_ANK_GEN"), 0);
}

TEST_F(BranchCardTest, ClosingAsksAboutChangesThenLetsListsSeeThem)
{
    // The branch is seeded together with its generator at 7, which the card shows as the counter
    // of the current row.
    s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'IZM', 'İZMİR', 'IZ')");
    s.exec("CREATE GENERATOR SUBE_IZM_GEN");
    s.exec("SET GENERATOR SUBE_IZM_GEN TO 7");
    // The search query is opened beforehand so the test can show that closing the card refreshes
    // it.
    s.genel.SubeAra_Q.open();
    openCard();
    EXPECT_EQ(line("SUBEADI")->text(), "İZMİR");
    EXPECT_EQ(counter(), "7") << "the counter of the current branch on show";
    // Typing into the long name starts an edit, and the text is stored in upper case.
    type(line("SUBEUZUNADI"), "izmir şubesi");
    // Closing with an unsaved change asks first. Cancel keeps the card open with the edit pending.
    s.dialogs.answer(DialogAnswer::Cancel);
    card->reject();
    EXPECT_TRUE(card->isVisible());
    // Yes posts the edit, closes the card and its data set, and makes the already open search
    // query read the new value.
    s.dialogs.answer(DialogAnswer::Yes);
    card->reject();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(s.genel.Sube_Ds.isActive());
    EXPECT_EQ(s.scalar("SELECT SUBEUZUNADI FROM SUBE").toString(), "İZMİR ŞUBESİ");
    EXPECT_TRUE(s.genel.SubeAra_Q.isActive());
    EXPECT_EQ(s.genel.SubeAra_Q.value("SUBEUZUNADI").toString(), "İZMİR ŞUBESİ") << "read again";
}

TEST_F(BranchCardTest, TheImportWindowSwitchesTheRequiredFieldsOff)
{
    openCard();
    {
        // While the import form counts as open, the required-field checks are off, so a code with
        // a blank name and special code posts without any dialog.
        OpenFormScope importing{kVersionImportFormName};
        addBranch("ESKI", "", "");
        EXPECT_EQ(clickReport(nav(RecordNavigator::Post)), "");
        EXPECT_TRUE(s.dialogs.texts().isEmpty());
    }
    // The row stored during the import is still there.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM SUBE").toInt(), 1);
    // Once the import scope has ended, the same kind of row is refused by the card's check.
    addBranch("YENI", "", "");
    EXPECT_EQ(clickReport(nav(RecordNavigator::Post)), "");
    EXPECT_EQ(s.dialogs.texts().last(), "Şube adını girmediniz") << "checked again once the import is closed";
}

TEST_F(BranchCardTest, SubeBulSearchesWithoutMovingTheCard)
{
    s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'AN')");
    s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'IS')");
    openCard();
    QString shown;
    // Runs when the search dialog shows modally. Down then Enter chooses the second row; by the
    // default code order that is IST, after ANK.
    onNextModal([&](QWidget* modal) {
        shown = modal->objectName();
        auto* grid = modal->findChild<QWidget*>("AramaGrid");
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    child<QAbstractButton>(card.get(), "SubeBulBtn")->click();
    EXPECT_EQ(shown, "A_SubeAraF");
    // The choice moves only the search query. The card's data set stays on ANK.
    EXPECT_TRUE(LookupChosen());
    EXPECT_EQ(s.genel.SubeAra_Q.value("SUBEKODU").toString(), "IST");
    EXPECT_EQ(s.genel.Sube_Ds.value("SUBEKODU").toString(), "ANK") << "the card's row does not follow";
    // This fixture's TearDown does not close the search query, so the test closes it here.
    s.genel.SubeAra_Q.close();
}

TEST_F(BranchCardTest, AddressesAreLowerCasedWithoutTheDotlessI)
{
    openCard();
    addBranch("IST", "İSTANBUL", "IS");
    type(line("EMAIL"), "ISTANBUL@SENDIKA.ORG.TR");
    type(line("WEB"), "WWW.İST.ORG");
    EXPECT_EQ(line("EMAIL")->text(), "istanbul@sendika.org.tr");
    EXPECT_EQ(line("WEB")->text(), "www.ist.org");
    nav(RecordNavigator::Post)->click();
    EXPECT_EQ(s.scalar("SELECT EMAIL || ' ' || WEB FROM SUBE").toString(), "istanbul@sendika.org.tr www.ist.org");
}
