/*
 * Writes minimal .xlsx packages by hand. The XML of each part is streamed through a PartWriter,
 * which raw-deflates it while keeping the CRC-32 and the unpacked size. writeZip then lays the
 * finished parts out as a ZIP archive: one local header with its data per part, then a central
 * directory and an end record. WriteMemberSheet puts every text in a shared-strings part, and the
 * sheet's cells refer to it by index, so the order of the string writes fixes those indices.
 * WriteDeductionSheet uses inline strings instead. Only compressed bytes build up in memory; each
 * row's XML is dropped once it has been fed in.
 */
#include "member_sheet_writer.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <zlib.h>

#include <stdexcept>

namespace tervona::bench {

namespace {

// The order sets the shared-string indices: the names are 8..13 and the provinces 14..19.
const char* const kNames[] = {"AYŞE", "MEHMET", "ÇAĞRI", "İSMAİL", "GÜLŞEN", "ÖMER"};
const char* const kProvinces[] = {"ANKARA", "İSTANBUL", "İZMİR", "BURSA", "KONYA", "VAN"};

// name is the path inside the archive, packed holds the raw deflate output, and crc and size
// describe the bytes before compression, which is what the ZIP headers record.
struct Part {
    QByteArray name;
    QByteArray packed;
    quint32 crc = 0;
    quint32 size = 0;
};

// Deflates what it is given piece by piece.
class PartWriter {
public:
    explicit PartWriter(const char* name)
    {
        part_.name = name;
        part_.crc = quint32(crc32(0, Z_NULL, 0));
        // Negative window bits make zlib write raw deflate with no zlib header or trailer, which
        // is the form that ZIP method 8 stores.
        deflateInit2(&z_, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    }
    void write(const QByteArray& bytes) { feed(bytes, Z_NO_FLUSH); }
    // Call this once, after the last write. deflateEnd frees the stream, so the writer accepts no
    // more writes afterwards.
    Part finish()
    {
        feed({}, Z_FINISH);
        deflateEnd(&z_);
        return part_;
    }

private:
    // The CRC and the size count input bytes before compression. deflate is called again while it
    // fills the whole 64 KiB buffer, because a full buffer may mean more output is waiting; a
    // buffer left partly empty ends the loop.
    void feed(const QByteArray& bytes, int flush)
    {
        part_.crc = quint32(crc32(part_.crc, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
        part_.size += quint32(bytes.size());
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        z_.avail_in = uInt(bytes.size());
        char out[65536];
        do {
            z_.next_out = reinterpret_cast<Bytef*>(out);
            z_.avail_out = sizeof out;
            deflate(&z_, flush);
            part_.packed.append(out, int(sizeof out - z_.avail_out));
        } while (z_.avail_out == 0);
    }
    z_stream z_{};
    Part part_;
};

// For small fixed parts that are ready in a single buffer.
Part whole(const char* name, const QByteArray& bytes)
{
    PartWriter w(name);
    w.write(bytes);
    return w.finish();
}

// Every ZIP header field is little-endian.
void u16(QByteArray& b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}

void u32(QByteArray& b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}

// Works in one pass. Each part's local header and data are written at once, its central-directory
// entry is collected in memory, and the directory and end record follow the last part. Sizes and
// offsets are 32-bit, and the part count is 16-bit.
void writeZip(const QString& path, const QList<Part>& parts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the workbook");
    QByteArray directory;
    quint32 offset = 0;
    for (const Part& p : parts) {
        // The start is captured before the local header is written, because the directory entry is
        // built after offset has moved past this part. A first part named xl/workbook.xml has a
        // 45-byte local header (30 + 15), so the second part starts at 45 plus its packed size.
        const quint32 start = offset;
        // The first pass, with a null pointer, builds the local header into a temporary and writes
        // it. The second pass appends the central entry to directory. Both passes share the common
        // fields.
        for (QByteArray* b : {static_cast<QByteArray*>(nullptr), &directory}) {
            QByteArray local;
            QByteArray& out = b ? *b : local;
            u32(out, b ? 0x02014b50 : 0x04034b50);
            // Only the central entry has the leading "version made by" field; both then give
            // version needed 20, no flags, method 8 and a zero time and date.
            if (b)
                u16(out, 20);
            u16(out, 20);
            u16(out, 0);
            u16(out, 8);
            u16(out, 0);
            u16(out, 0);
            u32(out, p.crc);
            u32(out, quint32(p.packed.size()));
            u32(out, p.size);
            u16(out, quint16(p.name.size()));
            u16(out, 0);
            // Comment length, disk, internal and external attributes, then the offset of this
            // part's local header.
            if (b) {
                u16(out, 0);
                u16(out, 0);
                u16(out, 0);
                u32(out, 0);
                u32(out, start);
            }
            out.append(p.name);
            if (!b) {
                file.write(local);
                file.write(p.packed);
                offset += quint32(local.size() + p.packed.size());
            }
        }
    }
    // The end record gives the entry count twice (this disk and total), the directory size, and
    // the directory's offset, which is the byte count of all local entries.
    QByteArray end;
    u32(end, 0x06054b50);
    u16(end, 0);
    u16(end, 0);
    u16(end, quint16(parts.size()));
    u16(end, quint16(parts.size()));
    u32(end, quint32(directory.size()));
    u32(end, offset);
    u16(end, 0);
    file.write(directory);
    file.write(end);
}

// For example, cell("B", 3, "<v>9</v>", " t=\"s\"") gives <c r="B3" t="s"><v>9</v></c>.
QByteArray cell(const char* ref, int row, const QByteArray& inner, const char* attributes = "")
{
    return "<c r=\"" + QByteArray(ref) + QByteArray::number(row) + "\"" + attributes + ">" + inner + "</c>";
}

} // namespace

void WriteMemberSheet(const QString& path, int members)
{
    // shared strings: the fixed texts first, then each member's identity number
    QList<QByteArray> fixed = {"TC Kimlik No", "Adı", "Soyadı", "İl", "Doğum Tarihi", "Cinsiyet", "ERKEK", "KADIN"};
    for (const char* n : kNames)
        fixed << n;
    for (const char* p : kProvinces)
        fixed << p;
    // Indices 0..7 are the six headings plus ERKEK and KADIN, 8..19 the names and provinces,
    // 20..1016 the 997 surnames, and identities start at 1017. Adding a fixed text shifts every
    // later index.
    const int nameBase = 8, provinceBase = 14, surnameBase = 20, identityBase = 20 + 997;
    PartWriter strings("xl/sharedStrings.xml");
    strings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                  "spreadsheetml/2006/main\">");
    for (const QByteArray& f : fixed)
        strings.write("<si><t>" + f + "</t></si>");
    // The 997 surnames match the SOYAD values of MOD(:I, 997) that SeedMembers generates.
    for (int s = 0; s < 997; ++s)
        strings.write("<si><t>SOYAD" + QByteArray::number(s) + "</t></si>");
    // Member m gets identity 80000000000+m, so member 5 is 80000000005 at shared index 1022.
    for (int m = 0; m < members; ++m)
        strings.write("<si><t>" + QByteArray::number(80000000000LL + m) + "</t></si>");
    strings.write("</sst>");

    PartWriter sheet("xl/worksheets/sheet1.xml");
    sheet.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                "spreadsheetml/2006/main\"><sheetData><row r=\"1\">");
    const char* refs[] = {"A", "B", "C", "D", "E", "F"};
    for (int c = 0; c < 6; ++c)
        sheet.write(cell(refs[c], 1, "<v>" + QByteArray::number(c) + "</v>", " t=\"s\""));
    sheet.write("</row>");
    for (int m = 0; m < members; ++m) {
        // Row 1 is the heading row, so member m goes in row m+2.
        const int row = m + 2;
        QByteArray line = "<row r=\"" + QByteArray::number(row) + "\">";
        line += cell("A", row, "<v>" + QByteArray::number(identityBase + m) + "</v>", " t=\"s\"");
        line += cell("B", row, "<v>" + QByteArray::number(nameBase + m % 6) + "</v>", " t=\"s\"");
        line += cell("C", row, "<v>" + QByteArray::number(surnameBase + m % 997) + "</v>", " t=\"s\"");
        line += cell("D", row, "<v>" + QByteArray::number(provinceBase + m % 6) + "</v>", " t=\"s\"");
        // This is a plain number with style 1, which styles.xml maps to built-in format 14, so it
        // shows as a date.
        line += cell("E", row, "<v>" + QByteArray::number(25000 + m % 9000) + "</v>", " s=\"1\"");
        // Index 6 is ERKEK and 7 is KADIN, so even members get ERKEK.
        line += cell("F", row, "<v>" + QByteArray::number(6 + m % 2) + "</v>", " t=\"s\"");
        sheet.write(line + "</row>");
    }
    sheet.write("</sheetData></worksheet>");

    // The parts are stored in this order. The strings and sheet writers are finished here, while
    // the list is being built.
    writeZip(path, {
        whole("xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                 "<sheets><sheet name=\"Uyeler\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"),
        whole("xl/_rels/workbook.xml.rels",
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
              "Id=\"rId1\" Target=\"worksheets/sheet1.xml\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
              "2006/relationships/worksheet\"/></Relationships>"),
        whole("xl/styles.xml", "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                               "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>"),
        strings.finish(),
        sheet.finish(),
    });
}

// Turkish thousands and decimal marks, two decimals: "1.250,50".
static QByteArray typedAmount(double amount)
{
    // Rounds to cents by adding half a cent and truncating. For 1250.5: cents 125050, whole "1250"
    // becomes "1.250", fraction "50", result "1.250,50".
    const qint64 cents = qint64(amount * 100 + 0.5);
    QByteArray whole = QByteArray::number(cents / 100);
    // Marks go in from the right: "1234567" gets a dot at 4, then at 1, giving "1.234.567".
    for (int at = int(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(at, '.');
    // A remainder of 5 is padded to "05".
    const QByteArray fraction = QByteArray::number(cents % 100).rightJustified(2, '0');
    return whole + ',' + fraction;
}

// amounts is read at each index of identities, so it must be at least as long.
void WriteDeductionSheet(const QString& path, const std::vector<QByteArray>& identities,
                         const std::vector<double>& amounts)
{
    PartWriter sheet("xl/worksheets/sheet1.xml");
    sheet.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                "spreadsheetml/2006/main\"><sheetData><row r=\"1\">");
    sheet.write(cell("A", 1, "<is><t>TC Kimlik No</t></is>", " t=\"inlineStr\""));
    sheet.write(cell("B", 1, "<is><t>Kesinti</t></is>", " t=\"inlineStr\""));
    sheet.write("</row>");
    for (size_t i = 0; i < identities.size(); ++i) {
        const int row = int(i) + 2;
        QByteArray line = "<row r=\"" + QByteArray::number(row) + "\">";
        line += cell("A", row, "<is><t>" + identities[i] + "</t></is>", " t=\"inlineStr\"");
        // Rows for even i (sheet rows 2, 4, …) hold a number with 15 significant digits. The
        // others hold the typed text.
        if (i % 2 == 0)
            line += cell("B", row, "<v>" + QByteArray::number(amounts[i], 'g', 15) + "</v>");
        else
            line += cell("B", row, "<is><t>" + typedAmount(amounts[i]) + "</t></is>", " t=\"inlineStr\"");
        sheet.write(line + "</row>");
    }
    sheet.write("</sheetData></worksheet>");
    // The cells carry inline strings and no style, so no shared-strings or styles part is written.
    writeZip(path, {
        whole("xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                 "<sheets><sheet name=\"Kesintiler\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"),
        whole("xl/_rels/workbook.xml.rels",
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
              "Id=\"rId1\" Target=\"worksheets/sheet1.xml\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
              "2006/relationships/worksheet\"/></Relationships>"),
        sheet.finish(),
    });
}

} // namespace tervona::bench
