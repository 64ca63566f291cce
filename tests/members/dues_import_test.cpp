// The dues import from an employer's deduction list on a real database:
// every kind of line told apart by "Kontrol Et" with nothing written, the
// import writing exactly the matched amounts, a second import keeping
// what is there unless told to overwrite, a failure halfway leaving
// nothing, a branch user's import, and the same through tervona-admin
// import-dues. The fixture sheets come from fixtures/make_dues_fixtures.py.
#include "admin_run.h"
#include "admin_session.h"

#include "data/session_state.h"
#include "members/dues_import.h"
#include "members/dues_import_lookup.h"
#include "members/dues_import_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tervona;
using namespace tervona::test;

namespace {

QString fixture(const char* name)
{
    // TERVONA_DUES_FIXTURES is a compile-time definition holding the folder of the generated
    // sheets.
    return QStringLiteral(TERVONA_DUES_FIXTURES "/") + QLatin1String(name);
}

// kYear is the import year, and the ODEME rows in SetUp are seeded for the same year.
constexpr int kYear = 2026;

class DuesImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the members the fixture's lines meet; 6 and 7 share an identity
        const char* members[] = {
            "1, 101, '1', '1-101', '11111111110', 'AHMET', 'YILMAZ'",
            "2, 102, '1', '1-102', '22222222220', 'AYŞE', 'KAYA'",
            "3, 103, '2', '2-103', '33333333330', 'ÇAĞLAR', 'ÖZTÜRK'",
            "4, 104, '1', '1-104', '44444444440', 'ŞÜKRÜ', 'GÜNEŞ'",
            "6, 106, '1', '1-106', '66666666660', 'EMRE', 'BİR'",
            "7, 106, '2', '1-106', '66666666660', 'EMRE', 'İKİ'",
            "8, 107, '1', '1-107', '77777777770', 'HÜLYA', 'DOĞAN'",
            "9, 108, '1', '1-108', '88888888880', 'İSMAİL', 'ÇİFTÇİ'",
        };
        for (const char* m : members)
            s.exec(QStringLiteral("INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEUYENO, TCKIMLIKNO, ADI, SOYADI) "
                                  "VALUES (%1)").arg(QString::fromUtf8(m)));
        // Member 2 has a row for the year with another month filled and March empty. Members 3 and
        // 4 have March amounts of 900 and 300.
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_SUB) VALUES (1, 2, 2026, 40)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (2, 3, 2026, 900)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (3, 4, 2026, 300)");
        // Member 9 has two rows for the same year, which makes its line a TwoYearRows problem.
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL) VALUES (4, 9, 2026)");
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL) VALUES (5, 9, 2026)");
        // another year of member 1 stays as it is
        s.exec("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (6, 1, 2025, 55)");
        // With the generator at 6, the first row the import creates gets key 7.
        s.exec("SET GENERATOR ODEME_GEN TO 6");
    }

    // The defaults describe a March import keyed by identity number in column A, with amounts in
    // column C. Tests change single fields of the result.
    DuesImportOptions options(const char* file = "dues.xlsx", DuesKey key = DuesKey::Tc, const char* keyColumn = "A")
    {
        DuesImportOptions o;
        o.fileName = fixture(file);
        o.year = kYear;
        o.month = 3;
        o.key = key;
        o.keyColumn = QLatin1String(keyColumn);
        o.amountColumn = QStringLiteral("C");
        return o;
    }
    // A new DuesImport is built on every call, so no state carries over between runs except what
    // is in the database.
    DuesImportResult run(DuesImportOptions o) { return DuesImport(s.genel).run(o); }

    // "member: amount" for every March amount of the year, and the row count
    QString march()
    {
        QStringList out;
        tervona::fb::Transaction t(s.genel.Tervona_DB);
        tervona::fb::Statement q(s.genel.Tervona_DB, t);
        q.prepare("SELECT BLUYEKODU, KES_MAR FROM ODEME WHERE YIL = 2026 ORDER BY BLUYEKODU, BLODKODU");
        auto c = q.openCursor();
        while (c->fetch())
            out << QStringLiteral("%1:%2").arg(c->value(0).toInt()).arg(
                       c->value(1).isNull() ? QStringLiteral("-") : QString::number(c->value(1).toDouble()));
        t.commit();
        return out.join(' ');
    }

    AdminSession s;
    // This is march's output for the seeded data: member 2 has no March amount, 3 has 900, 4 has
    // 300, and 9 has two empty rows.
    const QString untouched = "2:- 3:900 4:300 9:- 9:-";
};

// "row kind member amount existing" per line
QStringList lines(const DuesImportResult& r)
{
    // The array is indexed by the kind's integer value, so its order has to follow the DuesRow
    // kind enum's order.
    const char* const kinds[] = {"New",        "Replace",     "Same",   "NotFound", "Twice",
                                 "OtherBranch", "Repeated", "TwoYearRows", "BadKey", "BadAmount"};
    QStringList out;
    for (const DuesRow& row : r.rows)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(row.row)
                   .arg(QLatin1String(kinds[int(row.kind)]))
                   .arg(qint64(row.member))
                   .arg(row.amount.isNull() ? QStringLiteral("-") : QString::number(row.amount.toDouble()))
                   .arg(row.existing.isNull() ? QStringLiteral("-") : QString::number(row.existing.toDouble()));
    return out;
}

// Row numbers are the sheet's. Row 2 is new because member 1 has no row for the year, row 3 fills
// member 2's empty March, and row 4 meets member 3's 900. Row 7's identity belongs to both member
// 6 and member 7, and row 10 names member 1 a second time.
const QStringList kHeadOfficeLines = {
    "2 New 1 1250.5 -",      "3 New 2 1250.5 -",  "4 Replace 3 1250.5 900", "5 Same 4 300 300",
    "6 NotFound 0 100 -",    "7 Twice 0 200 -",   "8 BadKey 0 150 -",       "9 BadAmount 8 - -",
    "10 Repeated 1 10 -",    "12 TwoYearRows 9 75 -",
};

struct KeyCase {
    const char* file;
    DuesKey key;
    const char* column;
    // a register so large that the members and their rows are looked up
    // by index rather than read whole
    bool largeRegister = false;
};

class DuesImportKeys : public DuesImportTest, public ::testing::WithParamInterface<KeyCase> {};

} // namespace

TEST_P(DuesImportKeys, TheCheckTellsEveryKindOfLineApartAndWritesNothing)
{
    const KeyCase& k = GetParam();
    // Raising both generators is all that makes the register count as large in these cases. The
    // sheet and the members stay the same.
    if (k.largeRegister) {
        s.exec("SET GENERATOR UYE_GEN TO 1000000");
        s.exec("SET GENERATOR ODEME_GEN TO 1000000");
    }
    // An immediately invoked lambda builds the options with dryRun set while keeping r const.
    const DuesImportResult r = run([&] {
        DuesImportOptions o = options(k.file, k.key, k.column);
        o.dryRun = true;
        return o;
    }());
    EXPECT_EQ(r.outcome, DuesImportResult::Outcome::Checked);
    EXPECT_EQ(lines(r), kHeadOfficeLines);
    EXPECT_EQ(r.rows[0].memberName, "AHMET YILMAZ");
    // rows[5] is sheet row 7, the identity shared by two members.
    EXPECT_EQ(r.rows[5].detail, "2 üye bu kimliği taşıyor");
    // rows[8] is sheet row 10, which repeats the member of sheet row 2.
    EXPECT_EQ(r.rows[8].detail, "2. satırla aynı üye");
    EXPECT_EQ(march(), untouched);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM ODEME").toInt(), 6);
    ASSERT_EQ(s.dialogs.texts().size(), 1);
    // The counts add up to the rows read: 2 to write, 1 with another March amount, 1 already equal
    // and 6 with problems make 10.
    EXPECT_EQ(s.dialogs.texts()[0], "Kontrol tamamlandı (Mart 2026), hiçbir şey yazılmadı.\r\n"
                                    "Okunan satır: 10\r\nAktarılacak: 2\r\n"
                                    "Ayda başka tutar olduğu için atlanacak: 1\r\n"
                                    "Aynı tutar zaten kayıtlı: 1\r\nSorunlu, atlanacak: 6");
}

// Every format and key column yields the same expected lines, so the fixture sheets hold the same
// list in each form.
INSTANTIATE_TEST_SUITE_P(KeysAndFormats, DuesImportKeys,
                         ::testing::Values(KeyCase{"dues.xlsx", DuesKey::Tc, "A"},
                                           KeyCase{"dues.ods", DuesKey::Tc, "A"},
                                           KeyCase{"dues.xls", DuesKey::Tc, "A"},
                                           KeyCase{"dues.xlsx", DuesKey::MemberNo, "D"},
                                           KeyCase{"dues.ods", DuesKey::BranchMemberNo, "E"},
                                           KeyCase{"dues.xlsx", DuesKey::Tc, "A", true},
                                           KeyCase{"dues.xlsx", DuesKey::MemberNo, "D", true},
                                           KeyCase{"dues.xlsx", DuesKey::BranchMemberNo, "E", true}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // Dots are replaced with underscores because gtest parameter names
                             // may contain only letters, digits and underscores.
                             QString name = DuesKeyWord(info.param.key) + QLatin1Char('_') + QLatin1String(info.param.file)
                                            + (info.param.largeRegister ? QStringLiteral("_byIndex") : QString());
                             return name.replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

class DuesComputedAmounts : public DuesImportTest, public ::testing::WithParamInterface<const char*> {};

// Number cells are the numbers they hold, rounded to kuruş, in every
// format; the same digits typed as text group thousands.
TEST_P(DuesComputedAmounts, NumberCellsAreTheirNumbersRoundedToKurus)
{
    // The second sheet holds computed and typed amounts for the same members. Member 4's amount
    // now differs from its 300, so that line becomes Replace.
    DuesImportOptions o = options(GetParam());
    o.sheet = 2;
    o.dryRun = true;
    const DuesImportResult r = run(o);
    EXPECT_EQ(lines(r), QStringList({"2 New 1 45.13 -", "3 New 2 1.13 -", "4 Replace 3 1250.5 900",
                                     "5 Replace 4 1125 300"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, DuesComputedAmounts, ::testing::Values("dues.xlsx", "dues.ods", "dues.xls"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

struct LookUpCase {
    DuesKey key;
    bool largeRegister;
};

class DuesLookUp : public DuesImportTest, public ::testing::WithParamInterface<LookUpCase> {};

// Lists longer than one statement's keys: every key finds its own member
// and the member's rows of the year, whichever batch it falls in, the last
// short batch included.
TEST_P(DuesLookUp, EveryKeyFindsItsOwnMemberAcrossStatements)
{
    const LookUpCase& k = GetParam();
    // This makes 47 members, numbered 100 to 146, each with member number m + 1000 and an identity
    // of "5000000" followed by m. Every third member gets a row of the year with key m + 100 and a
    // March amount of m.
    for (int m = 100; m < 147; ++m) {
        s.exec(QStringLiteral("INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEUYENO, TCKIMLIKNO, ADI, SOYADI) "
                              "VALUES (%1, %2, '1', '1-%1', '5000000%1', 'AD%1', 'SOYAD')")
                   .arg(m)
                   .arg(m + 1000));
        if (m % 3 == 0)
            s.exec(QStringLiteral("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_MAR) VALUES (%1, %2, 2026, %2)")
                       .arg(m + 100)
                       .arg(m));
    }
    std::vector<QString> keys;
    for (int m = 99; m < 149; ++m)  // 99, 147 and 148 are nobody's
        keys.push_back(k.key == DuesKey::Tc ? QStringLiteral("5000000%1").arg(m, 3, 10, QLatin1Char('0'))
                                            : QString::number(m + 1000));
    std::sort(keys.begin(), keys.end());
    tervona::fb::Transaction t(s.genel.Tervona_DB);
    // The last two values are 1000000 in the large case, the same numbers the keyed test puts into
    // the generators, and 100 otherwise.
    const ListedLookup what = k.largeRegister ? ListedLookup{k.key, kYear, 3, 1000000, 1000000}
                                              : ListedLookup{k.key, kYear, 3, 100, 100};
    const auto found = FindListedMembers(s.genel.Tervona_DB, t, what, keys);
    t.commit();
    // The lookup returns one result list per key, in the order of the keys given.
    ASSERT_EQ(found.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        // m is recovered from the key: the last three digits of an identity, or the member number
        // minus 1000.
        const int m = k.key == DuesKey::Tc ? keys[i].right(3).toInt() : keys[i].toInt() - 1000;
        if (m < 100 || m > 146) {
            EXPECT_TRUE(found[i].empty()) << keys[i].toStdString();
            continue;
        }
        ASSERT_EQ(found[i].size(), 1u) << keys[i].toStdString();
        EXPECT_EQ(found[i][0].member, m);
        EXPECT_EQ(found[i][0].name, QStringLiteral("AD%1 SOYAD").arg(m));
        if (m % 3 == 0) {
            ASSERT_EQ(found[i][0].yearRows.size(), 1u) << m;
            // For m = 102 this expects payment row 202 with an amount of 102.
            EXPECT_EQ(found[i][0].yearRows[0].paymentRow, m + 100);
            EXPECT_EQ(found[i][0].yearRows[0].amount.toDouble(), double(m));
        } else {
            EXPECT_TRUE(found[i][0].yearRows.empty()) << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DuesLookUp,
                         ::testing::Values(LookUpCase{DuesKey::Tc, true}, LookUpCase{DuesKey::MemberNo, true},
                                           LookUpCase{DuesKey::Tc, false}),
                         [](const ::testing::TestParamInfo<LookUpCase>& info) {
                             return (DuesKeyWord(info.param.key)
                                     + (info.param.largeRegister ? QStringLiteral("_byIndex") : QStringLiteral("_all")))
                                 .toStdString();
                         });

TEST_F(DuesImportTest, TheImportWritesExactlyTheMatchedAmounts)
{
    const DuesImportResult r = run(options());
    EXPECT_EQ(r.outcome, DuesImportResult::Outcome::Written);
    // Members 1 and 2 are written. Member 4 is unchanged, and the other 7 lines are skipped:
    // member 3's line with its other amount plus the 6 problem lines.
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.overwritten, 0);
    EXPECT_EQ(r.unchanged, 1);
    EXPECT_EQ(r.skipped, 7);
    // member 1 got a row for the year, member 2 its March filled
    EXPECT_EQ(march(), "1:1250.5 2:1250.5 3:900 4:300 9:- 9:-");
    EXPECT_EQ(s.scalar("SELECT KES_SUB FROM ODEME WHERE BLODKODU = 1").toDouble(), 40.0) << "other months stay";
    EXPECT_EQ(s.scalar("SELECT KES_MAR FROM ODEME WHERE BLODKODU = 6").toDouble(), 55.0) << "other years stay";
    // ODEME_GEN stood at 6, so the single new row takes 7 and leaves the generator there.
    EXPECT_EQ(s.scalar("SELECT BLODKODU FROM ODEME WHERE BLUYEKODU = 1 AND YIL = 2026").toInt(), 7)
        << "the new row's key comes from ODEME_GEN";
    EXPECT_EQ(s.scalar("SELECT GEN_ID(ODEME_GEN, 0) FROM RDB$DATABASE").toInt(), 7);
    EXPECT_EQ(s.dialogs.texts().last(), "Aktarım tamamlandı (Mart 2026).\r\nYazılan: 2 (0 tanesi mevcut tutarın "
                                        "üzerine)\r\nAtlanan: 7\r\nAynı tutar zaten kayıtlı olduğu için değişmeyen: 1");
    EXPECT_EQ(DuesRowStateText(r.rows[0], false, true), "Yazıldı");
    EXPECT_EQ(DuesRowStateText(r.rows[2], false, true), "Ayda başka tutar var, atlandı");
}

TEST_F(DuesImportTest, ASecondImportChangesNothingUnlessItOverwrites)
{
    run(options());
    const QString once = march();
    DuesImportResult r = run(options());
    EXPECT_EQ(r.written, 0);
    // On the second run, the two amounts written before now equal the sheet, so 3 lines are
    // unchanged.
    EXPECT_EQ(r.unchanged, 3);
    EXPECT_EQ(march(), once);
    EXPECT_TRUE(s.dialogs.texts().last().endsWith(
        "Hiçbir tutar değişmedi. 1 satırın ayında zaten başka bir tutar var; bunları değiştirmek için \"Mevcut "
        "tutarların üzerine yaz\" seçeneğini işaretleyiniz."))
        << s.dialogs.texts().last().toStdString();

    DuesImportOptions o = options();
    o.overwrite = true;
    r = run(o);
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.overwritten, 1);
    // Overwrite replaces only member 3's 900. Member 1's row from the first run is updated, not
    // created again, so the count is 6 seeded rows plus 1.
    EXPECT_EQ(march(), "1:1250.5 2:1250.5 3:1250.5 4:300 9:- 9:-");
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM ODEME").toInt(), 7) << "no row made twice";
}

TEST_F(DuesImportTest, AFailureHalfwayLeavesNothingWritten)
{
    // member 2's line, after member 1's new row, is refused by the database
    s.exec("CREATE EXCEPTION KESINTI_RED 'kesinti reddedildi'");
    // The trigger fires on update, so member 1's insert has already run when member 2's March
    // update is refused.
    s.exec("CREATE TRIGGER ODEME_RED FOR ODEME BEFORE UPDATE AS BEGIN "
           "IF (NEW.BLUYEKODU = 2 AND NEW.KES_MAR IS NOT NULL) THEN EXCEPTION KESINTI_RED; END");
    const DuesImportResult r = run(options());
    EXPECT_EQ(r.outcome, DuesImportResult::Outcome::Failed);
    EXPECT_EQ(r.written, 0);
    EXPECT_TRUE(r.reason.contains("kesinti reddedildi")) << r.reason.toStdString();
    EXPECT_EQ(march(), untouched);
    // The whole import runs in one transaction, so rolling it back also removes member 1's new
    // row.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM ODEME").toInt(), 6) << "member 1's new row is gone as well";
    EXPECT_TRUE(s.dialogs.texts().last().startsWith(
        "Aktarım tamamlanamadı, hiçbir tutar yazılmadı (Mart 2026).\r\n"))
        << s.dialogs.texts().last().toStdString();
}

TEST_F(DuesImportTest, ABranchUserImportsOnlyTheOwnBranchsMembersAndSaysHowManyOthers)
{
    // The session state is changed to a user of branch "1" before the import runs.
    session().HeadOfficeUser = false;
    session().UserBranchCode = QStringLiteral("1");
    const DuesImportResult r = run(options());
    const QStringList expected = {
        "2 New 1 1250.5 -",   "3 New 2 1250.5 -",   "4 OtherBranch 0 1250.5 -", "5 Same 4 300 300",
        "6 NotFound 0 100 -", "7 New 6 200 -",      "8 BadKey 0 150 -",         "9 BadAmount 8 - -",
        "10 Repeated 1 10 -", "12 TwoYearRows 9 75 -",
    };
    // Member 3 belongs to branch "2" and becomes OtherBranch. Row 7's identity resolves to member
    // 6 of branch "1", so it turns New with 200.
    EXPECT_EQ(lines(r), expected) << "of the two members sharing an identity only the own branch's counts";
    EXPECT_EQ(r.otherBranch, 1);
    EXPECT_EQ(r.written, 3);
    // Members 1, 2 and 6 are written, which makes written 3.
    EXPECT_EQ(march(), "1:1250.5 2:1250.5 3:900 4:300 6:200 9:- 9:-");
    EXPECT_TRUE(s.dialogs.texts().last().contains("Başka şubelerin üyesi olduğu için dikkate alınmayan: 1"))
        << s.dialogs.texts().last().toStdString();
}

TEST_F(DuesImportTest, NothingHappensWithoutWhatTheImportNeeds)
{
    const struct {
        const char* what;
        std::function<void(DuesImportOptions&)> change;
        QString message;
    } cases[] = {
        {"no file", [](DuesImportOptions& o) { o.fileName.clear(); }, "Kesinti listesinin dosyasını belirtiniz..."},
        {"missing file", [](DuesImportOptions& o) { o.fileName = "/yok/liste.xlsx"; },
         "/yok/liste.xlsx\r\nisimli dosya bulunamadı..."},
        {"no year", [](DuesImportOptions& o) { o.year = 0; }, "Aidat yılını giriniz..."},
        {"no month", [](DuesImportOptions& o) { o.month = 13; }, "Aidat ayını seçiniz..."},
        {"no key column", [](DuesImportOptions& o) { o.keyColumn = "ZZ"; }, "Üyeyi belirleyen sütunu seçiniz..."},
        {"no amount column", [](DuesImportOptions& o) { o.amountColumn.clear(); },
         "Tutarın bulunduğu sütunu seçiniz..."},
        {"one column for both", [](DuesImportOptions& o) { o.amountColumn = "a"; },
         "Üyeyi belirleyen sütun ile tutar sütunu aynı olamaz."},
    };
    for (const auto& c : cases) {
        DuesImportOptions o = options();
        c.change(o);
        const DuesImportResult r = run(o);
        EXPECT_EQ(r.outcome, DuesImportResult::Outcome::NotStarted) << c.what;
        EXPECT_EQ(s.dialogs.texts().last(), c.message) << c.what;
    }
    // None of the refused options touched ODEME.
    EXPECT_EQ(march(), untouched);
}

TEST_F(DuesImportTest, AFileThatIsNoWorkbookIsRefusedWithItsReason)
{
    DuesImportOptions o = options();
    o.fileName = s.folder.path() + "/liste.xlsx";
    QFile f(o.fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is semicolon-separated text under an .xlsx name, so the workbook reader refuses it
    // and the outcome is Unreadable.
    f.write("TC;Tutar\n11111111110;1250,50\n");
    f.close();
    const DuesImportResult r = run(o);
    EXPECT_EQ(r.outcome, DuesImportResult::Outcome::Unreadable);
    EXPECT_TRUE(s.dialogs.texts().last().startsWith("Kesinti listesi okunamadı.\r\nDosya bir Excel"))
        << s.dialogs.texts().last().toStdString();
}

TEST(DuesAmounts, AsTheSheetShowsThem)
{
    const struct {
        const char* cell;
        // In the amount field, -1 marks a line that must be refused.
        double amount;  // -1: a problem line
    } cases[] = {
        {"1.250,50", 1250.5},  {"1250,5", 1250.5},     {"1250.5", 1250.5},     {"1250", 1250},
        {"1.250", 1250},       {"12.5", 12.5},         {"0.125", 0.125},       {"1.250.000", 1250000},
        {"1.250.000,75", 1250000.75}, {"1,250.50", 1250.5}, {" 1 250,50 ", 1250.5}, {"1.250,50 TL", 1250.5},
        {"₺300", 300},         {"0", 0},               {"0,5", 0.5},           {"",  -1},
        {"   ", -1},           {"yüz lira", -1},       {"12a", -1},            {"1.2.3", -1},
        {"1,2,3", -1},         {"1.25,5", -1},         {"-5", -1},             {"--5", -1},
        {"05.01.2024", -1},    {"1e3", -1},            {",5", -1},             {"5,", -1},
        {"12345678901234", -1}, {"TL", -1},            {"DOĞRU", -1},
    };
    for (const auto& c : cases) {
        const ListedValue v = ReadListedAmount(QString::fromUtf8(c.cell));
        if (c.amount < 0) {
            EXPECT_FALSE(v.ok()) << c.cell << " read as " << v.value.toDouble();
            // A refused amount carries a null value, so a problem line can never be taken as an
            // amount of 0.
            EXPECT_TRUE(v.value.isNull()) << c.cell << ": a problem is never 0";
        } else {
            ASSERT_TRUE(v.ok()) << c.cell << ": " << v.problem.toStdString();
            EXPECT_DOUBLE_EQ(v.value.toDouble(), c.amount) << c.cell;
        }
    }
    EXPECT_EQ(ReadListedAmount("yüz lira").problem, "'yüz lira' bir tutar değil");
    EXPECT_EQ(ReadListedAmount("").problem, "tutar boş");
}

TEST(DuesKeys, AsTheyAreMatched)
{
    const struct {
        DuesKey key;
        const char* cell;
        const char* matched;  // nullptr: a problem line
    } cases[] = {
        {DuesKey::Tc, "12345678901", "12345678901"},   {DuesKey::Tc, " 123 456 789 01 ", "12345678901"},
        {DuesKey::Tc, "123456789012", nullptr},        {DuesKey::Tc, "", nullptr},
        {DuesKey::MemberNo, "1234", "1234"},           {DuesKey::MemberNo, "1.234", "1234"},
        {DuesKey::MemberNo, "0", nullptr},             {DuesKey::MemberNo, "12a", nullptr},
        {DuesKey::MemberNo, "12.5", nullptr},          {DuesKey::BranchMemberNo, "ank-12", "ANK-12"},
        {DuesKey::BranchMemberNo, "12345678901", nullptr},
    };
    for (const auto& c : cases) {
        const ListedValue v = ReadListedKey(c.key, QString::fromUtf8(c.cell));
        if (!c.matched)
            EXPECT_FALSE(v.ok()) << c.cell;
        else
            EXPECT_EQ(v.value.toString(), QString::fromUtf8(c.matched)) << c.cell << ": " << v.problem.toStdString();
    }
}

TEST(DuesAmounts, AnyTextIsReadOrRefusedWithoutTrouble)
{
    // bounded: random texts of the characters an amount is made of, and
    // then of any character
    std::mt19937 random(2612);
    const QString alphabet = QStringLiteral("0123456789.,- TL₺e");
    // 20000 texts up to 23 characters long. Odd runs draw from the characters amounts are made of,
    // and even runs draw any code point below 0xD7FF, so no lone surrogate appears.
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = int(random() % 24);
        for (int k = 0; k < length; ++k)
            text += i % 2 ? alphabet[int(random() % alphabet.size())] : QChar(char16_t(random() % 0xD7FF));
        const ListedValue amount = ReadListedAmount(text);
        if (amount.ok()) {
            // Every accepted amount falls between 0 inclusive and 1e13 exclusive.
            EXPECT_GE(amount.value.toDouble(), 0.0) << text.toStdString();
            EXPECT_LT(amount.value.toDouble(), 1e13) << text.toStdString();
        } else {
            EXPECT_TRUE(amount.value.isNull()) << text.toStdString();
        }
        for (DuesKey key : {DuesKey::Tc, DuesKey::MemberNo, DuesKey::BranchMemberNo})
            EXPECT_EQ(ReadListedKey(key, text).ok(), !ReadListedKey(key, text).value.isNull()) << text.toStdString();
    }
}

TEST_F(DuesImportTest, TheAdminCommandImportsAndChecks)
{
    // The amount column is given as the number 3 here. It names the same column C the library
    // options use.
    const QStringList common = {fixture("dues.xlsx"), "--program-folder", s.folder.path(), "--password", "geheim",
                                "--year", "2026", "--month", "mart", "--key", "tc", "--key-column", "A",
                                "--amount-column", "3"};
    s.genel.Disconnect();  // the embedded engine lets one process hold the file at a time anyway
    AdminResult r = runAdmin(QStringList{"import-dues"} + common + QStringList{"--dry-run"});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    const QStringList out = r.out.split('\n', Qt::SkipEmptyParts);
    // The dry run prints one tab-separated line per sheet line: row, key, member name, amount,
    // existing amount and state.
    ASSERT_EQ(out.size(), 10) << r.out.toStdString();
    EXPECT_EQ(out[0], "2\t11111111110\tAHMET YILMAZ\t1250.5\t\tAktarılacak");
    EXPECT_EQ(out[2], "4\t33333333330\tÇAĞLAR ÖZTÜRK\t1250.5\t900\tAyda başka tutar var, atlanacak");
    EXPECT_EQ(out[7], "9\t77777777770\tHÜLYA DOĞAN\t\t\tTutar okunamadı: 'yüz lira' bir tutar değil");
    // The summary goes to the error stream, while the per-line report goes to standard output.
    EXPECT_TRUE(r.err.startsWith("Kontrol tamamlandı (Mart 2026)")) << r.err.toStdString();

    // Limited to branch "2", only members 3 and 7 count. Member 3's 900 is overwritten, and member
    // 7, which shares an identity with member 6, gets a new row with 200.
    r = runAdmin(QStringList{"import-dues"} + common + QStringList{"--overwrite", "--branch", "2"});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Yazılan: 2 (1 tanesi mevcut tutarın üzerine)")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Başka şubelerin üyesi olduğu için dikkate alınmayan: 5")) << r.err.toStdString();
    // The connection is opened again so that march can read what the separate process wrote.
    s.genel.Connect(ConnectMode::Server, QString(), QStringLiteral("geheim"));
    // Member 1's row is absent because member 1 is not in branch "2".
    EXPECT_EQ(march(), "2:- 3:1250.5 4:300 7:200 9:- 9:-");

    const struct {
        QStringList arguments;
        const char* message;
    } wrong[] = {
        {{"--month", "13"}, "--month 1 ile 12 arasında"},
        {{"--key", "ad"}, "--key tc, uyeno ya da subeuyeno olmalı."},
        {{"--key-column", "DA"}, "--key-column ve --amount-column"},
        {{"--year", "yirmi"}, "--year bir yıl olmalı."},
    };
    s.genel.Disconnect();
    for (const auto& w : wrong) {
        QStringList args = common;
        // Each wrong case replaces the value that follows the named option in the common list.
        const int at = args.indexOf(w.arguments[0]);
        args[at + 1] = w.arguments[1];
        r = runAdmin(QStringList{"import-dues"} + args);
        // Argument errors end with status 2, and the error text starts with the option's message.
        EXPECT_EQ(r.status, 2) << w.message;
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(w.message))) << r.err.toStdString();
    }
    s.genel.Connect(ConnectMode::Server, QString(), QStringLiteral("geheim"));
}
