/*
 * Tests the member rules that run when a row of Uye_Ds is inserted, saved or deleted, on a
 * database reached through AdminSession. The fixture adds two branches, ANK with special code 'A'
 * and IST with 'I', and a generator for each. It writes the settings row and opens Uye_Ds on a
 * selection that returns no rows. Each MembersModule hook reads a fixture field when it is called,
 * so a test changes rule behaviour by assigning that field before it posts. Tests drive the data
 * set with insert, setValue, post, cancel and remove, then check field values, dialog texts and
 * SQL counts. A separate test checks the province, list and plate-code lookups on their own.
 */
#include "admin_session.h"

#include "common/error_table.h"
#include "common/silent_abort.h"
#include "data/fb/fb_error.h"
#include "members/member_codes.h"
#include "members/member_rules.h"
#include "members/members_module.h"
#include "reference/branch_rules.h"
#include "reference/reference_module.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Every test starts from the same branches, generators, settings and empty member list, and the
// rules show their dialogs through s.dialogs.
class MemberRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambdas capture this and read the fields at call time, not at SetUp, so a later
        // assignment such as cardOpen = false takes effect on the next save.
        hooks.cardOpen = [this] { return cardOpen; };
        hooks.spreadsheetImport = [this] { return sheetImport; };
        hooks.versionImport = [this] { return versionImport; };
        // When branchChoice is false it returns false and leaves SubeAra_Q untouched. Otherwise it
        // opens SubeAra_Q on the ANK row, and the head-office insert test then expects SUBEKODU
        // ANK and SUBEADI ANKARA on the new row.
        hooks.chooseBranch = [this] {
            if (!branchChoice)
                return false;
            s.genel.SubeAra_Q.setSelectSql("SELECT * FROM SUBE WHERE SUBEKODU = 'ANK'");
            s.genel.SubeAra_Q.open();
            return true;
        };
        hooks.showHighestDecision = [this](const QString& h) { highest = h; };
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')");
        // Each branch's generator is named SUBE_<code>_GEN. The generator test drops SUBE_ANK_GEN
        // and expects an ANK save to fail, so the branch number of an ANK member is drawn from it.
        s.exec("CREATE GENERATOR SUBE_ANK_GEN");
        s.exec("CREATE GENERATOR SUBE_IST_GEN");
        // The defaults are central numbering "1", decision scheme 2 and usage 1. The decision test
        // shows that scheme 2 with usage 1 fills neither the decision number nor the date, even
        // for a head-office user.
        setSettings("1", 2, 1);
        DataSet& d = s.genel.Uye_Ds;
        // BLUYEKODU is never NULL on a saved row, so the data set opens empty and lists only the
        // rows a test inserts through it.
        d.setSelectSql("SELECT * FROM UYE WHERE BLUYEKODU IS NULL");
        d.open();
    }

    // This edits and posts the settings row already held in Ayar_Ds. A fixedNumber of 0 or less,
    // or an invalid fixedDate, is stored as NULL.
    void setSettings(const char* centralNumbers, int decisionScheme, int decisionUsage, double fixedNumber = 0,
                     QDate fixedDate = {})
    {
        DataSet& a = s.genel.Ayar_Ds;
        a.edit();
        a.setValue("MERKEZNO_DRM", centralNumbers);
        a.setValue("MRZKARARNO_DRM", decisionScheme);
        a.setValue("KARAR_KULSEKLI", decisionUsage);
        a.setValue("KARARSAYISI", fixedNumber > 0 ? QVariant(fixedNumber) : QVariant());
        a.setValue("UYEOLUSTARIHI", fixedDate.isValid() ? QVariant(fixedDate) : QVariant());
        a.post();
        // The settings are re-read after the post because tests change them between saves and
        // expect the very next save to follow the new values.
        s.genel.RefreshSettingsQuery();
    }

    // A new member of the given branch, saved.
    void addMember(const QString& name, const QString& branch = "ANK", const QString& identity = {})
    {
        DataSet& d = s.genel.Uye_Ds;
        // The member is added as a branch user of the given branch. The save test shows that
        // insert copies UserBranchCode into SUBEKODU.
        session().HeadOfficeUser = false;
        session().UserBranchCode = branch;
        session().UserBranchName = branch == "ANK" ? "ANKARA" : "İSTANBUL";
        d.insert();
        d.setValue("ADI", name);
        d.setValue("SOYADI", "YILMAZ");
        // A default-constructed QString is null, so TCKIMLIKNO and the parents' names are set only
        // when an identity is passed. When none is passed they stay NULL, which the duplicate test
        // relies on.
        if (!identity.isNull()) {
            d.setValue("TCKIMLIKNO", identity);
            d.setValue("BABAADI", "AHMET");
            d.setValue("ANAADI", "FATMA");
        }
        d.post();
    }

    // count runs a scalar query and returns it as an int, which is how the tests read row counts.
    int count(const QString& sql) { return s.scalar(sql).toInt(); }

    AdminSession s;
    ReferenceModule reference{s.genel};
    MembersModule members{s.genel};
    // This is bound to the hooks owned by members, which is declared above it and so already
    // exists when the reference is bound.
    MemberHooks& hooks = members.hooks;
    bool cardOpen = true;
    bool sheetImport = false;
    bool versionImport = false;
    bool branchChoice = true;
    QString highest;
};

} // namespace

// Province matching ignores case under Turkish rules, so "ist" gives İSTANBUL but dotless
// "ISTANBUL" gives no match. A prefix resolves to one province: "A" gives ADANA with plate code
// 01, and "K" gives KARS with 36. "MARAŞ" and "K. MARAŞ" both reach KAHRAMANMARAŞ, and text that
// matches nothing gives nullopt.
TEST(MemberCodes, ProvincesByPlateCode)
{
    struct Case {
        const char* typed;
        std::optional<std::pair<const char*, const char*>> result;
    } cases[] = {
        {"A", {{"ADANA", "01"}}},          {"İST", {{"İSTANBUL", "34"}}}, {"ist", {{"İSTANBUL", "34"}}},
        {"İÇEL", {{"İÇEL", "33"}}},         {"K", {{"KARS", "36"}}},       {"ISTANBUL", std::nullopt},
        {"MARAŞ", {{"KAHRAMANMARAŞ", "46"}}}, {"K. MARAŞ", {{"KAHRAMANMARAŞ", "46"}}},
        {"KAHRAMANMARAŞ", {{"KAHRAMANMARAŞ", "46"}}}, {"düzce", {{"DÜZCE", "81"}}}, {"XYZ", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto m = MatchProvince(c.typed);
        ASSERT_EQ(m.has_value(), c.result.has_value()) << c.typed;
        if (m) {
            EXPECT_EQ(m->name, QString(c.result->first)) << c.typed;
            EXPECT_EQ(m->code, QString(c.result->second)) << c.typed;
        }
    }
    // The plate table holds 82 entries, and İÇEL with plate code 33 is among them.
    EXPECT_EQ(PlateCodeTable().size(), 82);
    // ListCode matches the text without regard to Turkish case: "şube başkanı" gives code "3", and
    // text that is not in the list gives nullopt.
    EXPECT_EQ(ListCode(UnionDutyList(), "şube başkanı"), std::optional<QString>("3"));
    EXPECT_EQ(ListCode(GenderList(), "BAŞKA"), std::nullopt);
}

// Only central setting "1" together with an authorised user fills UYENO. Every member gets
// SUBEUYENO, built as the branch's special code followed by its next counter value, so the n-th
// ANK member gets "A<n>".
TEST_F(MemberRulesTest, NumbersFollowTheSettingsAndTheUsersAuthority)
{
    struct Case {
        const char* centralNumbers;
        bool authorised;
        bool getsCentralNumber;
    } cases[] = {{"1", true, true}, {"1", false, false}, {"2", true, false}};
    int n = 0;
    for (const Case& c : cases) {
        setSettings(c.centralNumbers, 2, 1);
        session().AuthorisedUser = c.authorised;
        // The ANK generator starts at zero, so the n-th member added here gets A<n>.
        addMember(QString("ÜYE%1").arg(++n));
        EXPECT_EQ(!s.genel.Uye_Ds.value("UYENO").isNull(), c.getsCentralNumber) << c.centralNumbers << c.authorised;
        EXPECT_EQ(s.genel.Uye_Ds.value("SUBEUYENO").toString(), QString("A%1").arg(n)) << "every member gets a branch number";
    }
    // a branch number is given once; a central number typed as 0 is replaced
    setSettings("1", 2, 1);
    session().AuthorisedUser = true;
    DataSet& d = s.genel.Uye_Ds;
    // Setting UYENO to 0 on a saved row counts as empty, so the post draws a positive central
    // number in its place.
    d.edit();
    d.setValue("UYENO", 0);
    d.post();
    EXPECT_GT(d.value("UYENO").toInt(), 0);
    // The branch number stays A3 and the ANK counter still reads "3", so the edit drew nothing
    // from SUBE_ANK_GEN.
    EXPECT_EQ(d.value("SUBEUYENO").toString(), "A3");
    EXPECT_EQ(BranchCounterText(s.genel, "ANK"), "3");
}

// Scheme 1 gives a decision number only to a head-office user. Scheme 3 gives one to a branch user
// too. Both fill the date with today. Scheme 2 fills neither. Usage 2 copies the fixed KARARSAYISI
// and UYEOLUSTARIHI from the settings onto the member.
TEST_F(MemberRulesTest, DecisionNumberAndDateFollowTheTwoSettings)
{
    struct Case {
        int scheme;
        int usage;
        bool headOffice;
        bool number;
        bool today;
    } cases[] = {
        {1, 1, false, false, true}, {1, 1, true, true, true}, {3, 1, false, true, true}, {2, 1, true, false, false},
    };
    for (const Case& c : cases) {
        // Central numbering is switched off here so that UYENO plays no part in these cases.
        setSettings("2", c.scheme, c.usage);
        DataSet& d = s.genel.Uye_Ds;
        session().HeadOfficeUser = c.headOffice;
        session().UserBranchCode = "ANK";
        session().UserBranchName = "ANKARA";
        d.insert();
        d.setValue("ADI", "AYŞE");
        d.setValue("SOYADI", "KAYA");
        d.post();
        EXPECT_EQ(!d.value("KARARSAYISI").isNull(), c.number) << c.scheme << c.headOffice;
        EXPECT_EQ(d.value("UYEOLUSTARIHI").toDate() == QDate::currentDate(), c.today) << c.scheme << c.headOffice;
    }
    // Usage 2 is used with a fixed number of 15 and a fixed date, and addMember then checks that
    // both are copied onto the new row.
    setSettings("2", 2, 2, 15, QDate(2008, 3, 5));
    addMember("SABİT");
    EXPECT_EQ(s.genel.Uye_Ds.value("KARARSAYISI").toInt(), 15);
    EXPECT_EQ(s.genel.Uye_Ds.value("UYEOLUSTARIHI").toDate(), QDate(2008, 3, 5));
}

// Scheme 3 gives the new member a decision number. A change-log row in DEGISTIRLENLER is written
// only when KARARSAYISI or UYEOLUSTARIHI changes on a saved member while the card is open. A
// change to DEGISIKLIKACIKLAMA alone writes no row, but that text goes into ACIKLAMA of the next
// row that is written.
TEST_F(MemberRulesTest, ChangeLogRowsOnlyWhenAcceptanceChangesOnASavedMember)
{
    setSettings("2", 3, 1);
    addMember("ALİ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0) << "never on a first save";
    DataSet& d = s.genel.Uye_Ds;
    d.edit();
    d.setValue("DEGISIKLIKACIKLAMA", "YALNIZ AÇIKLAMA");
    d.post();
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0);
    d.edit();
    d.setValue("KARARSAYISI", 77);
    d.setValue("DEGISIKLIKACIKLAMA", "KURUL'UN KARARI");
    d.post();
    // The quote is doubled in the SQL literal so that it matches the stored text KURUL'UN KARARI.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER WHERE KABULSAYISI = 77 AND ACIKLAMA = 'KURUL''UN KARARI'"), 1);
    d.edit();
    d.setValue("UYEOLUSTARIHI", QDate(2020, 1, 2));
    d.post();
    // The new date is recorded in KABULTARIHI, and the query compares it with a day.month.year
    // literal.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER WHERE KABULTARIHI = '02.01.2020'"), 1);
    // With the hook returning false, the next change of KARARSAYISI adds no row, and the total
    // stays at 2.
    cardOpen = false;
    d.edit();
    d.setValue("KARARSAYISI", 78);
    d.post();
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 2) << "only while the card is open";
}

// Duplicate checks only show warnings, and the save always goes on. The first two members are both
// ANK and both named MEHMET YILMAZ, and the second has a NULL identity, yet no warning appears.
TEST_F(MemberRulesTest, DuplicatesOnlyWarnAndOnlyAmongActiveMembers)
{
    addMember("MEHMET", "ANK", "12345678901");
    addMember("MEHMET");  // no identity number: NULL never matches
    EXPECT_TRUE(s.dialogs.texts().isEmpty());
    addMember("MEHMET", "IST", "12345678901");
    // A third MEHMET with the same identity number in IST gives two texts, in this order: the name
    // warning, then the identity warning.
    ASSERT_EQ(s.dialogs.texts().size(), 2);
    EXPECT_EQ(s.dialogs.texts().at(0), "MEHMET YILMAZ adlı kişinin Uyelik Durumu Aktif olan bir kaydı mevcut.");
    EXPECT_EQ(s.dialogs.texts().at(1), "12345678901 nolu TC Kimlik daha önceden kullanılmış.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE ADI = 'MEHMET'"), 3) << "the save went on";
    // The save test maps İSTİFA to UYEDURUMKODU "6", so after this update every member counts as
    // resigned. The fourth add therefore adds no text.
    s.exec("UPDATE UYE SET UYEDURUMKODU = '6'");
    addMember("MEHMET", "ANK", "12345678901");
    EXPECT_EQ(s.dialogs.texts().size(), 2) << "resigned members are no duplicates";
}

// Insert fills UYEDURUMU, KONFGYK and SUBEKODU. Post stops with SilentAbort and a message while
// ADI or SOYADI is empty, and the row stays in insert mode so the test can go on filling it. After
// that, the text fields are turned into codes and marks. A SOSYALGUVENLIK value that is not in its
// list is emptied with a message, and the save still completes.
TEST_F(MemberRulesTest, SaveChecksNamesAndDerivesCodes)
{
    DataSet& d = s.genel.Uye_Ds;
    session().HeadOfficeUser = false;
    session().UserBranchCode = "ANK";
    d.insert();
    EXPECT_EQ(d.value("UYEDURUMU").toString(), "AKTİF");
    EXPECT_EQ(d.value("KONFGYK").toString(), "0");
    EXPECT_EQ(d.value("SUBEKODU").toString(), "ANK");
    EXPECT_THROW(d.post(), SilentAbort);
    EXPECT_EQ(s.dialogs.texts().last(), "Üyenin adını girmediniz.");
    d.setValue("ADI", "ZEYNEP");
    EXPECT_THROW(d.post(), SilentAbort);
    EXPECT_EQ(s.dialogs.texts().last(), "Üyenin soyadını girmediniz.");
    // The quote in the surname is stored as typed, and the count below finds it with the quote
    // doubled in the SQL literal.
    d.setValue("SOYADI", "O'NEİL");
    d.setValue("CINSIYET", "kadın");
    d.setValue("IL", "ist");
    d.setValue("SOSYALGUVENLIK", "OYAK");
    d.setValue("SENGOREVI", "MYK");
    d.setValue("UYEDURUMU", "İSTİFA");
    d.setValue("OGRDURUMKODU", 2);
    d.post();
    EXPECT_EQ(d.value("CINSIYETKODU").toString(), "2");
    EXPECT_EQ(d.value("IL").toString(), "İSTANBUL");
    EXPECT_EQ(d.value("ILTRAFIKKODU").toString(), "34");
    EXPECT_EQ(d.value("SOSYALGUVENLIK").toString(), "") << "a value outside the list is emptied";
    EXPECT_TRUE(s.dialogs.texts().contains("Sosyal güvenliği OYAK olan bir seçenek yok\r\n"
                                           "Mevcut seçenekleri açılır listeden görebilirsiniz"));
    EXPECT_EQ(d.value("SENGOREVKODU").toString(), "7");
    EXPECT_EQ(d.value("UYEDURUMKODU").toString(), "6");
    EXPECT_EQ(d.value("KADIN").toString(), "X");
    EXPECT_EQ(d.value("ERKEK").toString(), "");
    EXPECT_EQ(d.value("LISE").toString(), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE SOYADI = 'O''NEİL'"), 1);
}

// A head-office insert asks the chooseBranch hook for a branch and takes SUBEKODU and SUBEADI from
// SubeAra_Q. When the hook declines, insert throws SilentAbort and the data set goes back to
// Browse without a new row.
TEST_F(MemberRulesTest, HeadOfficeUsersPickTheBranchOrTheNewRowGoes)
{
    DataSet& d = s.genel.Uye_Ds;
    session().HeadOfficeUser = true;
    d.insert();
    EXPECT_EQ(d.value("SUBEKODU").toString(), "ANK");
    EXPECT_EQ(d.value("SUBEADI").toString(), "ANKARA");
    d.cancel();
    branchChoice = false;
    EXPECT_THROW(d.insert(), SilentAbort);
    EXPECT_EQ(d.state(), DataSetState::Browse);
}

// Cancelling an insert reopens Uye_Ds on every member, even though its selection matched no rows.
// Deleting asks for confirmation: No throws SilentAbort and keeps the row, and Yes deletes the
// member and its change-log rows but leaves its ODEME rows.
TEST_F(MemberRulesTest, CancelShowsAllMembersAndDeleteKeepsPayments)
{
    addMember("BİR");
    addMember("İKİ");
    DataSet& d = s.genel.Uye_Ds;
    session().HeadOfficeUser = false;
    d.insert();
    d.cancel();
    EXPECT_EQ(d.recordCount(), 2) << "after a cancel every member is listed";
    EXPECT_EQ(d.value("ADI").toString(), "BİR");

    // After the cancel the current row is the first member, BİR, and the test adds a payment and a
    // change-log row for it.
    const QString key = d.value("BLUYEKODU").toString();
    s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL) VALUES (1, " + key + ", 2008)");
    d.edit();
    d.setValue("KARARSAYISI", 5);
    d.post();  // writes a change-log row
    s.dialogs.answer(DialogAnswer::No);
    EXPECT_THROW(d.remove(), SilentAbort);
    s.dialogs.answer(DialogAnswer::Yes);
    d.remove();
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE BLUYEKODU = " + key), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODEME"), 1) << "payments stay";
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0) << "its change-log rows go";
}

// A generator that cannot be drawn from stops the save with the server's
// error, as the error handler shows it; the row is not written and no
// column ever holds -1 in place of a key or a number.
TEST_F(MemberRulesTest, AGeneratorThatCannotBeDrawnStopsTheSave)
{
    // Central numbering "1" with scheme 3 and an authorised branch user makes a new member's save
    // draw from UYE_GEN, UYENO_GEN, SUBE_ANK_GEN and MRZKARARNO_GEN. Each generator in the list
    // can therefore be made to fail in turn.
    setSettings("1", 3, 1);
    cardOpen = true;
    session().AuthorisedUser = true;
    // This saved member is edited in the change-log case, so that the save draws from the
    // change-log generator.
    addMember("ÖNCEKİ");
    const struct Case {
        const char* generator;
        bool savedMemberChange;  // the change-log generator is drawn only for a saved member
    } cases[] = {{"UYE_GEN", false}, {"UYENO_GEN", false}, {"SUBE_ANK_GEN", false}, {"MRZKARARNO_GEN", false},
                 {"DEGIRTIRLENLER_GEN", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generator);
        const int membersBefore = count("SELECT COUNT(*) FROM UYE");
        // After the drop, any draw from this generator fails inside the post, which is the failure
        // each case checks.
        s.exec(QStringLiteral("DROP SEQUENCE ") + c.generator);
        DataSet& d = s.genel.Uye_Ds;
        if (c.savedMemberChange) {
            d.setSelectSql("SELECT * FROM UYE WHERE ADI = 'ÖNCEKİ'");
            d.open();
            d.edit();
            d.setValue("KARARSAYISI", 77);
        } else {
            d.insert();
            d.setValue("ADI", "YENİ");
            d.setValue("SOYADI", "ÜYE");
        }
        try {
            d.post();
            ADD_FAILURE() << "the save went through";
        } catch (const fb::FbError& e) {
            ErrorInput input;
            input.message = e.message();
            input.facts = e.facts();
            // The error table turns the server's message and facts into the text the user sees.
            // That text must name the generator, in any case.
            const ErrorResponse shown = LookUpErrorTable(input);
            EXPECT_TRUE(shown.text.contains(QLatin1String(c.generator), Qt::CaseInsensitive)) << shown.text.toStdString();
        }
        // Cancel drops the pending insert or edit. The checks that follow show that the failed
        // post left no row and wrote no negative value.
        d.cancel();
        EXPECT_EQ(count("SELECT COUNT(*) FROM UYE"), membersBefore);
        EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE BLUYEKODU < 0 OR UYENO < 0 OR KARARSAYISI < 0 "
                        "OR SUBEUYENO LIKE '%-1'"),
                  0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER WHERE BLDGKODU < 0"), 0);
        // The generator is recreated and restarted at 100 so that later cases and later draws get
        // positive values.
        s.exec(QStringLiteral("CREATE SEQUENCE ") + c.generator);
        s.exec(QStringLiteral("ALTER SEQUENCE ") + c.generator + " RESTART WITH 100");
    }
}
