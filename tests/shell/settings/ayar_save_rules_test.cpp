// The rules applied when the AYAR row is posted, on a real database.
#include "settings_fixture.h"

#include "common/silent_abort.h"
#include "uicore/form_registry.h"

using namespace tervona;
using tervona::test::SettingsDatabase;

namespace {

// The first line shared by both fixed-number refusals. Each case adds its own second line after
// it.
const QString kFixedBecause = QStringLiteral("Karar No Sayaç Sistemi Kullanım Şekli Sabit Değer olduğu için.\r\n");

// Posts the row; true when the rules let it through.
bool post(DataSet& ds)
{
    // A refusing rule shows its own dialog and then throws SilentAbort, so false here means a rule
    // stopped the post. Any other exception propagates and fails the test.
    try {
        ds.post();
        return true;
    } catch (const SilentAbort&) {
        return false;
    }
}

} // namespace

TEST_F(SettingsDatabase, FixedDecisionNumberNeedsANumberAboveZeroAndADate)
{
    storeUnion();
    const QDate date(2024, 2, 1);
    struct Case {
        QVariant number;
        QVariant date;
        QString message;  // empty: saved
    } cases[] = {
        {0, date, kFixedBecause + "Bir sabit Karar Sayısı girmek zorundasınız."},
        {-4, date, kFixedBecause + "Bir sabit Karar Sayısı girmek zorundasınız."},
        {QVariant(), date, kFixedBecause + "Bir sabit Karar Sayısı girmek zorundasınız."},
        {15, QVariant(), kFixedBecause + "Bir sabit Karar Tarihi girmek zorundasınız."},
        {15, date, QString()},
    };
    // With this scope the settings window counts as open. A row posted without it is not checked
    // by these rules, as the test further down shows: a fixed scheme with number 0 is saved there.
    OpenFormScope settingsOpen("K_PrgAyarF");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toString().toStdString() + " " + c.date.toString().toStdString());
        dialogs.clear();
        DataSet& ayar = genel.Ayar_Ds;
        ayar.edit();
        // The value 2 selects the fixed scheme. The refused cases expect the stored value to stay
        // 1, so each refusal must leave the database row untouched.
        ayar.setValue("KARAR_KULSEKLI", 2);
        ayar.setValue("KARARSAYISI", c.number);
        ayar.setValue("UYEOLUSTARIHI", c.date);
        const bool saved = post(ayar);
        // Zero, a negative number and a null number are all refused with the number message.
        // Fifteen with no date is refused with the date message. Only fifteen with a date is
        // saved.
        EXPECT_EQ(saved, c.message.isEmpty());
        if (saved) {
            EXPECT_TRUE(dialogs.texts().isEmpty());
            EXPECT_EQ(stored("KARAR_KULSEKLI").toInt(), 2);
            EXPECT_EQ(stored("KARARSAYISI").toDouble(), 15.0);
        } else {
            EXPECT_EQ(dialogs.texts(), QStringList{c.message});
            // After a refusal the row stays in edit. Cancelling puts it back, so the next case
            // starts its edit from the stored values.
            EXPECT_TRUE(ayar.isEditing()) << "the row stays in edit";
            EXPECT_EQ(stored("KARAR_KULSEKLI").toInt(), 1);
            ayar.cancel();
        }
    }
}

TEST_F(SettingsDatabase, UnionNameTelephoneAndAddressAreRequiredWhileTheWindowIsOpen)
{
    storeUnion();
    QStringList pagesShown;
    // The hook receives the name of the missing field. The window uses it to bring its union page
    // back; here it is only recorded.
    settings->unionFieldMissing = [&](const QString& field) { pagesShown << field; };
    struct Case {
        const char* field;
        const char* value;
        const char* caption;
    } cases[] = {
        {"SENDIKAADI", "", "Sendika Adı"},
        {"SENDIKAADI", "   ", "Sendika Adı"},
        {"TEL", " ", "Telefon No"},
        {"ADRES1", "\r\n", "Adresi"},
    };
    OpenFormScope settingsOpen("K_PrgAyarF");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.clear();
        pagesShown.clear();
        genel.Ayar_Ds.edit();
        // An empty value is sent as a null variant, and the others hold only whitespace. Each must
        // be refused with the same message naming the field's caption, and must report that field
        // exactly once.
        genel.Ayar_Ds.setValue(c.field, *c.value ? QVariant(QString(c.value)) : QVariant());
        EXPECT_FALSE(post(genel.Ayar_Ds));
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Bu alana veri girmelisiniz : \r\n") + c.caption});
        EXPECT_EQ(pagesShown, QStringList{c.field});
        genel.Ayar_Ds.cancel();
    }
    // After all four refusals the stored union name is still the one the fixture saved.
    EXPECT_EQ(stored("SENDIKAADI").toString(), QStringLiteral("TÜM ÇALIŞANLAR SENDİKASI"));
    // The hook captures this test's local list, so it is cleared before that list goes out of
    // scope.
    settings->unionFieldMissing = nullptr;
}

TEST_F(SettingsDatabase, OutsideTheWindowOnlyTheMissingKeyIsFilledIn)
{
    // Empties AYAR and commits with retaining, so the transaction stays usable. Reopening Ayar_Ds
    // makes it see that the table has no rows.
    genel.Tervona_Tr.ensureStarted();
    fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "DELETE FROM AYAR");
    genel.Tervona_Tr.commitRetaining();
    genel.Ayar_Ds.close();
    genel.Ayar_Ds.open();
    ASSERT_TRUE(genel.Ayar_Ds.isEmpty());

    // a row that the window would refuse on every count
    genel.Ayar_Ds.append();
    genel.Ayar_Ds.setValue("KARAR_KULSEKLI", 2);
    genel.Ayar_Ds.setValue("KARARSAYISI", 0);
    genel.Ayar_Ds.setValue("PROG_SURUM", "5.5.3");
    EXPECT_TRUE(post(genel.Ayar_Ds));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    // BLAYARKODU was never set, yet the stored row has key 1: posting fills in a missing key even
    // when the window is closed.
    EXPECT_EQ(stored("BLAYARKODU").toInt(), 1);
    EXPECT_EQ(stored("PROG_SURUM").toString(), QStringLiteral("5.5.3"));
}

TEST_F(SettingsDatabase, TheWindowAlsoFillsInTheMissingKey)
{
    genel.Tervona_Tr.ensureStarted();
    fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "DELETE FROM AYAR");
    genel.Tervona_Tr.commitRetaining();
    genel.Ayar_Ds.close();
    genel.Ayar_Ds.open();

    OpenFormScope settingsOpen("K_PrgAyarF");
    genel.Ayar_Ds.append();
    // With the window open the union name, telephone and address are required, so all three are
    // given. The key is still filled in as 1.
    genel.Ayar_Ds.setValue("SENDIKAADI", "BİRLİK SEN");
    genel.Ayar_Ds.setValue("TEL", "1");
    genel.Ayar_Ds.setValue("ADRES1", "Ankara");
    EXPECT_TRUE(post(genel.Ayar_Ds));
    EXPECT_EQ(stored("BLAYARKODU").toInt(), 1);
}
