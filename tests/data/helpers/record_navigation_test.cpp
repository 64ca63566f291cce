/*
 * Tests NavigateRecord, which moves a card data set to the previous or next record by button name,
 * and the registry of open list data sets. With a registered list, the list moves and the card
 * reopens on the list's key through a WHERE line. When a card is passed but not registered as a
 * list, the neighbouring key is looked up in the table; with no list at all, the card steps
 * through its own rows. Messages go through the scripted dialogs.
 */
#include "members_fixture.h"

#include "data/helpers/record_navigation.h"

using namespace tervona;
using tervona::test::MembersFixture;

namespace {

class RecordNavigation : public MembersFixture {
protected:
    void SetUp() override
    {
        MembersFixture::SetUp();
        // Both data sets open on their first row, key 10; the list is ordered by key.
        list = dataSet("UyeListe_Ds", "SELECT * FROM UYE ORDER BY BLUYEKODU");
        list->open();
        card = dataSet("Uye_Ds", "SELECT * FROM UYE");
        card->open();
    }

    double cardKey() { return card->value("BLUYEKODU").toDouble(); }
    double listKey() { return list->value("BLUYEKODU").toDouble(); }

    void navigate(const char* button, DataSet* listDataSet)
    {
        NavigateRecord(button, listDataSet, *card, "BLUYEKODU", "UYE");
    }

    std::unique_ptr<DataSet> list;
    std::unique_ptr<DataSet> card;
};

} // namespace

TEST_F(RecordNavigation, ACardBeingEditedIsNotMoved)
{
    card->edit();
    ListDataSetRegistration open(*list);
    // Whether a registered list or none is passed, the editing card stays put, the list stays on
    // 10, and exactly one message appears.
    for (DataSet* l : {list.get(), static_cast<DataSet*>(nullptr)}) {
        dialogs.clear();
        navigate("NextBtn", l);
        EXPECT_EQ(dialogs.texts(), QStringList({"Öncelikle kaydınızı tamamlayınız"}));
        EXPECT_TRUE(card->isEditing());
        EXPECT_EQ(listKey(), 10);
    }
}

TEST_F(RecordNavigation, WithAnOpenListTheListMovesAndTheCardFollows)
{
    ListDataSetRegistration open(*list);

    // Just opened, the list is before its first row already.
    navigate("PriorBtn", list.get());
    EXPECT_EQ(dialogs.texts(), QStringList({"Şu an ilk kayıttasınız"}));

    const double forward[] = {20, 30, 40, 1234567};
    for (double key : forward) {
        navigate("NextBtn", list.get());
        EXPECT_EQ(listKey(), key);
        EXPECT_EQ(cardKey(), key);
    }
    // The card was reopened on the list's current key, with no spaces around the equals sign and
    // the large key written in full.
    EXPECT_EQ(card->selectSql(),
              QStringList({"SELECT * FROM UYE", "WHERE BLUYEKODU=1234567", "ORDER BY BLUYEKODU"}));

    // The first press at the last row finds the end, the next one says so.
    navigate("NextBtn", list.get());
    EXPECT_EQ(cardKey(), 1234567);
    // The first press at the last row adds no message; the only text is still the earlier
    // first-record one.
    EXPECT_EQ(dialogs.texts().size(), 1);
    navigate("NextBtn", list.get());
    EXPECT_EQ(dialogs.texts().last(), "Şu an son kayıttasınız");

    navigate("PriorBtn", list.get());
    EXPECT_EQ(listKey(), 40);
    EXPECT_EQ(cardKey(), 40);
}

TEST_F(RecordNavigation, WithoutAListWindowTheNeighbourKeyIsLookedUp)
{
    // A card opened on its own walks through the table by key.
    card->setSelectSql("SELECT * FROM UYE WHERE BLUYEKODU=30");
    card->open();
    struct Step {
        const char* button;
        double key;
        const char* message;
    };
    const Step steps[] = {
        {"PriorBtn", 20, nullptr},         {"Prior", 10, nullptr}, {"PriorBtn", 10, "Şu an ilk kayıttasınız"},
        {"NextBtn", 20, nullptr},          {"btnNext", 30, nullptr}, {"NextBtn", 40, nullptr},
        {"NextBtn", 1234567, nullptr},     {"NextBtn", 1234567, "Şu an son kayıttasınız"},
        {"prior", 1234567, "Şu an son kayıttasınız"},  // only "Prior" goes back
    };
    // Dialogs are cleared per step so each checks only its own message. At either end the key
    // stays put and one message is shown; "Prior" and "btnNext" move like "PriorBtn" and
    // "NextBtn".
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        dialogs.clear();
        navigate(s.button, card.get());
        EXPECT_EQ(cardKey(), s.key);
        EXPECT_EQ(dialogs.texts(), s.message ? QStringList({s.message}) : QStringList());
    }
    // The card was passed where a list goes but never registered, so it does not count as an open
    // list.
    EXPECT_FALSE(isOpenListDataSet(card.get()));
}

TEST_F(RecordNavigation, WithoutAListDataSetTheCardMovesItself)
{
    // With null, the card steps through its own open rows: 10 to 20 to 30, then back to 20, with
    // no messages.
    navigate("NextBtn", nullptr);
    navigate("NextBtn", nullptr);
    EXPECT_EQ(cardKey(), 30);
    navigate("PriorBtn", nullptr);
    EXPECT_EQ(cardKey(), 20);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(RecordNavigation, AListStaysRegisteredUntilItsLastWindowCloses)
{
    // Registration is counted: ending the inner scope keeps the list registered while the outer
    // one holds it. An extra unregister and a null query are both tolerated.
    EXPECT_FALSE(isOpenListDataSet(list.get()));
    {
        ListDataSetRegistration first(*list);
        {
            ListDataSetRegistration second(*list);
        }
        EXPECT_TRUE(isOpenListDataSet(list.get()));
    }
    EXPECT_FALSE(isOpenListDataSet(list.get()));
    unregisterListDataSet(list.get());  // once too often: harmless
    EXPECT_FALSE(isOpenListDataSet(nullptr));
}
