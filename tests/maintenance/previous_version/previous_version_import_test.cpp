// The import from the previous version on a real database: every mapped
// column, the open failures, one transaction for the whole import.
#include "import_fixture.h"

#include "maintenance/previous_version/paradox_table.h"
#include "maintenance/previous_version/previous_tables.h"
#include "maintenance/previous_version/previous_version_import.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tervona;
using namespace tervona::test;

namespace {

// The message a committed import returns.
const QString kDone = QStringLiteral("Aktarım işlemi tamamlandı...");

// Opens the six old tables from the data folder and head office code, then imports with no
// progress callbacks. If opening fails, returns an uncommitted result carrying the open message
// and copies that message to openMessage when asked.
ImportResult runImport(ImportSession& s, QString* openMessage = nullptr)
{
    QString message;
    const auto tables = OpenPreviousVersionTables({s.old.dataFolder, s.old.headOfficeCode}, &message);
    if (!tables) {
        if (openMessage)
            *openMessage = message;
        return {false, message, {}};
    }
    ImportResult r = RunPreviousVersionImport(s.genel, *tables, {});
    return r;
}

// The row of table whose column equals value, every column by name.
std::map<QString, QVariant> row(ImportSession& s, const QString& table, const QString& column, const QVariant& value)
{
    std::map<QString, QVariant> out;
    // Reads in its own transaction and commits it, so the import's own work is not touched. Only
    // the first matching row is taken; no match gives an empty map.
    fb::Transaction t(s.genel.Tervona_DB);
    fb::Statement st(s.genel.Tervona_DB, t);
    st.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, column));
    st.setParam(0, value);
    auto cur = st.openCursor();
    if (cur->fetch())
        for (int i = 0; i < cur->layout().size(); ++i)
            out[cur->layout().at(i).name] = cur->value(i);
    t.commit();
    return out;
}

// What a mapped old value becomes, as the conversion rules say.
QVariant expected(const QVariant& old, quint8 type, const QString& target)
{
    // A flag becomes "1" or "0" even when empty, since an empty value's toBool is false. That is
    // why a never-set flag reads as no.
    if (type == paradox::Logical)
        return old.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (old.isNull())
        return QVariant();
    // OGRDURUMKODU is rounded to the nearest whole number (2.6 becomes 3). The four listed targets
    // keep the double. Any other number becomes whole-number text cut toward zero, so 12.9 becomes
    // "12".
    if (type == paradox::Number) {
        static const QStringList numbers = {"UYENO", "KARARSAYISI", "ISTIFANO", "ISTIFAFORMNO"};
        if (target == QLatin1String("OGRDURUMKODU"))
            return qlonglong(std::llround(old.toDouble()));
        if (numbers.contains(target))
            return old.toDouble();
        return QString::number(qint64(old.toDouble()));
    }
    return old;
}

// Null matches only null. Numbers compare as doubles, so a stored integer equals a wanted double
// of the same value. Dates compare as dates; everything else compares as text.
bool same(const QVariant& stored, const QVariant& wanted)
{
    if (stored.isNull() || wanted.isNull())
        return stored.isNull() == wanted.isNull();
    if (wanted.typeId() == QMetaType::Double || wanted.typeId() == QMetaType::LongLong)
        return stored.toDouble() == wanted.toDouble();
    if (wanted.typeId() == QMetaType::QDate)
        return stored.toDate() == wanted.toDate();
    return stored.toString() == wanted.toString();
}

// Runs the import test with the old tables' code page as its parameter.
class ImportByCodePage : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(ImportByCodePage, EveryMappedColumnArrivesAsTheRulesSay)
{
    ImportSession s;
    s.old.codePage = GetParam();
    // The folder is in capitals while the code is "GenelMrk", so the import must find the folder
    // whatever its case.
    s.old.headOfficeFolder = QStringLiteral("GENELMRK");  // copied from Windows in capitals
    WriteOldInstallation(s.old);
    const ImportResult r = runImport(s);
    ASSERT_TRUE(r.committed) << r.message.toStdString();
    EXPECT_EQ(r.message, kDone);
    // The order matters: r.rows must list members first, then branches and the four lookups, with
    // their counts.
    const std::vector<std::pair<QString, int>> rows = {{"UYE", 3}, {"SUBE", 2}, {"KURUM", 2},
                                                       {"ISYERI", 2}, {"ISYERITIPI", 2}, {"UNVAN", 2}};
    EXPECT_EQ(r.rows, rows);
    for (const auto& [table, n] : rows)
        EXPECT_EQ(s.count(table.toLatin1().constData()), n) << table.toStdString();

    // members, column by column, as the mapping and the conversion rules say
    const auto columns = OldMemberColumns();
    // The first entry of PreviousTables() is used as the member mapping. Every mapped column is
    // checked for each of the three members.
    const auto& mapping = PreviousTables()[0].columns;
    for (int n = 1; n <= 3; ++n) {
        const OldRow old = OldMember(n);
        // Members are found by ADI, which OldMember(n) sets to "ŞÜKRÜn".
        const auto stored = row(s, QStringLiteral("UYE"), QStringLiteral("ADI"), QStringLiteral("ŞÜKRÜ%1").arg(n));
        ASSERT_FALSE(stored.empty()) << "member " << n;
        for (const ColumnMapping& m : mapping) {
            const int i = OldColumnIndex(columns, QLatin1String(m.source));
            const QVariant want = expected(old[size_t(i)], columns[size_t(i)].type, QLatin1String(m.target));
            const QVariant got = stored.at(QLatin1String(m.target));
            EXPECT_TRUE(same(got, want)) << "member " << n << " " << m.source << " -> " << m.target << ": stored \""
                                         << got.toString().toStdString() << "\", expected \""
                                         << want.toString().toStdString() << "\"";
        }
        // BLUYEKODU has no old column; it must hold a positive key.
        EXPECT_GT(stored.at(QStringLiteral("BLUYEKODU")).toDouble(), 0) << "a key from UYE_GEN";
    }
    // the points the rules name, spelled out
    const auto first = row(s, QStringLiteral("UYE"), QStringLiteral("ADI"), QStringLiteral("ŞÜKRÜ1"));
    EXPECT_EQ(first.at(QStringLiteral("SOYADI")).toString(), QStringLiteral("ÇAĞLAYAN-ığüşöç"));
    EXPECT_EQ(first.at(QStringLiteral("SUBEKODU")).toString(), QStringLiteral("2"));
    EXPECT_EQ(first.at(QStringLiteral("OGRDURUMKODU")).toInt(), 2);
    EXPECT_EQ(first.at(QStringLiteral("KONFGYK")).toString(), QStringLiteral("1"));
    EXPECT_EQ(first.at(QStringLiteral("ETIKETVAR")).toString(), QStringLiteral("1"));
    EXPECT_EQ(first.at(QStringLiteral("NOTLAR")).toString(), QStringLiteral("Kısa not 1"));
    EXPECT_TRUE(first.at(QStringLiteral("OZELNOT")).toString().startsWith(QStringLiteral("Özel not: işyeri değişikliği 1")));
    EXPECT_EQ(first.at(QStringLiteral("DOGUMTARIHI")).toDate(), QDate(1961, 2, 2));
    const auto second = row(s, QStringLiteral("UYE"), QStringLiteral("ADI"), QStringLiteral("ŞÜKRÜ2"));
    EXPECT_EQ(second.at(QStringLiteral("KONFGYK")).toString(), QStringLiteral("0"));
    EXPECT_EQ(second.at(QStringLiteral("SUBEKODU")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(second.at(QStringLiteral("SUBEUYENO")).toString().startsWith(QStringLiteral("SUBEUYE")))
        << "imported members keep their old numbers; none are given";

    // branches: the old number as decimal text, its counter made
    const auto izmir = row(s, QStringLiteral("SUBE"), QStringLiteral("SUBEKODU"), QStringLiteral("2"));
    ASSERT_FALSE(izmir.empty());
    EXPECT_EQ(izmir.at(QStringLiteral("SUBEADI")).toString(), QStringLiteral("İZMİR"));
    EXPECT_EQ(izmir.at(QStringLiteral("SUBEUZUNADI")).toString(), QStringLiteral("İZMİR Şubesi"));
    EXPECT_EQ(izmir.at(QStringLiteral("KURULUSTARIHI")).toDate(), QDate(1990, 3, 2));
    EXPECT_EQ(izmir.at(QStringLiteral("TELEFON1")).toString(), QStringLiteral("0312 111 11 12"));
    EXPECT_TRUE(izmir.at(QStringLiteral("TELEFON2")).isNull());
    EXPECT_EQ(izmir.at(QStringLiteral("FAX")).toString(), QStringLiteral("0312 222 22 22"));
    EXPECT_EQ(izmir.at(QStringLiteral("HESAPNO1")).toString(), QStringLiteral("TR12 0001 2"));
    EXPECT_EQ(izmir.at(QStringLiteral("EMAIL")).toString(), QStringLiteral("sube2@ornek.org"));
    EXPECT_EQ(izmir.at(QStringLiteral("ADRES")).toString(), QStringLiteral("Atatürk Bulvarı No: 2 Çankaya"));
    EXPECT_EQ(izmir.at(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("Açıklama: şube 2"));
    EXPECT_EQ(izmir.at(QStringLiteral("SUBEOZELKODU")).toString(), QStringLiteral("İZ"));
    // Importing branch 2 must leave exactly one generator named for it.
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'SUBE_2_GEN'")).toInt(), 1);

    // lookups
    const auto school = row(s, QStringLiteral("KURUM"), QStringLiteral("KURUMKODU"), QStringLiteral("K1"));
    ASSERT_FALSE(school.empty());
    EXPECT_EQ(school.at(QStringLiteral("KURUMADI")).toString(), QStringLiteral("MİLLİ EĞİTİM"));
    EXPECT_EQ(school.at(QStringLiteral("ILKODU")).toString(), QStringLiteral("06"));
    EXPECT_EQ(school.at(QStringLiteral("ILCEKODU")).toString(), QStringLiteral("0601"));
    EXPECT_EQ(school.at(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("Öğretmenler ve öğrenciler"));
    EXPECT_EQ(row(s, QStringLiteral("ISYERI"), QStringLiteral("ISYERIKODU"), QStringLiteral("I1")).at(QStringLiteral("ISYERIADI")),
              QVariant(QStringLiteral("ÇANKAYA LİSESİ")));
    EXPECT_EQ(row(s, QStringLiteral("ISYERITIPI"), QStringLiteral("ISYERITIPI"), QStringLiteral("OKUL"))
                  .at(QStringLiteral("ACIKLAMA")),
              QVariant(QStringLiteral("Eğitim kurumları")));
    EXPECT_EQ(row(s, QStringLiteral("UNVAN"), QStringLiteral("UNVANKODU"), QStringLiteral("U2")).at(QStringLiteral("UNVAN")),
              QVariant(QStringLiteral("HEMŞİRE")));
}

INSTANTIATE_TEST_SUITE_P(CodePages, ImportByCodePage, ::testing::Values(857, 1254));

TEST(PreviousVersionImport, EmptyDatesStayEmptyFlagsAreOneOrZeroCodesAreWhole)
{
    ImportSession s;
    const auto columns = OldMemberColumns();
    OldRow bare = OldMember(4);
    // Empties the five old date columns; the four target date columns checked below must stay
    // null.
    for (const char* date : {"DTARIHI", "GRVBASTAR", "UYEOLTAR", "FRMIMZTARIHI", "DATE1"})
        bare[size_t(OldColumnIndex(columns, QLatin1String(date)))] = QVariant();
    bare[size_t(OldColumnIndex(columns, QStringLiteral("LOJIK1")))] = QVariant();  // never set: no
    bare[size_t(OldColumnIndex(columns, QStringLiteral("LOJIK2")))] = true;
    bare[size_t(OldColumnIndex(columns, QStringLiteral("LOJIK3")))] = false;
    // 2.6 must round up to 3, not be cut down to 2.
    bare[size_t(OldColumnIndex(columns, QStringLiteral("OGRDRMKODU")))] = 2.6;
    bare[size_t(OldColumnIndex(columns, QStringLiteral("NOT")))] = QVariant();
    // Only this member is written, so the row read back is surely this one.
    s.old.members = {bare};
    WriteOldInstallation(s.old);
    const ImportResult r = runImport(s);
    ASSERT_TRUE(r.committed) << r.message.toStdString();
    const auto m = row(s, QStringLiteral("UYE"), QStringLiteral("ADI"), QStringLiteral("ŞÜKRÜ4"));
    ASSERT_FALSE(m.empty());
    for (const char* date : {"DOGUMTARIHI", "GRVBASTARIHI", "FORMIMZATARIHI", "ISTIFATARIHI"})
        EXPECT_TRUE(m.at(QLatin1String(date)).isNull()) << date;
    EXPECT_EQ(m.at(QStringLiteral("KONFGYK")).toString(), QStringLiteral("0"));
    EXPECT_EQ(m.at(QStringLiteral("SENGYK")).toString(), QStringLiteral("1"));
    EXPECT_EQ(m.at(QStringLiteral("SUBEGYK")).toString(), QStringLiteral("0"));
    EXPECT_EQ(m.at(QStringLiteral("OGRDURUMKODU")).toInt(), 3);
    EXPECT_TRUE(m.at(QStringLiteral("NOTLAR")).isNull());
}

namespace {

// An open failure case: a label, how the installation is spoiled, and an optional fragment. When
// the fragment is null, only the start of the message is checked.
struct OpenFailure {
    const char* what;
    std::function<void(ImportSession&)> spoil;
    const char* message;
};

} // namespace

TEST(PreviousVersionImport, OpenFailuresStopBeforeAnythingIsWritten)
{
    const QString noFolder = QStringLiteral("Kullanmakta olduğunuz Sendika programı için yazdığınız veritabanı yolu bulunamadı");
    const QString noBranches = QStringLiteral(
        "Kullanmakta olduğunuz sendika programının SUBE.DB veritabanı açılamadı.\r\nYolun doğruluğunu kontrol ediniz...");
    const QString noOffice =
        QStringLiteral("Kullanmakta olduğunuz Sendika programı \"Merkez\" için yazdığınız veritabanı yolu bulunamadı");
    const QString officeTable = QStringLiteral(
        "Kullanmakta olduğunuz Sendika programının \"Merkez\" veritabanı açılamadı.\r\nYolun doğruluğunu kontrol ediniz...");
    // A file's path in the head office folder: data folder, then head office folder, then file
    // name.
    const auto office = [](ImportSession& s, const QString& file) {
        return QDir(QDir(s.old.dataFolder).filePath(s.old.headOfficeFolder)).filePath(file);
    };
    const std::vector<OpenFailure> cases = {
        {"no folder", [](ImportSession& s) { s.old.dataFolder += QStringLiteral("/YOK"); }, nullptr},
        {"empty folder box", [](ImportSession& s) { s.old.dataFolder.clear(); }, nullptr},
        {"no branch table",
         [](ImportSession& s) { QFile::remove(QDir(s.old.dataFolder).filePath(s.old.branchFile)); }, nullptr},
        {"damaged branch table",
         [](ImportSession& s) { writeBytes(QDir(s.old.dataFolder).filePath(s.old.branchFile), QByteArray(70, 'x')); },
         "başlık eksik"},
        {"no head office folder", [](ImportSession& s) { s.old.headOfficeCode = QStringLiteral("Merkez2"); }, nullptr},
        {"no head office code", [](ImportSession& s) { s.old.headOfficeCode.clear(); }, nullptr},
        {"no title table", [office](ImportSession& s) { QFile::remove(office(s, s.old.titleFile)); }, "unvan.DB"},
        {"damaged member table",
         [office](ImportSession& s) {
             const QString f = office(s, s.old.memberFile);
             writeBytes(f, readBytes(f).left(3000));
         },
         "dosya kısa"},
        {"damaged memo file",
         [office](ImportSession& s) { writeBytes(office(s, QStringLiteral("Uye.MB")), QByteArray(5000, '\0')); },
         "OZELNOT"},
    };
    // Pairs with cases by index, so both lists must keep the same order and length, nine entries.
    const std::vector<QString> expectedStart = {noFolder, noFolder, noBranches, noBranches, noOffice,
                                                noOffice, officeTable, officeTable, officeTable};
    for (size_t i = 0; i < cases.size(); ++i) {
        const OpenFailure& c = cases[i];
        ImportSession s;
        WriteOldInstallation(s.old);
        // The snapshot is taken before the spoiling; the same snapshot afterwards proves the
        // failed open wrote nothing to the database.
        const QString before = s.snapshot();
        c.spoil(s);
        QString message;
        const ImportResult r = runImport(s, &message);
        EXPECT_FALSE(r.committed) << c.what;
        EXPECT_TRUE(message.startsWith(expectedStart[i])) << c.what << ": " << message.toStdString();
        if (c.message)
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << c.what << ": " << message.toStdString();
        EXPECT_EQ(s.snapshot(), before) << c.what;
    }
}

TEST(PreviousVersionImport, AValueTheTargetColumnRefusesRollsBackEverythingAndNamesTheRecord)
{
    ImportSession s;
    const auto columns = OldMemberColumns();
    OldRow tooLong = OldMember(3);
    // ABDURRAHMAN (11 characters) + space + ŞEREFETTİN (10) + space + ALİ (3) makes 26, one more
    // than the 25 the ADI column holds.
    tooLong[size_t(OldColumnIndex(columns, QStringLiteral("ADI")))] = QStringLiteral("ABDURRAHMAN ŞEREFETTİN ALİ");
    // The bad member is third of four, so two members have already been appended when it fails.
    s.old.members = {OldMember(1), OldMember(2), tooLong, OldMember(4)};
    WriteOldInstallation(s.old);
    const QString before = s.snapshot();
    const ImportResult r = runImport(s);
    EXPECT_FALSE(r.committed);
    EXPECT_TRUE(r.message.contains(QStringLiteral("Uye.db"))) << r.message.toStdString();
    // The message names the record's position and the member's name and surname, the surname here
    // being the fixture's "ÇAĞLAYAN-ığüşöç".
    EXPECT_TRUE(r.message.contains(QStringLiteral("3. kayıtta (ABDURRAHMAN ŞEREFETTİN ALİ ÇAĞLAYAN-ığüşöç)")))
        << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("ADI sütununa en çok 25 karakter sığar"))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("Hiçbir kayıt aktarılmadı"))) << r.message.toStdString();
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(s.snapshot(), before);
    EXPECT_EQ(s.count("UYE"), 0) << "the two members before it are gone too";

    // the session goes on as before: saving a branch now commits it alone
    s.genel.Sube_Ds.open();
    s.genel.Sube_Ds.append();
    s.genel.Sube_Ds.setValue(QStringLiteral("SUBEKODU"), QStringLiteral("ANK"));
    s.genel.Sube_Ds.setValue(QStringLiteral("SUBEADI"), QStringLiteral("ANKARA"));
    s.genel.Sube_Ds.setValue(QStringLiteral("SUBEOZELKODU"), QStringLiteral("A"));
    s.genel.Sube_Ds.post();
    EXPECT_EQ(s.count("SUBE"), 1);
    EXPECT_EQ(s.count("UYE"), 0);
}

TEST(PreviousVersionImport, ASecondRunIsRefusedByTheBranchCodesAndChangesNothing)
{
    ImportSession s;
    WriteOldInstallation(s.old);
    // The first import commits. The second then meets branch codes that already exist and must
    // stop at the first branch, "1 GENEL MERKEZ".
    ASSERT_TRUE(runImport(s).committed);
    const QString before = s.snapshot();
    // Once members exist, the question before importing reports their count, here 3.
    EXPECT_TRUE(ImportQuestion(s.genel).startsWith(QStringLiteral("Tervona veritabanında şu an 3 üye kaydı var")));
    const ImportResult again = runImport(s);
    EXPECT_FALSE(again.committed);
    EXPECT_TRUE(again.message.contains(QStringLiteral("Bu şube kodu daha önce girilmiş"))) << again.message.toStdString();
    EXPECT_TRUE(again.message.contains(QStringLiteral("SUBE.DB dosyasında durdu, 1. kayıtta (1 GENEL MERKEZ)")))
        << again.message.toStdString();
    EXPECT_EQ(s.snapshot(), before);
    EXPECT_EQ(s.count("UYE"), 3) << "the members it had appended are rolled back";
}

// With no members in the database, the question is only the general warning.
TEST(PreviousVersionImport, TheQuestionIsTheWarningWhenThereAreNoMembers)
{
    ImportSession s;
    EXPECT_EQ(ImportQuestion(s.genel),
              QStringLiteral("Dikkat : Tervona veritabanına daha önceden veri girilmiş ise\r\nişlemlerinizde problem "
                             "olabilir... Devam etmek istiyor musunuz?"));
}

TEST(PreviousVersionImport, ProgressRunsTableByTableOneStepPerRecord)
{
    ImportSession s;
    WriteOldInstallation(s.old);
    QString message;
    const auto tables = OpenPreviousVersionTables({s.old.dataFolder, s.old.headOfficeCode}, &message);
    ASSERT_TRUE(tables) << message.toStdString();
    QStringList seen;
    ImportProgress progress;
    // tableStarted logs the table's text with its record count, and recordSaved logs the running
    // count. So each table shows as its title, then 1 up to its count.
    progress.tableStarted = [&](const QString& text, int records) { seen << QStringLiteral("%1%2").arg(text).arg(records); };
    progress.recordSaved = [&](int done) { seen << QString::number(done); };
    ASSERT_TRUE(RunPreviousVersionImport(s.genel, *tables, progress).committed);
    EXPECT_EQ(seen, QStringList({"Üye Bilgileri Aktarılıyor... 3", "1", "2", "3", "Şubeler Aktarılıyor... 2", "1", "2",
                                 "Kurumlar Aktarılıyor... 2", "1", "2", "İşyeri Kayıtları Aktarılıyor... 2", "1", "2",
                                 "İşyeri Tipi Kayıtları Aktarılıyor... 2", "1", "2", "Ünvan Kayıtları Aktarılıyor... 2",
                                 "1", "2"}));
}
