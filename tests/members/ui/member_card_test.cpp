// Registering, editing, navigating and deleting members on the card.
#include "member_card_fixture.h"

#include "data/helpers/record_navigation.h"
#include "common/silent_abort.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace tervona;
using tervona::test::MemberCardTest;

TEST_F(MemberCardTest, RegistersANewMemberTypedOnTheCard)
{
    openCard(-1);
    DataSet& m = s.genel.Uye_Ds;
    ASSERT_EQ(m.state(), DataSetState::Insert);
    // A branch user's new member starts in the user's branch from the session; EnSonKararNo shows
    // 5, the highest KARARSAYISI among the fixture's members, held by member 1.
    EXPECT_EQ(shown("SUBEKODU"), "ANK") << "a branch user's own branch";
    EXPECT_EQ(shown("SUBEADI"), "ANKARA");
    EXPECT_EQ(shown("EnSonKararNo"), "5") << "the highest decision number in use";
    EXPECT_EQ(card->pages()->currentIndex(), MemberCard::General);
    EXPECT_EQ(QApplication::focusWidget(), field("ADI"));

    type(field("ADI"), "ali");
    // Return moves the focus to the next field, like Tab.
    QTest::keyClick(field("ADI"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("SOYADI")) << "Enter moves on";
    type(field("SOYADI"), "çelik");
    // Typing is upper-cased with Turkish rules: "ali" becomes "ALİ" with a dotted capital I, and
    // "çelik" is stored as "ÇELİK".
    EXPECT_EQ(shown("ADI"), "ALİ") << "Turkish upper case while typing";
    EXPECT_EQ(value("SOYADI").toString(), "ÇELİK");

    type(field("CINSIYET"), "kadın");
    leave(field("CINSIYET"));
    // The code field is filled as soon as the list is left, before any save.
    EXPECT_EQ(shown("CINSIYETKODU"), "2") << "the code shows as soon as the list is left";

    // Typing "ist" and leaving selects İSTANBUL and fills its traffic code 34.
    type(field("IL"), "ist");
    leave(field("IL"));
    EXPECT_EQ(shownList("IL"), "İSTANBUL");
    EXPECT_EQ(shown("ILTRAFIKKODU"), "34");

    auto* institution = field<QComboBox>("KURUMADI");
    enter(institution);
    // The institution list is empty until entered; it is then read sorted by name, so the second
    // inserted institution comes first and index 1 picks MEB.
    ASSERT_EQ(institution->count(), 2) << "the institutions are read when the list is entered";
    EXPECT_EQ(institution->itemText(0), "ADALET BAKANLIĞI");
    institution->setCurrentIndex(1);
    leave(institution);
    EXPECT_EQ(shown("KURUMKODU"), "MEB");

    press(RecordNavigator::Post);
    EXPECT_EQ(m.state(), DataSetState::Browse);
    // The branch number is the branch letter A followed by the next SUBE_ANK_GEN value, 1 plus 1,
    // giving A2; UYENO follows UYENO_GEN from 3 to 4.
    EXPECT_EQ(shown("SUBEUYENO"), "A2") << "branch prefix and the branch's next number";
    EXPECT_EQ(shown("UYENO"), "4");
    EXPECT_EQ(s.scalar("SELECT ADI || ' ' || SOYADI || '/' || CINSIYETKODU || '/' || IL || '/' || ILTRAFIKKODU || '/' "
                       "|| KURUMKODU || '/' || SUBEUYENO FROM UYE WHERE BLUYEKODU = 4")
                  .toString(),
              "ALİ ÇELİK/2/İSTANBUL/34/MEB/A2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0) << "a first save writes no change-log row";
    // After the save nothing is left to post, so the Post button is disabled.
    EXPECT_FALSE(card->navigator()->button(RecordNavigator::Post)->isEnabled());
}

TEST_F(MemberCardTest, AHeadOfficeUserChoosesTheBranchOfANewMember)
{
    asUser(true, true);
    QString heading;
    // Answers the branch dialog that a head-office user gets for a new card, picking IST before
    // confirming.
    onNextModal([&](QWidget* dialog) {
        heading = dialog->findChild<QLabel*>("BaslikPanel")->text();
        s.genel.SubeAra_Q.locate("SUBEKODU", "IST");
        dialog->findChild<QPushButton*>("TamamBtn")->click();
    });
    openCard(-1);
    EXPECT_EQ(heading, "Şube Seçiniz");
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Insert);
    EXPECT_EQ(shown("SUBEKODU"), "IST");
    // IST has UYENOYETKI '0' and ANK '1'; on an IST member the branch number cannot be typed.
    EXPECT_TRUE(field<QLineEdit>("SUBEUYENO")->isReadOnly()) << "this branch gives its numbers itself";

    // Cancelling the branch dialog opens no new row; the card still opens, in Browse on all
    // members.
    onNextModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("VazgecBtn")->click(); });
    openCard(-1);
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse) << "no branch, no new member";
    EXPECT_EQ(shown("ADI"), "AHMET") << "all members, the first shown";
    EXPECT_TRUE(card->isVisible());
}

TEST_F(MemberCardTest, WhatMayBeChangedFollowsTheUserAndTheMembersBranch)
{
    // Member 1 belongs to ANK, whose branch numbers can be typed, member 2 to IST; the four cases
    // cover each combination of head office and authorised once.
    struct Case {
        bool headOffice;
        bool authorised;
        double member;  // 1 of Ankara (numbers may be typed), 2 of Istanbul
        bool branchNumberTyped;
    } cases[] = {{true, true, 1, true}, {false, false, 1, true}, {true, false, 2, false}, {false, true, 2, false}};
    for (const Case& c : cases) {
        asUser(c.headOffice, c.authorised);
        openCard(c.member);
        // The case index is the pointer difference into cases.
        const std::string at = "case " + std::to_string(&c - cases);
        EXPECT_EQ(field("TayinEtBtn")->isVisible(), c.headOffice) << at;
        EXPECT_EQ(field<QLineEdit>("UYENO")->isReadOnly(), !c.headOffice) << at;
        EXPECT_EQ(field<QLineEdit>("SUBEUYENO")->isReadOnly(), !c.branchNumberTyped) << at;
        for (const char* name : {"UYEOLUSTARIHI", "KARARSAYISI", "DEGISIKLIKACIKLAMA"})
            EXPECT_EQ(field<QLineEdit>(name)->isReadOnly(), !c.authorised) << at << name;
        // Widgets on a tab that is not shown report isVisible as false, so the Membership page is
        // shown before its fields are checked.
        card->pages()->setCurrentIndex(MemberCard::Membership);
        EXPECT_EQ(field("KARARSAYISI2")->isVisible(), c.authorised) << at;
        EXPECT_EQ(field("KARARSAYISI2Label")->isVisible(), c.authorised) << at;
    }
}

TEST_F(MemberCardTest, ChangingTheDecisionOfASavedMemberWritesOneChangeLogRow)
{
    openCard(1);
    auto* number = field<QLineEdit>("KARARSAYISI");
    number->selectAll();
    // Selecting all first makes "9x" replace the old 5; the letter is dropped, leaving "9".
    type(number, "9x");
    EXPECT_EQ(number->text(), "9") << "a number field takes digits only";
    type(field("DEGISIKLIKACIKLAMA"), "Düzeltme");
    press(RecordNavigator::Post);
    // The save writes one DEGISTIRLENLER row with the new count, the description and the member's
    // key, joined as 9/Düzeltme/1.
    EXPECT_EQ(s.scalar("SELECT KABULSAYISI || '/' || ACIKLAMA || '/' || CAST(BLUYKODU AS INTEGER) FROM DEGISTIRLENLER").toString(),
              "9/Düzeltme/1");

    type(field("DEGISIKLIKACIKLAMA"), " 2");
    press(RecordNavigator::Post);
    // Changing only the description and saving again leaves the row count at 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 1) << "the description alone is no change";
}

TEST_F(MemberCardTest, TheResignationGroupFollowsTheStatusAtOnce)
{
    openCard(2);
    card->pages()->setCurrentIndex(MemberCard::Membership);
    auto* group = field<QGroupBox>("IstifaBilgileri");
    EXPECT_TRUE(group->isVisible());
    EXPECT_EQ(shownList("UYEDURUMSEBEP"), "EMEKLİLİK");

    auto* status = field<QComboBox>("UYEDURUMU");
    status->setCurrentIndex(status->findText("AKTİF"));
    // The resignation group hides when the status changes, before the list is left.
    EXPECT_FALSE(group->isVisible()) << "hidden as soon as the status changes";
    leave(status);
    EXPECT_EQ(shown("UYEDURUMKODU"), "1");
    press(RecordNavigator::Post);
    // Setting the status back to active keeps the stored resignation reason and number 12.
    EXPECT_EQ(s.scalar("SELECT UYEDURUMU || '/' || UYEDURUMKODU || '/' || UYEDURUMSEBEP || '/' || CAST(ISTIFANO AS INTEGER) FROM UYE "
                       "WHERE BLUYEKODU = 2")
                  .toString(),
              "AKTİF/1/EMEKLİLİK/12")
        << "the resignation data stay stored";
}

TEST_F(MemberCardTest, PreviousAndNextWalkAlongTheListTheCardCameFrom)
{
    // The card walks this list, ordered 3, 2, 1: from 2, Next goes to 1, further Next clicks stay
    // there with a message, and two Prior clicks reach 3.
    DataSet list(s.genel.Tervona_DB, s.genel.Tervona_Tr, "UyeListesiQ");
    list.setSelectSql("SELECT BLUYEKODU, ADI FROM UYE ORDER BY BLUYEKODU DESC");
    list.open();
    // The registration is kept for the whole test, covering every click below.
    ListDataSetRegistration registered(list);
    list.locate("BLUYEKODU", 2);
    openCard(2, &list);
    auto* next = field<QPushButton>("NextBtn");
    auto* prior = field<QPushButton>("PriorBtn");
    next->click();
    EXPECT_EQ(shown("ADI"), "AHMET");
    next->click();
    next->click();
    EXPECT_EQ(s.dialogs.texts().value(0), "Şu an son kayıttasınız");
    EXPECT_EQ(shown("ADI"), "AHMET");
    prior->click();
    prior->click();
    EXPECT_EQ(shown("ADI"), "MEHMET");

    // The cursor goes to the end so X is appended; with the row in Edit, Prior is refused with a
    // message and the typed text stays.
    field<QLineEdit>("ADI")->end(false);
    type(field("ADI"), "X");
    prior->click();
    EXPECT_EQ(s.dialogs.texts().last(), "Öncelikle kaydınızı tamamlayınız");
    EXPECT_EQ(shown("ADI"), "MEHMETX");
}

TEST_F(MemberCardTest, AfterACancelPageKeysWalkThroughAllMembers)
{
    openCard(3);
    type(field("ADI"), "X");
    // F3 cancels the edit; the card then walks all members in key order, starting again at member
    // 1.
    QTest::keyClick(card.get(), Qt::Key_F3);
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse);
    EXPECT_EQ(shown("ADI"), "AHMET") << "every member, the first shown";
    QTest::keyClick(card.get(), Qt::Key_PageDown);
    EXPECT_EQ(shown("ADI"), "AYŞE");
    // On the General page Ctrl+PageDown moves between members, where on the documents page it
    // moves between documents.
    QTest::keyClick(card.get(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(shown("ADI"), "MEHMET");
    QTest::keyClick(card.get(), Qt::Key_PageUp);
    EXPECT_EQ(shown("ADI"), "AYŞE");
    // isHidden checks the group's own flag; member 2 has a resignation status, so the group is
    // shown again after the refresh for the new row.
    EXPECT_FALSE(field("IstifaBilgileri")->isHidden()) << "the refresh follows the row";
}

TEST_F(MemberCardTest, DeletingAMemberAsksAndKeepsItsPayments)
{
    // The member to delete has a payment row and a change-log row of its own.
    s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA) VALUES (1, 3, 2024, 100)");
    s.exec("INSERT INTO DEGISTIRLENLER (BLDGKODU, BLUYKODU, KABULSAYISI) VALUES (1, 3, 7)");
    openCard(3);
    s.dialogs.answer(DialogAnswer::No);
    // Answering No aborts the delete with SilentAbort, and the question preselects No.
    EXPECT_THROW(press(RecordNavigator::Delete), SilentAbort);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE BLUYEKODU = 3"), 1);
    EXPECT_EQ(s.dialogs.shown().last().preselected, DialogAnswer::No);

    s.dialogs.answer(DialogAnswer::Yes);
    // With Yes the member and its change-log rows go, while its payment row stays.
    press(RecordNavigator::Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE BLUYEKODU = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODEME WHERE BLUYEKODU = 3"), 1);
    // Both queued answers were consumed, one per delete attempt.
    EXPECT_TRUE(s.dialogs.allAnswersUsed());
}

TEST_F(MemberCardTest, ClosingSettlesUnsavedChangesFirst)
{
    openCard(1);
    // The cursor goes to the end so Z is appended to the stored first name.
    field<QLineEdit>("ADI")->end(false);
    type(field("ADI"), "Z");
    // Cancel at the closing question keeps the card and the typed text.
    s.dialogs.answer(DialogAnswer::Cancel);
    card->reject();
    EXPECT_TRUE(card->isVisible()) << "Cancel keeps the card";
    EXPECT_EQ(shown("ADI"), "AHMETZ");

    s.dialogs.answer(DialogAnswer::No);
    // No closes the card without saving and closes the member dataset.
    card->reject();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(s.genel.Uye_Ds.isActive());
    EXPECT_EQ(s.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 1").toString(), "AHMET");

    openCard(1);
    field<QLineEdit>("ADI")->end(false);
    type(field("ADI"), "Z");
    // Emptying the surname makes the Yes save below fail, so the card stays open with the surname
    // message.
    field<QLineEdit>("SOYADI")->selectAll();
    QTest::keyClick(field("SOYADI"), Qt::Key_Backspace);
    s.dialogs.answer(DialogAnswer::Yes);
    card->reject();
    EXPECT_TRUE(card->isVisible()) << "a save that is refused keeps the card";
    EXPECT_EQ(s.dialogs.texts().last(), "Üyenin soyadını girmediniz.");
    type(field("SOYADI"), "yılmaz");
    s.dialogs.answer(DialogAnswer::Yes);
    // Once the surname is typed the save succeeds, the card closes and both changes, upper-cased,
    // are in the database.
    card->reject();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(s.scalar("SELECT ADI || ' ' || SOYADI FROM UYE WHERE BLUYEKODU = 1").toString(), "AHMETZ YILMAZ");
}

TEST_F(MemberCardTest, SearchesCopyTheChosenRowIntoTheMember)
{
    openCard(1);
    // The focused field decides which search opens; searchFocusedField returns whether there was
    // one.
    field("UNVANI")->setFocus();
    // Confirming without moving takes the first row of the title search, copying both name and
    // code.
    onNextModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("TamamBtn")->click(); });
    EXPECT_TRUE(card->searchFocusedField());
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit);
    EXPECT_EQ(shown("UNVANI"), "ÖĞRETMEN");
    EXPECT_EQ(shown("UNVANKODU"), "ÖĞR");

    onNextModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("TamamBtn")->click(); });
    // A search button does the same for its own field, filling the name and the code.
    field<QToolButton>("OgrenimBulBtn")->click();
    EXPECT_EQ(shown("OGRENIMDURUMU"), "LİSE");
    EXPECT_EQ(value("OGRDURUMKODU").toInt(), 2);

    // Cancelling leaves the member's empty institution null.
    onNextModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("VazgecBtn")->click(); });
    field<QToolButton>("KurumBulBtn")->click();
    EXPECT_TRUE(value("KURUMADI").isNull()) << "a search closed without a choice changes nothing";

    // The surname has no search, so nothing opens and false is returned.
    field("SOYADI")->setFocus();
    EXPECT_FALSE(card->searchFocusedField());
}

TEST_F(MemberCardTest, TheLawNumberListIsReadWhenEntered)
{
    openCard(1);
    auto* law = field<QComboBox>("YASANO");
    // The row is inserted after the card opened and still appears, so the list is read on entry.
    s.exec("INSERT INTO YASANO (BLYNKODU, YASA_NO) VALUES (3, '375')");
    enter(law);
    QStringList items;
    for (int i = 0; i < law->count(); ++i)
        items << law->itemText(i);
    // Values are sorted as text, so "375" comes before "4688" and "657".
    EXPECT_EQ(items, QStringList({"375", "4688", "657"}));
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse) << "filling the list changes nothing";
}

TEST_F(MemberCardTest, CaptionsComeFromTheSettings)
{
    DataSet& a = s.genel.Ayar_Ds;
    a.edit();
    a.setValue("MERNIS_NO", "T.C. Kimlik No : ");
    a.setValue("KONF_GYK", "KONF. DELEGESİ");
    // An empty caption in the settings leaves the check box with its own text.
    a.setValue("SUBE_GYK", "");
    a.post();
    // Settings are refreshed before openCard so the new card shows them.
    s.genel.RefreshSettingsQuery();
    openCard(1);
    EXPECT_EQ(field<QLabel>("TCKIMLIKNOLabel")->text(), "T.C. Kimlik No : ");
    EXPECT_EQ(field<QCheckBox>("KONFGYK")->text(), "KONF. DELEGESİ");
    EXPECT_EQ(field<QCheckBox>("SUBEGYK")->text(), "ŞUBE GYK") << "an empty caption falls back";
}

TEST_F(MemberCardTest, TheNewMemberEntryOpensTheCardOnANewRow)
{
    bool open = false;
    DataSetState state = DataSetState::Inactive;
    // The checks run while the new card is shown modally; the No answer is queued so the closing
    // question discards the new row.
    onNextModal([&](QWidget* c) {
        open = isFormOpen("K_UyeF");
        state = s.genel.Uye_Ds.state();
        s.dialogs.answer(DialogAnswer::No);
        static_cast<QDialog*>(c)->reject();
    });
    memberWindows.showNewMemberCard(nullptr);
    EXPECT_TRUE(open);
    EXPECT_EQ(state, DataSetState::Insert);
    EXPECT_FALSE(isFormOpen("K_UyeF"));
    // Three members, as in the fixture: nothing was saved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE"), 3) << "the new member was abandoned";
}

namespace {

// Types into a date box from its first position, as a clerk does.
void typeDate(QWidget* box, const QString& digits)
{
    // The cast assumes the box is a QLineEdit; selecting all makes the digits replace the whole
    // text, and an empty string only focuses and selects.
    auto* edit = static_cast<QLineEdit*>(box);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, digits);
}

} // namespace

TEST_F(MemberCardTest, ADateTypedAndSavedByItsKeyAtOnceReachesTheDatabase)
{
    openCard(1);
    // The digits are day, month and year without separators, as the expected QDate below shows.
    typeDate(field("DOGUMTARIHI"), "13121985");
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit) << "typing puts the row into edit state at once";
    EXPECT_TRUE(card->navigator()->button(RecordNavigator::Post)->isEnabled());
    // Alt+F2 posts from within the field, without the focus leaving it first.
    QTest::keyClick(field("DOGUMTARIHI"), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse);
    EXPECT_EQ(s.scalar("SELECT DOGUMTARIHI FROM UYE WHERE BLUYEKODU = 1").toDate(), QDate(1985, 12, 13));

    // Half a date is already a change: closing asks about it.
    typeDate(field("DOGUMTARIHI"), "0101");
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit);
    // Four digits leave the date incomplete, yet the row is already in Edit; No at the closing
    // question keeps the date saved before.
    s.dialogs.answer(DialogAnswer::No);
    card->reject();
    EXPECT_EQ(s.dialogs.texts().last(), "Kart üzerindeki değişiklikleri kaydetmek ister misiniz?");
    EXPECT_EQ(s.scalar("SELECT DOGUMTARIHI FROM UYE WHERE BLUYEKODU = 1").toDate(), QDate(1985, 12, 13));
}

TEST_F(MemberCardTest, EveryKindOfFieldPutsTheRowIntoEditStateAtTheFirstKey)
{
    struct Case {
        const char* field;
        std::function<void(QWidget*)> touch;
    };
    // One case per kind of input: text, number, date, list, multi-line text and check box, which
    // Space toggles.
    const Case cases[] = {
        {"ADI", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
        {"KARARSAYISI", [](QWidget* w) { QTest::keyClick(w, Qt::Key_7); }},
        {"DOGUMTARIHI", [](QWidget* w) { QTest::keyClick(w, Qt::Key_1); }},
        {"IL", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
        {"EVADRESI", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
        {"KONFGYK", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        openCard(1);
        ASSERT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse);
        QWidget* w = field(c.field);
        ASSERT_NE(w, nullptr);
        // The page holding the widget is shown first so it can take focus.
        for (int page = 0; page < card->pages()->count(); ++page)
            if (card->pages()->widget(page)->isAncestorOf(w))
                card->pages()->setCurrentIndex(page);
        w->setFocus(Qt::OtherFocusReason);
        c.touch(w);
        EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit);
        // Cancelling returns the row to Browse before the next case reopens the card.
        s.genel.Uye_Ds.cancel();
    }
}

TEST_F(MemberCardTest, AnImpossibleDateIsRefusedAtItsFieldAndNothingIsSaved)
{
    // A day 32, a day 31 in the second month, and four digits only; each must be refused.
    const struct {
        const char* field;
        const char* digits;
    } cases[] = {{"UYEOLUSTARIHI", "32132024"}, {"DOGUMTARIHI", "31022020"}, {"DOGUMTARIHI", "1205"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.digits);
        openCard(1);
        s.dialogs.clear();
        typeDate(field(c.field), c.digits);
        // A second change shows that the refused date stops the whole save, not just its own
        // field.
        type(field("SOYADI"), "X");  // another change that must not be saved either
        EXPECT_THROW(press(RecordNavigator::Post), SilentAbort);
        EXPECT_EQ(s.dialogs.texts(), QStringList{"Geçersiz tarih girdiniz."});
        EXPECT_EQ(QApplication::focusWidget(), field(c.field)) << "the focus stays at the field";
        EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit);
        // The stored row is unchanged: the old surname, no birth date (shown as '-') and the
        // fixture's join date.
        EXPECT_EQ(s.scalar("SELECT SOYADI || '/' || COALESCE(DOGUMTARIHI, '-') || '/' || UYEOLUSTARIHI FROM UYE "
                           "WHERE BLUYEKODU = 1")
                      .toString(),
                  "YILMAZ/-/2020-01-02");
        s.genel.Uye_Ds.cancel();
    }
}

TEST_F(MemberCardTest, ANewMemberIsTypedFromItsName)
{
    asUser(true, true);
    openCard(1);
    // The focus is put on a field other than ADI, so the check below shows the new row does not
    // keep it.
    field("KARARSAYISI")->setFocus();
    onNextModal([](QWidget* dialog) {
        // "Şube Seçiniz": the first branch
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // Ctrl+F2 starts a new member; as head office the branch dialog appears, and Return takes the
    // first branch.
    QTest::keyClick(card.get(), Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(s.genel.Uye_Ds.state(), DataSetState::Insert);
    // The short wait lets queued page and focus changes run.
    QTest::qWait(20);
    EXPECT_EQ(card->pages()->currentIndex(), MemberCard::General);
    EXPECT_EQ(card->focusWidget(), field("ADI")) << "not the field used last: " << card->focusWidget()->objectName().toStdString();
    s.genel.Uye_Ds.cancel();
}

TEST_F(MemberCardTest, AMemberDeletedMeanwhileIsNotOpenedOnABlankCard)
{
    // The row is gone before the card opens it; the card shows kMissingMemberMessage, stays hidden
    // and leaves the member dataset closed.
    s.exec("DELETE FROM UYE WHERE BLUYEKODU = 3");
    openCard(3);
    QTest::qWait(20);
    EXPECT_EQ(s.dialogs.texts(), QStringList{kMissingMemberMessage});
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(s.genel.Uye_Ds.isActive()) << "nothing left to type into";
}

TEST_F(MemberCardTest, EmptyingADateOrANumberOnTheCardStoresNull)
{
    // AYŞE resigned with number 12 on a date; both are emptied, then typed again.
    s.exec("UPDATE UYE SET ISTIFATARIHI = '2021-05-06' WHERE BLUYEKODU = 2");
    // COALESCE turns nulls into -1 and NULL so both stored values compare as one string.
    const QString stored = "SELECT COALESCE(CAST(ISTIFANO AS INTEGER), -1) || '/' || COALESCE(ISTIFATARIHI, 'NULL') "
                           "FROM UYE WHERE BLUYEKODU = 2";
    openCard(2);
    card->pages()->setCurrentIndex(MemberCard::Membership);
    auto* number = field<QLineEdit>("ISTIFANO");
    number->setFocus();
    number->selectAll();
    // Backspace on the fully selected number empties it; Delete does the same for the date once
    // typeDate has selected it.
    QTest::keyClick(number, Qt::Key_Backspace);
    typeDate(field("ISTIFATARIHI"), "");  // focused and all selected
    QTest::keyClick(field("ISTIFATARIHI"), Qt::Key_Delete);
    press(RecordNavigator::Post);
    // Both emptied fields are stored as null, not as 0 or an empty date.
    EXPECT_EQ(s.scalar(stored).toString(), "-1/NULL");

    openCard(2);
    card->pages()->setCurrentIndex(MemberCard::Membership);
    // Typing them again stores the number 17 and the typed date.
    typeDate(field("ISTIFATARIHI"), "05032008");
    number = field<QLineEdit>("ISTIFANO");
    number->setFocus();
    QTest::keyClicks(number, "17");
    press(RecordNavigator::Post);
    EXPECT_EQ(s.scalar(stored).toString(), "17/2008-03-05");
}

TEST_F(MemberCardTest, AFirstSaveWritesNoChangeLogRowEvenWithADecisionTyped)
{
    openCard(-1);
    type(field("ADI"), "ali");
    type(field("SOYADI"), "kaya");
    typeDate(field("UYEOLUSTARIHI"), "01022024");
    auto* number = field<QLineEdit>("KARARSAYISI");
    number->setFocus();
    number->selectAll();
    // A decision count typed on a member that has not been saved yet.
    QTest::keyClicks(number, "6");
    press(RecordNavigator::Post);
    // The dialog texts are printed if the save is refused, to show why.
    ASSERT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse) << s.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE KARARSAYISI = 6"), 1);
    // Even with a decision count typed, a first save adds no DEGISTIRLENLER row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0) << "no orphan row with key 0";
}
