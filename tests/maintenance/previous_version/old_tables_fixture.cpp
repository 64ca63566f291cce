/*
 * Writes an old installation's Paradox tables to disk with pxlib so that the import tests have
 * something to read. WriteOldTable turns column descriptions and rows of QVariants into a
 * non-indexed table file, plus a memo file when any column is a Memo, and packs each field at a
 * fixed running offset in the record. The column and row builders supply the member and branch
 * layouts along with predictable contents for each row number. WriteOldInstallation fills in
 * defaults on the OldInstallation it is given, writes the branch table into the data folder, and
 * writes the member and reference tables into the head-office folder beneath it.
 */
#include "old_tables_fixture.h"

#include "maintenance/previous_version/paradox_table.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iconv.h>
// pxlib declares its functions without C linkage of their own
extern "C" {
#include <paradox.h>
}

namespace tervona::test {

using namespace paradox;

namespace {

// Converts text from UTF-8 to the code page "CP<codePage>" with iconv. If iconv does not know that
// code page, the UTF-8 bytes are returned unchanged.
QByteArray encode(const QString& text, int codePage)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open(name.constData(), "UTF-8");
    if (cd == iconv_t(-1))
        return utf8;
    // A single-byte code page never needs more bytes than the UTF-8 input, so twice the input plus
    // one is room enough.
    QByteArray out(utf8.size() * 2 + 1, '\0');
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char* to = out.data();
    size_t toLeft = size_t(out.size());
    iconv(cd, &in, &inLeft, &to, &toLeft);
    iconv_close(cd);
    // Keeps only the bytes iconv actually wrote.
    out.truncate(int(to - out.data()));
    return out;
}

// Paradox stores a date as its Julian day minus this value; a date whose Julian day is 1721426 is
// stored as 1.
constexpr qint64 kJulianDayOfDayZero = 1721425;

} // namespace

// Looks a column up by exact name. An unknown name records a test failure and returns 0, so the
// caller writes into the first column instead of indexing out of range.
int OldColumnIndex(const std::vector<OldColumn>& columns, const QString& name)
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name)
            return int(i);
    ADD_FAILURE() << "no old column " << name.toStdString();
    return 0;
}

void WriteOldTable(const QString& path, const std::vector<OldColumn>& columns, const std::vector<OldRow>& rows,
                   int codePage, QString memoPath)
{
    PX_boot();
    pxdoc_t* px = PX_new();
    // pxlib keeps and frees the column list and its names
    auto* fields = static_cast<pxfield_t*>(std::malloc(sizeof(pxfield_t) * columns.size()));
    bool memo = false;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Column names are passed to pxlib as Latin-1, one byte per character.
        fields[i].px_fname = strdup(columns[i].name.toLatin1().constData());
        fields[i].px_ftype = char(columns[i].type);
        fields[i].px_flen = columns[i].length;
        fields[i].px_fdc = 0;
        // A memo file is attached only when at least one column is a Memo.
        memo = memo || columns[i].type == Memo;
    }
    // When creation fails, the assertion returns from this function at once, before anything is
    // written.
    ASSERT_EQ(PX_create_file(px, fields, int(columns.size()), QFile::encodeName(path).constData(), pxfFileTypNonIndexDB), 0)
        << path.toStdString();
    // The code page is set in the header after creation, so a reader knows how the text fields
    // were encoded.
    px->px_head->px_doscodepage = codePage;
    if (memo) {
        if (memoPath.isEmpty()) {
            const QFileInfo info(path);
            // With no memo path given, the memo file goes beside the table with the same base name
            // and the extension .MB, e.g. /x/UYE.DB → /x/UYE.MB.
            memoPath = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".MB");
        }
        ASSERT_EQ(PX_set_blob_file(px, QFile::encodeName(memoPath).constData()), 0);
    }
    const int size = PX_get_recordsize(px);
    std::vector<char> record(size_t(size), '\0');
    for (const OldRow& row : rows) {
        // The record is zeroed for each row, so null fields and unused bytes stay zero.
        std::fill(record.begin(), record.end(), '\0');
        int offset = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            const OldColumn& c = columns[i];
            char* at = record.data() + offset;
            // The offset moves by the declared length even for skipped fields, so every field
            // stays at its fixed position in the record.
            offset += c.length;
            // A row shorter than the column list leaves its trailing columns null.
            const QVariant v = i < row.size() ? row[i] : QVariant();
            if (v.isNull())
                continue;
            switch (c.type) {
            case Alpha: {
                QByteArray bytes = encode(v.toString(), codePage);
                // The text is cut to the field length in bytes after encoding. Shorter text is
                // padded with the zeros already in the record.
                bytes.truncate(c.length);
                std::memcpy(at, bytes.constData(), size_t(bytes.size()));
                break;
            }
            case Memo: {
                QByteArray bytes = encode(v.toString(), codePage);
                // The memo text goes into the memo file through pxlib, which fills the field in
                // the record.
                ASSERT_EQ(PX_put_data_blob(px, at, c.length, bytes.data(), int(bytes.size())), 0);
                break;
            }
            case Date:
                PX_put_data_long(px, at, 4, int(v.toDate().toJulianDay() - kJulianDayOfDayZero));
                break;
            case Logical:
                PX_put_data_byte(px, at, 1, v.toBool() ? 1 : 0);
                break;
            case Short:
                PX_put_data_short(px, at, 2, short(v.toInt()));
                break;
            case Long:
            case AutoIncrement:
                PX_put_data_long(px, at, 4, v.toInt());
                break;
            case Number:
            case Currency:
                PX_put_data_double(px, at, 8, v.toDouble());
                break;
            // Graphic and any other unhandled types stay zero bytes.
            default:
                break;
            }
        }
        ASSERT_GE(PX_put_record(px, record.data()), 0);
    }
    PX_close(px);
    PX_delete(px);
}

// The order of these columns matters: OldMember fills a row by position and looks names up in this
// same list.
std::vector<OldColumn> OldMemberColumns()
{
    std::vector<OldColumn> c = {{QStringLiteral("BLKODU"), AutoIncrement, 4}, {QStringLiteral("UYENO"), Number, 8},
                                {QStringLiteral("SUBEKODU"), Number, 8}};
    const auto text = [&c](const char* name, int length) { c.push_back({QLatin1String(name), Alpha, length}); };
    const auto date = [&c](const char* name) { c.push_back({QLatin1String(name), Date, 4}); };
    const auto flag = [&c](const char* name) { c.push_back({QLatin1String(name), Logical, 1}); };
    const auto number = [&c](const char* name) { c.push_back({QLatin1String(name), Number, 8}); };
    text("SUBEUYENO", 10); text("SUBEADI", 20); text("FORMNO", 10); text("TCKIMLIK", 11); text("SGUV", 5);
    text("SGUVKODU", 10); text("SGUVNO", 10); text("ADI", 30); text("SOYADI", 25); text("KURKODU", 10);
    text("KURADI", 75); text("KSICILNO", 15); text("ISYERIADI", 75); text("ISYERIKODU", 10); text("ISYERITIPI", 50);
    text("UNVANKODU", 10); text("UNVANI", 30); text("BRANSI", 30); text("ILCEKODU", 10); text("ILCE", 15);
    text("ILTRFKODU", 3); text("IL", 15); date("GRVBASTAR"); date("UYEOLTAR"); text("SENGRVKODU", 10);
    text("UYEDRMKODU", 10); text("SENALCZKODU", 10); text("ISTEL", 15); text("ALPHA1", 15); number("KARARSAY");
    text("SENGRV", 20); text("ALPHA3", 20); text("UYEDRM", 20); text("UYEDRMSEBEP", 30); text("SENALCZ", 20);
    text("EVADRES", 100); text("EVTEL", 15); text("POSKODU", 15); text("O_ILCE", 15); text("O_IL", 15);
    text("ULKE", 15); text("DYERI", 15); date("DTARIHI"); text("AADI", 15); text("BADI", 15); text("OGRDRM", 10);
    number("OGRDRMKODU"); text("MDNDRM", 5); text("MDNDRMKODU", 10); text("MEZOKUL", 75); text("CESINGRV", 20);
    text("WEB", 50); text("EMAIL", 50); text("FAKS", 15); text("CEPTEL", 15); text("CAGRI", 15); text("ICQ", 20);
    text("NICKNAME", 20); text("CINSIYET", 10); text("CINSIYETKODU", 1); text("KANGRB", 10); text("COCUKSAY", 2);
    // Both memo fields are short in the record, and the OZELNOT text written for each member is
    // longer than its field.
    c.push_back({QStringLiteral("NOT"), Memo, 30});
    c.push_back({QStringLiteral("OZELNOT"), Memo, 20});
    flag("ETIKET_VAR"); text("EMEKSICILNO", 15); text("ISILCEKODU", 5); date("FRMIMZTARIHI"); flag("LOJIK1");
    flag("LOJIK2"); flag("LOJIK3"); number("NUMBER1"); number("NUMBER2"); date("DATE1");
    // RESIM is a Graphic column, which WriteOldTable leaves as zeros.
    c.push_back({QStringLiteral("RESIM"), Graphic, 10});
    number("ToplamBorc"); number("ToplamAlacak");
    return c;
}

std::vector<OldColumn> OldBranchColumns()
{
    return {{QStringLiteral("BLKODU"), AutoIncrement, 4}, {QStringLiteral("SUBEADI"), Alpha, 50},
            {QStringLiteral("SUBEKODU"), Number, 8},       {QStringLiteral("SUBEUZUNADI"), Alpha, 100},
            {QStringLiteral("KURTAR"), Date, 4},           {QStringLiteral("SUBETEL1"), Alpha, 15},
            {QStringLiteral("SUBETEL2"), Alpha, 15},       {QStringLiteral("SUBEFAKS"), Alpha, 15},
            {QStringLiteral("SUBEHESAP1"), Alpha, 100},    {QStringLiteral("SUBEHESAP2"), Alpha, 100},
            {QStringLiteral("SUBEHESAP3"), Alpha, 100},    {QStringLiteral("SUBEEMAIL"), Alpha, 70},
            {QStringLiteral("SUBEWEB"), Alpha, 100},       {QStringLiteral("ADRES"), Alpha, 200},
            {QStringLiteral("NOT"), Memo, 40},             {QStringLiteral("ALPHA1"), Alpha, 10}};
}

// Every column first gets a value derived from its type and n, then a few are set by name. For
// text, the name is cut to length−3 characters (at least 1), n is appended, and the result is cut
// to the length; e.g. SGUV with length 5 and n=1 gives "SG1".
OldRow OldMember(int n)
{
    const std::vector<OldColumn> columns = OldMemberColumns();
    OldRow row(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const OldColumn& c = columns[i];
        switch (c.type) {
        case Alpha:
            row[i] = (QStringLiteral("%1%2").arg(c.name.left(std::max(1, c.length - 3))).arg(n)).left(c.length);
            break;
        case Date:
            // With n=3 this gives 1963-04-04.
            row[i] = QDate(1960 + n % 40, 1 + n % 12, 1 + n % 28);
            break;
        case Logical:
            row[i] = n % 2 == 1;
            break;
        case Number:
            // Each number is 100·n plus the column's index, e.g. UYENO (index 1) for n=2 is 201.
            row[i] = double(100 * n + int(i));
            break;
        case AutoIncrement:
            row[i] = n;
            break;
        default:
            break;
        }
    }
    const auto set = [&](const char* name, const QVariant& v) { row[size_t(OldColumnIndex(columns, QLatin1String(name)))] = v; };
    set("ADI", QStringLiteral("ŞÜKRÜ%1").arg(n));
    set("SOYADI", QStringLiteral("ÇAĞLAYAN-ığüşöç"));
    set("SUBEKODU", double(n % 2 + 1));
    set("OGRDRMKODU", 2.0);
    set("CINSIYETKODU", QStringLiteral("1"));
    set("ILTRFKODU", QStringLiteral("06"));
    set("COCUKSAY", QStringLiteral("2"));
    set("NOT", QStringLiteral("Kısa not %1").arg(n));
    set("OZELNOT", QStringLiteral("Özel not: işyeri değişikliği %1, ").arg(n).repeated(4).left(200));
    return row;
}

// Fills fields by position in the order of OldBranchColumns. BLKODU, SUBETEL2, SUBEHESAP2,
// SUBEHESAP3 and SUBEWEB stay null. The founding date is in March of 1990, on the day numbered by
// the code.
OldRow OldBranch(int code, const QString& name, const QString& shortCode)
{
    const std::vector<OldColumn> columns = OldBranchColumns();
    OldRow row(columns.size());
    row[1] = name;
    row[2] = double(code);
    row[3] = name + QStringLiteral(" Şubesi");
    row[4] = QDate(1990, 3, code);
    row[5] = QStringLiteral("0312 111 11 1%1").arg(code);
    row[7] = QStringLiteral("0312 222 22 2%1").arg(code);
    row[8] = QStringLiteral("TR12 0001 %1").arg(code);
    row[11] = QStringLiteral("sube%1@ornek.org").arg(code);
    row[13] = QStringLiteral("Atatürk Bulvarı No: %1 Çankaya").arg(code);
    row[14] = QStringLiteral("Açıklama: şube %1").arg(code);
    row[15] = shortCode;
    return row;
}

void WriteOldInstallation(OldInstallation& o)
{
    QDir().mkpath(o.dataFolder);
    // The head-office folder defaults to the head-office code itself.
    if (o.headOfficeFolder.isEmpty())
        o.headOfficeFolder = o.headOfficeCode;
    const QString office = QDir(o.dataFolder).filePath(o.headOfficeFolder);
    QDir().mkpath(office);
    // Members and branches get defaults only when empty, so a test can provide its own rows.
    if (o.members.empty())
        o.members = {OldMember(1), OldMember(2), OldMember(3)};
    if (o.branches.empty())
        o.branches = {OldBranch(1, QStringLiteral("GENEL MERKEZ"), QStringLiteral("M")),
                      OldBranch(2, QStringLiteral("İZMİR"), QStringLiteral("İZ"))};
    // The branch table sits directly in the data folder; the other tables go into the head-office
    // folder.
    WriteOldTable(QDir(o.dataFolder).filePath(o.branchFile), OldBranchColumns(), o.branches, o.codePage);
    WriteOldTable(QDir(office).filePath(o.memberFile), OldMemberColumns(), o.members, o.codePage);
    // The second institution leaves ILCEKODU and ACIKLAMA null, and the workplace and
    // workplace-type tables below also contain a row with a null column.
    WriteOldTable(QDir(office).filePath(o.institutionFile),
                  {{QStringLiteral("KURADI"), Alpha, 75}, {QStringLiteral("HIZKOLU"), Alpha, 10},
                   {QStringLiteral("KURKODU"), Alpha, 10}, {QStringLiteral("ILKODU"), Alpha, 10},
                   {QStringLiteral("ILCEKODU"), Alpha, 10}, {QStringLiteral("ACIKLAMA"), Memo, 20}},
                  {{QStringLiteral("MİLLİ EĞİTİM"), QStringLiteral("04"), QStringLiteral("K1"), QStringLiteral("06"),
                    QStringLiteral("0601"), QStringLiteral("Öğretmenler ve öğrenciler")},
                   {QStringLiteral("SAĞLIK"), QStringLiteral("04"), QStringLiteral("K2"), QStringLiteral("35"),
                    QVariant(), QVariant()}},
                  o.codePage);
    WriteOldTable(QDir(office).filePath(o.workplaceFile),
                  {{QStringLiteral("ISYERIADI"), Alpha, 75}, {QStringLiteral("ISYERIKODU"), Alpha, 10}},
                  {{QStringLiteral("ÇANKAYA LİSESİ"), QStringLiteral("I1")}, {QStringLiteral("EGE ÜNİVERSİTESİ"), QVariant()}},
                  o.codePage);
    WriteOldTable(QDir(office).filePath(o.workplaceTypeFile),
                  {{QStringLiteral("ISYERITIPI"), Alpha, 50}, {QStringLiteral("ACIKLAMA"), Alpha, 100}},
                  {{QStringLiteral("OKUL"), QStringLiteral("Eğitim kurumları")}, {QStringLiteral("HASTANE"), QVariant()}},
                  o.codePage);
    WriteOldTable(QDir(office).filePath(o.titleFile),
                  {{QStringLiteral("UNVANI"), Alpha, 30}, {QStringLiteral("UNVANKODU"), Alpha, 10}},
                  {{QStringLiteral("ÖĞRETMEN"), QStringLiteral("U1")}, {QStringLiteral("HEMŞİRE"), QStringLiteral("U2")}},
                  o.codePage);
}

} // namespace tervona::test
