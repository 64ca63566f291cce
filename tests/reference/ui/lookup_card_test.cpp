// The six lookup cards, driven off-screen against a real database.
#include "reference_window_fixture.h"

#include "dataui/dataset_grid.h"
#include "dataui/record_navigator.h"
#include "reference/ui/lookup_card.h"
#include "reference/ui/lookup_card_kinds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace tervona;
using tervona::test::ReferenceWindowTest;

namespace {

// Fixture for the lookup cards. One card lives at a time, together with a scope that counts its
// form as open.
class LookupCardTest : public ReferenceWindowTest {
protected:
    // The form scope is set before the card is built, so the card is constructed while its form
    // counts as open. Assigning the scope releases the previous one.
    LookupCard& open(LookupCardKind kind)
    {
        scope = std::make_unique<OpenFormScope>(lookupCard(kind).formName);
        card = std::make_unique<LookupCard>(reference, kind);
        present(card.get());
        return *card;
    }
    // A pending edit is cancelled first. The card is then destroyed before its scope, so its form
    // still counts as open while the card goes.
    void TearDown() override
    {
        if (card && card->dataSet().isEditing())
            card->dataSet().cancel();
        card.reset();
        scope.reset();
        ReferenceWindowTest::TearDown();
    }
    QAbstractButton* nav(RecordNavigator::Button b)
    {
        return card->findChild<RecordNavigator*>("Navigator")->button(b);
    }
    // Reads the displayed text of one grid column, row by row, from the model. An empty grid gives
    // an empty list.
    QStringList gridColumn(int column)
    {
        auto* grid = child<DataSetGrid>(card.get(), "KayitlarGrid");
        QStringList out;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out << grid->model()->index(row, column).data().toString();
        return out;
    }
    QLineEdit* line(const QString& field) { return child<QLineEdit>(card.get(), field); }

    std::unique_ptr<OpenFormScope> scope;
    std::unique_ptr<LookupCard> card;
};

} // namespace

TEST_F(LookupCardTest, OpensEmptyThenListsEveryRowInTheCardsOrder)
{
    // `rows` is an INSERT template where %1 is the key and %2 the name; Education repeats %1, so
    // KODU equals the key. `shown` is "B|A|C" for kinds listed by key (keys 1, 2, 3) and "A|B|C"
    // for kinds listed by name.
    struct Case {
        LookupCardKind kind;
        const char* rows;      // inserted, key first
        const char* shown;     // first grid column after " v  Kayıtları Göster  v"
        const char* busy;      // the message while a row is half typed
    } cases[] = {
        {LookupCardKind::Institution, "KURUM (BLKURUMKODU, KURUMADI) VALUES (%1, '%2')", "B|A|C",
         "Öncelikle Kurum kaydını tamamlayınız..."},
        {LookupCardKind::Workplace, "ISYERI (BLISYERIKODU, ISYERIADI) VALUES (%1, '%2')", "A|B|C",
         "Öncelikle İşyeri kaydını tamamlayınız..."},
        {LookupCardKind::WorkplaceType, "ISYERITIPI (BLISTIPKODU, ISYERITIPI) VALUES (%1, '%2')", "A|B|C",
         "Öncelikle İşyeri Tipi kaydını tamamlayınız..."},
        {LookupCardKind::Title, "UNVAN (BLUNVANKODU, UNVAN) VALUES (%1, '%2')", "B|A|C",
         "Öncelikle Unvan kaydını tamamlayınız..."},
        {LookupCardKind::Education, "OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (%1, '%2', %1)", "A|B|C",
         "Öncelikle kaydını tamamlayınız..."},
        {LookupCardKind::LawNumber, "YASANO (BLYNKODU, YASA_NO) VALUES (%1, '%2')", "B|A|C",
         "Öncelikle yasa no kaydını tamamlayınız..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(lookupCard(c.kind).formName.toStdString());
        // keys and names in different orders, so the order column shows
        const std::pair<int, const char*> rows[] = {{1, "B"}, {2, "A"}, {3, "C"}};
        for (const auto& [key, name] : rows)
            s.exec(QStringLiteral("INSERT INTO ") + QString(c.rows).arg(key).arg(name));
        open(c.kind);
        // The card's data set is open but holds no rows until "show all" is pressed.
        EXPECT_TRUE(card->dataSet().isActive());
        EXPECT_TRUE(card->dataSet().isEmpty()) << "the card opens for adding rows";
        EXPECT_EQ(gridColumn(0), QStringList());

        auto* showAll = child<QPushButton>(card.get(), "KayitlariGosterBtn");
        EXPECT_EQ(showAll->text(), " v  Kayıtları Göster  v");
        showAll->click();
        EXPECT_EQ(gridColumn(0).join('|'), c.shown);

        // The current row is the first one listed, so the typed text is appended to its name. For
        // Institution that gives "B" + "YENİ" = "BYENİ". Pressing "show all" during this edit is
        // refused with the card's message.
        type(card->firstField(), "YENİ");
        showAll->click();
        EXPECT_EQ(s.dialogs.texts().last(), c.busy);
        EXPECT_EQ(card->dataSet().state(), DataSetState::Edit) << "the typed row stays";
        EXPECT_EQ(card->dataSet().value(lookupCard(c.kind).fields.front().field).toString(),
                  QString(c.shown).left(1) + "YENİ");
        // Each kind uses its own table, so the rows left behind do not affect the next case.
        card->dataSet().cancel();
        card.reset();
    }
}

TEST_F(LookupCardTest, TypingIsTurkishUpperCaseAndEnterMovesToTheNextField)
{
    open(LookupCardKind::Title);
    EXPECT_EQ(QApplication::focusWidget(), line("UNVAN")) << "the first field has the focus";
    type(line("UNVAN"), "iş güvenliği uzmanı");
    EXPECT_EQ(line("UNVAN")->text(), "İŞ GÜVENLİĞİ UZMANI");
    EXPECT_EQ(card->dataSet().state(), DataSetState::Insert) << "typing into the empty card begins a row";
    QTest::keyClick(line("UNVAN"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), line("UNVANKODU"));
    // "igu" is stored as "İGU" by Turkish upper case, as the joined select below shows.
    type(line("UNVANKODU"), "igu");
    nav(RecordNavigator::Post)->click();
    EXPECT_EQ(s.scalar("SELECT UNVAN || '/' || UNVANKODU FROM UNVAN").toString(), "İŞ GÜVENLİĞİ UZMANI/İGU");
    card.reset();

    open(LookupCardKind::Institution);
    // In the note, Return inserts no line break and passes the focus on.
    auto* note = child<QPlainTextEdit>(card.get(), "ACIKLAMA");
    note->setFocus();
    type(note, "çok şubeli");
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(note->toPlainText(), "ÇOK ŞUBELİ") << "the note takes no line breaks";
    EXPECT_NE(QApplication::focusWidget(), note);
}

TEST_F(LookupCardTest, TheKeysOfTheHintsWorkAndEscAsksBeforeClosing)
{
    open(LookupCardKind::Workplace);
    // Ctrl+F2 starts a row and Alt+F2 posts it. After the post, the card shows the key taken from
    // the generator.
    QTest::keyClick(card.get(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(card->dataSet().state(), DataSetState::Insert);
    type(line("ISYERIADI"), "belediye");
    QTest::keyClick(card.get(), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(s.scalar("SELECT ISYERIADI FROM ISYERI").toString(), "BELEDİYE");
    EXPECT_EQ(line("BLISYERIKODU")->text(), "1") << "the key from ISYERI_GEN, shown";

    // The typed " 2" is appended to the stored name, and F3 throws the change away.
    type(line("ISYERIADI"), " 2");
    QTest::keyClick(card.get(), Qt::Key_F3);
    EXPECT_EQ(line("ISYERIADI")->text(), "BELEDİYE") << "F3 cancels the edit";

    // This leaves an edit pending so that Escape asks whether to save it.
    type(line("ISYERIKODU"), "b1");
    s.dialogs.answer(DialogAnswer::Cancel);
    QTest::keyClick(card.get(), Qt::Key_Escape);
    EXPECT_TRUE(card->isVisible()) << "Cancel keeps the card";
    s.dialogs.answer(DialogAnswer::Yes);
    QTest::keyClick(card.get(), Qt::Key_Escape);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(s.scalar("SELECT ISYERIKODU FROM ISYERI").toString(), "B1") << "Yes saved the change";
    EXPECT_FALSE(card->dataSet().isActive()) << "the card closes its data set";
    // The first dialog recorded in this test is the save question from the first Escape.
    EXPECT_EQ(s.dialogs.shown().at(0).text, "Kart üzerindeki değişiklikleri kaydetmek ister misiniz?");
}

TEST_F(LookupCardTest, InsertPutsTheFocusOnTheFirstFieldUnlessTheUserIsTypingElsewhere)
{
    open(LookupCardKind::WorkplaceType);
    // Typing into a field other than the first starts an insert in the empty card without moving
    // the focus.
    line("ACIKLAMA")->setFocus();
    type(line("ACIKLAMA"), "merkez");
    EXPECT_EQ(card->dataSet().state(), DataSetState::Insert);
    EXPECT_EQ(QApplication::focusWidget(), line("ACIKLAMA")) << "the focus stays where the user types";
    EXPECT_EQ(line("ACIKLAMA")->text(), "MERKEZ");
    card->dataSet().cancel();

    // Insert from the navigator does move the focus to the first field.
    nav(RecordNavigator::Insert)->setFocus();
    nav(RecordNavigator::Insert)->click();
    EXPECT_EQ(QApplication::focusWidget(), line("ISYERITIPI"));
}

TEST_F(LookupCardTest, EducationDuplicatesAreRefusedByTheCheckAndByTheDatabase)
{
    open(LookupCardKind::Education);
    // The same post button is clicked for every row below.
    auto* post = nav(RecordNavigator::Post);
    type(line("OGRENIM"), "lise");
    type(line("KODU"), "3");
    // An empty report means the post reached no error handler, and the row is stored.
    EXPECT_EQ(clickReport(post), "");
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM OGRENIM").toInt(), 1);

    // A second row with code 3 is refused by the card's own check before the database. The check
    // shows its message, empties the code, and reports nothing.
    nav(RecordNavigator::Insert)->click();
    type(line("OGRENIM"), "lisans");
    type(line("KODU"), "3");
    EXPECT_EQ(clickReport(post), "") << "refused before the database, silently after its message";
    EXPECT_EQ(s.dialogs.texts().last(), "Bu öğrenim kodu mevcuttur Lütfen Başka bir kod giriniz...");
    EXPECT_EQ(line("KODU")->text(), "") << "a new row's code is emptied";

    // The same name with a free code 5 passes the card's check. The database constraint then
    // refuses it, and the handler reports that message while the row stays in Insert and the card
    // stays open.
    line("OGRENIM")->clear();
    type(line("OGRENIM"), "lise");
    type(line("KODU"), "5");
    EXPECT_EQ(clickReport(post), "Bu Öğrenim Adı daha önce kaydedilmiş.") << "INTEG_25 while the card is open";
    EXPECT_EQ(card->dataSet().state(), DataSetState::Insert);
    EXPECT_TRUE(isFormOpen("K_OgrenimF"));

    // Keystrokes other than digits are ignored, so the code stays "5".
    type(line("KODU"), "x-");
    EXPECT_EQ(line("KODU")->text(), "5") << "the code takes digits only";
}

TEST_F(LookupCardTest, LawNumbersAndInstitutionsFollowTheirSaveRules)
{
    // The settings row is given service branch "04", which a newly posted institution then shows
    // in its HIZMETKOLU field.
    s.genel.Ayar_Ds.edit();
    s.genel.Ayar_Ds.setValue("SENDIKAHIZMETKOLU", "04");
    s.genel.Ayar_Ds.post();
    open(LookupCardKind::Institution);
    type(line("KURUMADI"), "milli eğitim");
    nav(RecordNavigator::Post)->click();
    EXPECT_EQ(line("HIZMETKOLU")->text(), "04") << "the service branch, shown read-only";
    EXPECT_TRUE(line("HIZMETKOLU")->isReadOnly());
    card.reset();

    // A blank law number and a repeated one are each refused with a message. Each time the focus
    // is moved to the note first, so the test can see it jump back to YASA_NO.
    open(LookupCardKind::LawNumber);
    type(line("YASA_NO"), "4688");
    nav(RecordNavigator::Post)->click();
    nav(RecordNavigator::Insert)->click();
    type(line("YASA_NO"), "  ");
    line("ACIKLAMA")->setFocus();
    EXPECT_EQ(clickReport(nav(RecordNavigator::Post)), "");
    EXPECT_EQ(s.dialogs.texts().last(), "Lütfen yasanoyu giriniz !");
    EXPECT_EQ(QApplication::focusWidget(), line("YASA_NO")) << "back to the law number";
    line("YASA_NO")->clear();
    type(line("YASA_NO"), "4688");
    line("ACIKLAMA")->setFocus();
    EXPECT_EQ(clickReport(nav(RecordNavigator::Post)), "");
    EXPECT_EQ(s.dialogs.texts().last(), "Bu yasano önceden kaydedilmiştir !");
    EXPECT_EQ(QApplication::focusWidget(), line("YASA_NO"));
}

TEST_F(LookupCardTest, DeletingAsksFirstWithNoPreselected)
{
    s.exec("INSERT INTO UNVAN (BLUNVANKODU, UNVAN) VALUES (1, 'ŞEF')");
    // The member carries the title as text, not as a key.
    s.exec("INSERT INTO UYE (BLUYEKODU, UNVANI) VALUES (1, 'ŞEF')");
    open(LookupCardKind::Title);
    child<QPushButton>(card.get(), "KayitlariGosterBtn")->click();
    // The confirmation preselects No, and answering No keeps the row.
    s.dialogs.answer(DialogAnswer::No);
    EXPECT_EQ(clickReport(nav(RecordNavigator::Delete)), "");
    EXPECT_EQ(s.dialogs.shown().last().text, "Bu kaydı silmek istediğinizden emin misiniz?");
    EXPECT_EQ(s.dialogs.shown().last().preselected, DialogAnswer::No);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UNVAN").toInt(), 1);
    // With Yes the title is deleted, and the member keeps its text.
    s.dialogs.answer(DialogAnswer::Yes);
    nav(RecordNavigator::Delete)->click();
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UNVAN").toInt(), 0) << "members carrying the title do not block";
    EXPECT_EQ(s.scalar("SELECT UNVANI FROM UYE").toString(), "ŞEF");
}
