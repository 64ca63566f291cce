// The member import on a real database: members saved through their rules
// in the spreadsheet import mode, conversion errors as "7.Satir : F"
// lines, a refused row stopping the import, the dry run saving nothing,
// the mapping file, and the same through tervona-admin import-members.
#include "admin_run.h"
#include "admin_session.h"
#include "file_bytes.h"

#include "common/ini_file.h"
#include "common/open_forms.h"
#include "members/members_module.h"
#include "output/member_import.h"
#include "output/member_import_mapping.h"
#include "output/member_import_values.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

QString fixture(const char* name)
{
    // TERVONA_SPREADSHEET_FIXTURES is a string literal given at build time, and the "/" joins it
    // by literal concatenation.
    return QStringLiteral(TERVONA_SPREADSHEET_FIXTURES "/") + QLatin1String(name);
}

// The columns of the fixture's first sheet.
ImportMapping fixtureMapping()
{
    ImportMapping mapping = BuildImportMapping(QString(), ImportOperationFields(0));
    const std::pair<const char*, const char*> marks[] = {
        {"TCKIMLIKNO", "A"}, {"ADI", "B"},      {"SOYADI", "C"}, {"COCUKSAYISI", "D"}, {"IL", "E"},
        {"DOGUMTARIHI", "F"}, {"CINSIYET", "G"}, {"NOTLAR", "H"}, {"KARARSAYISI", "I"},
    };
    // Every row whose field matches is marked; fields not in the list stay unmarked, with no
    // letter.
    for (const auto& [field, column] : marks)
        for (ImportMappingRow& r : mapping)
            if (r.field == QLatin1String(field)) {
                r.transfer = true;
                r.column = QLatin1String(column);
            }
    return mapping;
}

class MemberImportTest : public ::testing::Test {
protected:
    // Each call builds a fresh MemberImport on the session's data module and reads sheet 1 with
    // the fixture mapping unless told otherwise.
    MemberImportResult import(const QString& file, int sheet = 1, bool dryRun = false,
                              const ImportMapping& mapping = fixtureMapping())
    {
        MemberImportOptions o;
        o.fileName = file;
        o.sheet = sheet;
        o.dryRun = dryRun;
        return MemberImport(s.genel).run(o, mapping);
    }
    int members() { return s.scalar("SELECT COUNT(*) FROM UYE").toInt(); }
    QVariant memberValue(const QString& name, const char* column)
    {
        return s.scalar(QStringLiteral("SELECT %1 FROM UYE WHERE ADI = '%2'").arg(QLatin1String(column), name));
    }

    // Declared first, because membersModule is built from s.genel and members are initialised in
    // declaration order.
    AdminSession s;
    MembersModule membersModule{s.genel};
    // Keeps the spreadsheet import form open for the whole test, so imports run in that mode; the
    // active-status expectation below depends on it.
    OpenFormScope importMode{QLatin1String(kSpreadsheetImportFormName)};
};

// Each TEST_P below runs once per fixture format, with GetParam() giving the file name.
class MemberImportFormats : public MemberImportTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(MemberImportFormats, TenMembersFromElevenRowsAndTheBadDateAsAnErrorLine)
{
    // Sheet 1 has a heading row and ten member rows, so the data rows run from 2 to 11.
    const MemberImportResult r = import(fixture(GetParam()));
    EXPECT_EQ(r.outcome, MemberImportResult::Outcome::Finished);
    EXPECT_EQ(r.firstRow, 2);
    EXPECT_EQ(r.lastRow, 11);
    EXPECT_EQ(r.saved, 10);
    EXPECT_EQ(members(), 10);
    // A conversion error doesn't refuse the row. Row 7 is saved without the date, and the line
    // names the row and the column letter F.
    ASSERT_EQ(r.errors, QStringList{"7.Satir : F '31.02.1985' geçerli bir tarih değil"});
    EXPECT_EQ(s.dialogs.texts(), QStringList{"Aktarim sirasinda bazi problemler meydana geldi. Hatalar sayfasinda bu "
                                             "hatalari gorebilirsiniz."});

    // row 7 is saved without its date
    EXPECT_EQ(memberValue("Ömer", "SOYADI").toString(), "Işık");
    EXPECT_TRUE(memberValue("Ömer", "DOGUMTARIHI").isNull());
    EXPECT_EQ(memberValue("Ahmet", "DOGUMTARIHI").toDate(), QDate(1980, 3, 15));
    EXPECT_EQ(memberValue("Ahmet", "TCKIMLIKNO").toString(), "12345678901");
    // The leading zero stays, so the identity number is taken as text, not as a number.
    EXPECT_EQ(memberValue("Oğuz", "TCKIMLIKNO").toString(), "01234567890");
    EXPECT_EQ(memberValue("Ayşe", "NOTLAR").toString(), "12.5");
    EXPECT_EQ(memberValue("Şükrü", "KARARSAYISI").toDouble(), 104.0);
    EXPECT_TRUE(memberValue("Gülşen", "COCUKSAYISI").isNull());
    // the import mode's own rule: an empty status becomes active
    EXPECT_EQ(memberValue("Zeynep", "UYEDURUMU").toString(), "AKTİF");
    EXPECT_EQ(memberValue("Zeynep", "UYEDURUMKODU").toString(), "1");
}

TEST_P(MemberImportFormats, ARowWithoutANameStopsTheImportThere)
{
    // Row 4 of sheet 2 has no name, which the member rules refuse.
    const MemberImportResult r = import(fixture(GetParam()), 2);
    EXPECT_EQ(r.outcome, MemberImportResult::Outcome::Stopped);
    EXPECT_EQ(r.stoppedAtRow, 4);
    EXPECT_EQ(r.reason, "Üyenin adını girmediniz.");
    EXPECT_EQ(r.saved, 2);
    EXPECT_EQ(members(), 2) << "the rows before stay saved";
    // A refused row names no column, so the column part is empty and leaves two spaces after the
    // colon, unlike "7.Satir : F ...".
    EXPECT_EQ(r.errors, QStringList{"4.Satir :  Üyenin adını girmediniz."});
    ASSERT_EQ(s.dialogs.texts().size(), 1);
    EXPECT_EQ(s.dialogs.texts()[0], "Aktarım 4. satırda durdu: Üyenin adını girmediniz.\r\nBu satırdan önceki 2 üye "
                                    "kaydedildi; 4. satır ve sonrası aktarılmadı.");
    // After the stop, the member dataset is not left in edit mode.
    EXPECT_FALSE(s.genel.Uye_Ds.isEditing());
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE ADI = 'Ali'").toInt(), 0) << "nothing after the refused row";
}

TEST_P(MemberImportFormats, TheDryRunChecksEveryRowAndSavesNothing)
{
    // In a dry run, saved counts the rows that would have been saved.
    MemberImportResult r = import(fixture(GetParam()), 1, true);
    EXPECT_EQ(r.saved, 10);
    EXPECT_EQ(r.errors, QStringList{"7.Satir : F '31.02.1985' geçerli bir tarih değil"});
    r = import(fixture(GetParam()), 2, true);
    EXPECT_EQ(r.outcome, MemberImportResult::Outcome::Finished) << "a dry run goes past a refused row";
    // Four rows would be saved, and row 4's refusal becomes an error line instead of a stop.
    EXPECT_EQ(r.saved, 4);
    EXPECT_EQ(r.errors, QStringList{"4.Satir :  Üyenin adını girmediniz."});
    // Neither dry run wrote a member.
    EXPECT_EQ(members(), 0);
    EXPECT_EQ(s.dialogs.texts().last(),
              "Kontrol tamamlandı: 4 satırda 1 sorun bulundu. Hatalar sayfasinda bu sorunları görebilirsiniz. Hiçbir "
              "kayıt yapılmadı.");
}

INSTANTIATE_TEST_SUITE_P(Formats, MemberImportFormats, ::testing::Values("members.xlsx", "members.ods", "members.xls"));

TEST_F(MemberImportTest, NothingHappensWithoutAFileOrAMarkedField)
{
    // Each case is turned away before any row is read, with one dialog naming the cause. The
    // OpenOffice flag only changes which program the message names.
    const struct {
        const char* what;
        QString file;
        ImportMapping mapping;
        bool openOffice;
        QString message;
    } cases[] = {
        {"no file", QString(), fixtureMapping(), false, "Excel dosyasını belirtiniz..."},
        {"no file, OpenOffice", QString(), fixtureMapping(), true, "OpenOffice dosyasını belirtiniz..."},
        {"missing file", "/yok/liste.xls", fixtureMapping(), false, "/yok/liste.xls\r\nisimli dosya bulunamadı..."},
        {"no marked field", fixture("members.xlsx"), BuildImportMapping(QString(), ImportOperationFields(0)), false,
         "Excel den bilgi alma islemi tamamlanamadı !\r\nLutfen Aktarilacak alanlari isaretleyiniz (Aktar \"X\")"},
    };
    for (const auto& c : cases) {
        // Cleared on each pass so the dialog texts hold only this case's message.
        s.dialogs.clear();
        MemberImportOptions o;
        o.fileName = c.file;
        o.openOffice = c.openOffice;
        const MemberImportResult r = MemberImport(s.genel).run(o, c.mapping);
        EXPECT_EQ(r.outcome, MemberImportResult::Outcome::NotStarted) << c.what;
        EXPECT_EQ(s.dialogs.texts(), QStringList{c.message}) << c.what;
    }
    EXPECT_EQ(members(), 0);
}

TEST_F(MemberImportTest, AnUnreadableFileImportsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.xlsx");
    // Semicolon-separated text under an .xlsx name, which the reader can't open as a workbook.
    writeBytes(path, "TC;Adı;Soyadı\r\n1;Ali;Koç\r\n");
    const MemberImportResult r = import(path);
    EXPECT_EQ(r.outcome, MemberImportResult::Outcome::Unreadable);
    EXPECT_EQ(members(), 0);
    ASSERT_EQ(s.dialogs.texts().size(), 1);
    EXPECT_TRUE(s.dialogs.texts()[0].startsWith("Excel den bilgi alma islemi tamamlanamadı !\r\nDosya bir Excel"))
        << s.dialogs.texts()[0].toStdString();
    // and the next import works
    EXPECT_EQ(import(fixture("members.xlsx")).saved, 10);
}

TEST_F(MemberImportTest, MarkedFieldsWithoutAUsableColumnGiveALinePerRow)
{
    ImportMapping mapping = fixtureMapping();
    for (ImportMappingRow& r : mapping) {
        // EMAIL is marked with no letter and CEPTEL with "Ç", which is no column letter; neither
        // one stops a row.
        if (r.field == "EMAIL")
            r.transfer = true;  // marked, no letter
        if (r.field == "CEPTEL") {
            r.transfer = true;
            r.column = "Ç";
        }
    }
    const MemberImportResult r = import(fixture("members.xlsx"), 1, false, mapping);
    EXPECT_EQ(r.saved, 10);
    // Each of the ten data rows gets one line per unusable field, and all ten rows are still
    // saved.
    EXPECT_EQ(r.errors.filter("EMAIL alanı için Excel sütunu seçilmemiş").size(), 10);
    EXPECT_EQ(r.errors.filter("'Ç' geçerli bir Excel sütunu değil").size(), 10);
    // The first line belongs to row 2, the first data row, and has an empty column part.
    EXPECT_EQ(r.errors.first(), "2.Satir :  EMAIL alanı için Excel sütunu seçilmemiş");
}

TEST(MemberImportValues, CellsAreReadAsTheTurkishSettingsRead)
{
    // One definition per kind of conversion; the text field's last value, 11, is the length the
    // 12-character case goes past.
    const FieldDef date{"DOGUMTARIHI", 0, QMetaType::QDate, 0};
    const FieldDef number{"KARARSAYISI", 0, QMetaType::Double, 0};
    const FieldDef whole{"OGRDURUMKODU", 0, QMetaType::Int, 0};
    const FieldDef text{"TCKIMLIKNO", 0, QMetaType::QString, 11};
    // Dates take day.month.year with or without leading zeros, drop a time part and also accept
    // ISO form, and 31 February is refused. Numbers take a lone dot as the decimal point, and dot
    // thousands with a comma decimal, so 1.234,5 gives 1234.5. An empty date or blank text gives
    // null with no error.
    const struct {
        FieldDef field;
        const char* cell;
        QVariant value;
        const char* error;
    } cases[] = {
        {date, "15.03.1980", QDate(1980, 3, 15), ""},
        {date, "5.3.1980", QDate(1980, 3, 5), ""},
        {date, "05.01.2024 10:30:00", QDate(2024, 1, 5), ""},
        {date, "1980-03-15", QDate(1980, 3, 15), ""},
        {date, "31.02.1985", {}, "'31.02.1985' geçerli bir tarih değil"},
        {date, "yarın", {}, "'yarın' geçerli bir tarih değil"},
        {date, "", {}, ""},
        {number, "12.5", 12.5, ""},
        {number, "1.234,5", 1234.5, ""},
        {number, "12,5", 12.5, ""},
        {number, "on iki", {}, "'on iki' geçerli bir sayı değil"},
        {whole, "3", 3, ""},
        {whole, "3.5", {}, "'3.5' geçerli bir tam sayı değil"},
        {text, "01234567890", "01234567890", ""},
        {text, "012345678901", {}, "'012345678901' en fazla 11 karakter olabilir"},
        {text, "  ", {}, ""},
    };
    for (const auto& c : cases) {
        // Value and error are both checked, so a case with an error must also give a null value.
        const ConvertedCell got = ConvertCellText(c.field, QString::fromUtf8(c.cell));
        EXPECT_EQ(got.error, QString::fromUtf8(c.error)) << c.cell;
        EXPECT_EQ(got.value, c.value) << c.cell;
    }
}

TEST(MemberImportMapping, SavedMarksAndLettersSurviveAndNewFieldsComeLast)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("ExcelTransfer0.Ini");
    ImportMapping mapping = BuildImportMapping(file, ImportOperationFields(0));
    // Operation 0 has 84 fields; the first row shows the default: unmarked, with no letter.
    ASSERT_EQ(mapping.size(), 84u);
    EXPECT_EQ(mapping[0], (ImportMappingRow{false, "UYENO", "Üye No", ""}));
    EXPECT_EQ(mapping[7].description, "Sosyal Güvenlik Kodu (1-EM,2-SSK)");
    // Rows are saved as sections from RecNo1, one-based, so mapping[10] is RecNo11.
    mapping[10].transfer = true;
    mapping[10].column = "B";
    mapping[11].column = "CZ";
    ASSERT_TRUE(SaveImportMapping(file, mapping));

    IniFile ini;
    ASSERT_TRUE(ini.load(file));
    EXPECT_EQ(ini.sections().size(), 84);
    EXPECT_EQ(ini.value("RecNo11", "ALANADI"), "ADI");
    // A marked row is written as AKTAR=-1 and an unmarked one as 0.
    EXPECT_EQ(ini.value("RecNo11", "AKTAR"), "-1");
    EXPECT_EQ(ini.value("RecNo11", "EXCELALANI"), "B");
    EXPECT_EQ(ini.value("RecNo12", "AKTAR"), "0");

    // Reading the file back gives the same mapping, including the letter CZ on the unmarked row.
    EXPECT_EQ(BuildImportMapping(file, ImportOperationFields(0)), mapping);

    // marks written by hand or an older version: any non-zero number or True
    ini.setValue("RecNo1", "AKTAR", "True");
    ini.setValue("RecNo2", "AKTAR", "1");
    ini.setValue("RecNo3", "AKTAR", "evet");
    ini.setValue("RecNo99", "ALANADI", "ESKIALAN");
    ASSERT_TRUE(ini.save(file));
    // With only two fields given, the file's rows still come first in saved order, and RecNo99's
    // ESKIALAN lands after the 84 rows, at index 84. YENIALAN, unknown to the file, goes last, and
    // ADI takes the new description but keeps its saved letter B.
    const ImportMapping again = BuildImportMapping(file, QStringList{"ADI|Yeni açıklama", "YENIALAN|Yeni"});
    EXPECT_TRUE(again[0].transfer);
    EXPECT_TRUE(again[1].transfer);
    // "evet" is neither a number nor True, so the row stays unmarked.
    EXPECT_FALSE(again[2].transfer);
    EXPECT_EQ(again[10].description, "Yeni açıklama");
    EXPECT_EQ(again[10].column, "B");
    EXPECT_EQ(again[84].field, "ESKIALAN");
    EXPECT_EQ(again.back().field, "YENIALAN");
}

TEST(MemberImportCommand, ImportsChecksAndRefusesFromTheCommandLine)
{
    AdminSession s;
    const QString folder = s.folder.path();
    // The runs below without --mapping find the fixture mapping saved here.
    ASSERT_TRUE(SaveImportMapping(ImportMappingPath(0), fixtureMapping()));
    // Every run names this session's program folder and its password.
    auto run = [&](const QStringList& extra) {
        return runAdmin(QStringList{"import-members"} + extra
                        + QStringList{"--program-folder", folder, "--password", "geheim"});
    };
    auto count = [&] { return s.scalar("SELECT COUNT(*) FROM UYE").toInt(); };

    AdminResult r = run({fixture("members.ods"), "--dry-run"});
    // The status is 1 when rows gave error lines or the import stopped, 0 when clean, and 2 when
    // it couldn't start. Error lines go to standard output.
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, "7.Satir : F '31.02.1985' geçerli bir tarih değil\n");
    EXPECT_EQ(count(), 0);

    r = run({fixture("members.ods")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.startsWith("7.Satir : F")) << r.out.toStdString();
    // Progress and the saved count go to the error stream.
    EXPECT_TRUE(r.err.contains("Satır 11 / 11")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Kaydedilen üye: 10")) << r.err.toStdString();
    EXPECT_EQ(count(), 10);

    QTemporaryDir dir;
    const QString mapping = dir.filePath("eslestirme.ini");
    ImportMapping names = BuildImportMapping(QString(), ImportOperationFields(0));
    for (ImportMappingRow& row : names) {
        // Only ADI and SOYADI are marked, from columns B and C, so the bad date in F no longer
        // gives an error.
        row.transfer = row.field == "ADI" || row.field == "SOYADI";
        row.column = row.field == "ADI" ? "B" : row.field == "SOYADI" ? "C" : "";
    }
    ASSERT_TRUE(SaveImportMapping(mapping, names));
    r = run({fixture("members.xls"), "--mapping", mapping});
    EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(r.out, "");
    // Ten more members from the .xls copy: 10 + 10 = 20.
    EXPECT_EQ(count(), 20);

    r = run({fixture("members.xlsx"), "--sheet", "2", "--mapping", mapping});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("Aktarım 4. satırda durdu: Üyenin adını girmediniz.")) << r.err.toStdString();
    // Rows 2 and 3 of sheet 2 are saved before the stop: 20 + 2 = 22.
    EXPECT_EQ(count(), 22);

    r = run({fixture("members.xlsx"), "--sheet", "5", "--mapping", mapping});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("5. çalışma sayfası yok")) << r.err.toStdString();
    r = run({dir.filePath("yok.xlsx")});
    EXPECT_EQ(r.status, 2);
    // Without a heading, row 1 is read as data; it has a name, so only row 4's refusal is
    // reported.
    r = run({fixture("members.xlsx"), "--no-header", "--sheet", "2", "--mapping", mapping, "--dry-run"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "4.Satir :  Üyenin adını girmediniz.\n") << "the heading row reads as a member";
    EXPECT_EQ(count(), 22);
}
