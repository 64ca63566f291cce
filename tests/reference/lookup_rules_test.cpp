/*
 * Checks the save rules the reference module puts on the lookup datasets of genel (institutions,
 * workplaces, workplace types, titles, education levels, law numbers) and the lookup search. The
 * search builds filter lines and runs them. Hooks point at test fields, so each test decides which
 * cards count as open and whether an import runs, and several rules depend on both. A broken rule
 * shows its message through the session's dialog recorder and throws SilentAbort, leaving the row
 * in insert or edit for the test to cancel. open prepares and opens each dataset a test needs.
 */
#include "admin_session.h"

#include "common/silent_abort.h"
#include "data/fb/fb_error.h"
#include "reference/lookup_rules.h"
#include "reference/lookup_search.h"
#include "reference/reference_module.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

class LookupRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A card counts as open when its form name is in openCards.
        hooks.isFormOpen = [this](const QString& name) { return openCards.contains(name); };
        hooks.importRunning = [this] { return importing; };
    }

    DataSet& open(DataSet& ds)
    {
        ds.setSelectSql(ds.selectSql());
        ds.open();
        return ds;
    }

    AdminSession s;
    ReferenceModule reference{s.genel};
    ReferenceHooks& hooks = reference.hooks;
    QStringList openCards;
    bool importing = false;
};

} // namespace

TEST_F(LookupRulesTest, RequiredFieldsOfEachTable)
{
    struct Case {
        DataSet* ds;
        const char* message;
        bool checkedWhileImporting;
    } cases[] = {
        {&s.genel.Kurum_Ds, "Kurum adını girmediniz", false},
        {&s.genel.Isyeri_Ds, "İşyeri adını girmediniz", false},
        {&s.genel.IsyeriTipi_Ds, "İşyeri tipini girmediniz", true},
        {&s.genel.Unvan_Ds, "Ünvanı girmediniz", true},
        {&s.genel.Ogrenim_Ds, "Öğrenim Durumunu giriniz.", true},
        {&s.genel.YasaNo_Ds, "Lütfen yasanoyu giriniz !", true},
    };
    // Each dataset posts an empty new row twice, first outside an import and then inside one.
    // Institutions and workplaces skip the check during an import, yet still get their generated
    // key in field 0.
    for (const Case& c : cases) {
        DataSet& ds = open(*c.ds);
        for (bool imp : {false, true}) {
            importing = imp;
            ds.insert();
            if (!imp || c.checkedWhileImporting) {
                EXPECT_THROW(ds.post(), SilentAbort) << c.message;
                EXPECT_EQ(s.dialogs.texts().last(), QString(c.message));
                ds.cancel();
            } else {
                ds.post();  // saved without the check while the import runs
                EXPECT_FALSE(ds.value(ds.fieldDef(0).name).isNull()) << "the key comes from the generator";
            }
        }
        importing = false;
        ds.close();
    }
}

// Every post of an institution copies the union's SENDIKAHIZMETKOLU into HIZMETKOLU. Editing
// another field after the setting changed to 05 therefore stores 05.
TEST_F(LookupRulesTest, InstitutionsTakeTheUnionsServiceBranchOnEverySave)
{
    s.genel.Ayar_Ds.edit();
    s.genel.Ayar_Ds.setValue("SENDIKAHIZMETKOLU", "04");
    s.genel.Ayar_Ds.post();
    DataSet& ds = open(s.genel.Kurum_Ds);
    ds.insert();
    ds.setValue("KURUMADI", "MİLLİ EĞİTİM");
    ds.post();
    EXPECT_EQ(ds.value("HIZMETKOLU").toString(), "04");
    s.genel.Ayar_Ds.edit();
    s.genel.Ayar_Ds.setValue("SENDIKAHIZMETKOLU", "05");
    s.genel.Ayar_Ds.post();
    ds.edit();
    ds.setValue("KURUMKODU", "ME");
    ds.post();
    EXPECT_EQ(s.scalar("SELECT HIZMETKOLU FROM KURUM").toString(), "05");
}

TEST_F(LookupRulesTest, EducationCodesAreUniqueWhileTheCardIsOpen)
{
    // The education code rules below are only enforced while K_OgrenimF counts as open.
    openCards << "K_OgrenimF";
    DataSet& ds = open(s.genel.Ogrenim_Ds);
    ds.insert();
    ds.setValue("OGRENIM", "LİSE");
    // A code of 0 counts as no code.
    ds.setValue("KODU", 0);
    EXPECT_THROW(ds.post(), SilentAbort);
    EXPECT_EQ(s.dialogs.texts().last(), "Öğrenim Kodunu giriniz.");
    ds.setValue("KODU", 3);
    ds.post();

    ds.insert();
    ds.setValue("OGRENIM", "LİSANS");
    ds.setValue("KODU", 3);
    // A code that is already used is refused. In a new row the code is emptied; in an edited row
    // the typed value stays.
    EXPECT_THROW(ds.post(), SilentAbort);
    EXPECT_EQ(s.dialogs.texts().last(), "Bu öğrenim kodu mevcuttur Lütfen Başka bir kod giriniz...");
    EXPECT_TRUE(ds.value("KODU").isNull()) << "a new row's code is emptied";
    ds.setValue("KODU", 5);
    ds.post();

    ds.edit();
    ds.setValue("OGRENIM", "LİSANS 2");
    ds.post();  // keeping its own code is fine
    ds.edit();
    ds.setValue("KODU", 3);
    EXPECT_THROW(ds.post(), SilentAbort);
    EXPECT_EQ(ds.value("KODU").toInt(), 3) << "an edited row keeps what was typed";
    ds.cancel();
}

TEST_F(LookupRulesTest, LawNumbersAreComparedInTurkishUpperCase)
{
    DataSet& ds = open(s.genel.YasaNo_Ds);
    ds.insert();
    ds.setValue("YASA_NO", "4688 sayılı");
    ds.post();
    struct Case {
        const char* typed;
        bool refused;
    } cases[] = {{"4688 SAYILI", true}, {"4688 sayili", false}, {"   ", true}, {"657", false}};
    for (const Case& c : cases) {
        ds.insert();
        ds.setValue("YASA_NO", c.typed);
        if (c.refused) {
            EXPECT_THROW(ds.post(), SilentAbort) << c.typed;
            ds.cancel();
        } else {
            ds.post();
        }
    }
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM YASANO").toInt(), 3);
    ds.locate("YASA_NO", "4688 sayılı");
    ds.edit();
    ds.setValue("ACIKLAMA", "DEVLET MEMURLARI SENDİKALARI");
    // Editing an existing row does not compare it with itself.
    ds.post();  // the row itself does not count as a duplicate
}

TEST_F(LookupRulesTest, PostsWaitForTheImportsCommitOnSomeTables)
{
    // During an import, title posts stay uncommitted, so the count stays 0 until Tervona_Tr
    // commits. A delete answered No still ends in SilentAbort.
    importing = true;
    DataSet& ds = open(s.genel.Unvan_Ds);
    ds.insert();
    ds.setValue("UNVAN", "ÖĞRETMEN");
    ds.post();
    auto other = [&] { return s.scalar("SELECT COUNT(*) FROM UNVAN").toInt(); };
    EXPECT_EQ(other(), 0) << "not committed while the import runs";
    s.genel.Tervona_Tr.commitRetaining();
    EXPECT_EQ(other(), 1);
    s.dialogs.answer(DialogAnswer::No);
    EXPECT_THROW(ds.remove(), SilentAbort);
}

TEST(LookupSearch, FilterLinesFollowTheCheckedSlot)
{
    // The lines are the select, a WHERE, one filter line and the ORDER BY. Slot 0 filters and
    // sorts on SUBEADI, and slot 1 on SUBEKODU. Empty text adds no filter line. The text is
    // upper-cased by Turkish rules with quotes doubled, so "iş'çi" becomes İŞ''Çİ.
    const LookupDialogParameters& branch = lookupDialog(LookupKind::Branch);
    EXPECT_EQ(BuildSearchLines(branch, 0, "ank"),
              QStringList({"SELECT BLSUBEKODU,SUBEADI,SUBEUZUNADI,SUBEOZELKODU,SUBEKODU,UYENOYETKI FROM SUBE",
                           "WHERE BLSUBEKODU>0", " AND UPPER(SUBEADI)     LIKE ('%ANK%')", "ORDER BY SUBEADI"}));
    EXPECT_EQ(BuildSearchLines(branch, 1, "").mid(2), QStringList({"ORDER BY SUBEKODU"}));
    EXPECT_EQ(BuildSearchLines(lookupDialog(LookupKind::Title), 1, "iş'çi").at(2),
              " AND UPPER(UNVANKODU)  LIKE ('%İŞ''Çİ%')");
}

TEST_F(LookupRulesTest, SearchingListsAndCountsWhatMatches)
{
    // Names are inserted with quotes doubled. The key comes from SUBE_GEN, and the code is 'S'
    // followed by the generator's current value.
    for (const char* name : {"ANKARA", "ANTALYA", "İZMİR", "O'NEİL"})
        s.exec(QString("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (GEN_ID(SUBE_GEN, 1), "
                       "'S' || GEN_ID(SUBE_GEN, 0), '%1')").arg(QString(name).replace("'", "''")));
    const LookupDialogParameters& branch = lookupDialog(LookupKind::Branch);
    // "an" matches ANKARA and ANTALYA, and the query stays on ANKARA, the first match by SUBEADI.
    EXPECT_EQ(RunSearch(s.genel, branch, 0, "an"), 2);
    EXPECT_EQ(s.genel.SubeAra_Q.value("SUBEADI").toString(), "ANKARA");
    EXPECT_EQ(RunSearch(s.genel, branch, 0, "izm"), 1) << "typed lower case, found in Turkish upper case";
    EXPECT_EQ(RunSearch(s.genel, branch, 0, "o'n"), 1) << "a quote in the search text is just a character";
    EXPECT_EQ(RunSearch(s.genel, branch, 0, ""), 4);
    // SQL-shaped text is searched for as plain characters, so it matches nothing.
    EXPECT_EQ(RunSearch(s.genel, branch, 0, "x') OR ('1'='1"), 0);
    s.genel.SubeAra_Q.close();
}

// Each key generator is dropped before its post. The post must throw FbError and leave no row, not
// even one with a negative key. The sequence is made again for the next case.
TEST_F(LookupRulesTest, AKeyGeneratorThatCannotBeDrawnStopsTheSave)
{
    const struct Case {
        DataSet* ds;
        const char* generator;
        const char* table;
        const char* key;
        const char* nameField;
    } cases[] = {
        {&s.genel.Kurum_Ds, "KURUM_GEN", "KURUM", "BLKURUMKODU", "KURUMADI"},
        {&s.genel.Unvan_Ds, "UNVAN_GEN", "UNVAN", "BLUNVANKODU", "UNVAN"},
        {&s.genel.Sube_Ds, "SUBE_GEN", "SUBE", "BLSUBEKODU", "SUBEADI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generator);
        s.exec(QStringLiteral("DROP SEQUENCE ") + c.generator);
        DataSet& ds = open(*c.ds);
        ds.insert();
        ds.setValue(c.nameField, "DENEME");
        // A branch also needs its code and special code, so that its post gets past the field
        // checks and reaches the generator.
        if (c.ds == &s.genel.Sube_Ds) {
            ds.setValue("SUBEKODU", "DNM");
            ds.setValue("SUBEOZELKODU", "D");
        }
        EXPECT_THROW(ds.post(), fb::FbError);
        ds.cancel();
        ds.close();
        EXPECT_EQ(s.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c.table).toInt(), 0);
        EXPECT_EQ(s.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c.table + " WHERE " + c.key + " < 0").toInt(), 0);
        s.exec(QStringLiteral("CREATE SEQUENCE ") + c.generator);
    }
}
