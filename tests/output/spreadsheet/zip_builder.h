/*
 * Writes each entry's local header, data and central directory record by hand, so the CRC and
 * unpacked size an archive claims can differ from the bytes stored. storedPart makes an
 * uncompressed entry whose claims match its data. deflatedFill makes a raw-deflate entry of any
 * length without ever holding it unpacked. buildZip lays a list of either kind into one archive.
 * minimalXlsx and minimalOds wrap buildZip to produce the smallest one-sheet workbooks around
 * given XML.
 */
#pragma once

// Builds zip archives for tests, with the sizes an archive claims chosen
// freely, so that lying and oversized archives can be made.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <zlib.h>

namespace tervona::test {

// One archive entry; crc and size are written into the headers exactly as set, whatever data
// holds.
struct ZipPart {
    QString name;
    QByteArray data;          // as stored: raw when !deflated
    bool deflated = false;
    // CRC-32 of the unpacked bytes.
    quint32 crc = 0;
    quint32 size = 0;         // the unpacked size the archive claims
};

inline ZipPart storedPart(const QString& name, const QByteArray& data)
{
    ZipPart p;
    p.name = name;
    p.data = data;
    // CRC and size come from the data itself, so a stored part's claims match its bytes; the
    // fields stay public for a test to overwrite afterwards.
    p.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    p.size = quint32(data.size());
    return p;
}

// head, count bytes of fill, then tail, deflated piece by piece.
inline ZipPart deflatedFill(const QString& name, qint64 count, char fill = '\0', const QByteArray& head = {},
                            const QByteArray& tail = {})
{
    ZipPart p;
    p.name = name;
    p.deflated = true;
    z_stream z{};
    // Negative window bits give raw deflate with no zlib header or trailer, which is the form a
    // zip entry holds; level 9, memory level 8.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // A 1 MiB block of the fill byte is fed repeatedly, so a count of several gigabytes never
    // needs that much memory.
    QByteArray zeros(1 << 20, fill);
    QByteArray out(1 << 16, Qt::Uninitialized);
    // The CRC is built up piece by piece over the unpacked bytes, in the order they are fed.
    uLong crc = crc32(0, Z_NULL, 0);
    QByteArray whole = head;
    qint64 left = count;
    bool tailSent = false;
    while (true) {
        // Pieces are fed in order: head first, then the fill in blocks of at most 1 MiB until left
        // is 0, then the tail once. With count 3 MiB and an empty head, the pieces are the empty
        // head, 1, 1 and 1 MiB, then the tail.
        if (whole.isEmpty() && left > 0) {
            whole = zeros.left(int(std::min<qint64>(left, zeros.size())));
            left -= whole.size();
        } else if (whole.isEmpty() && !tailSent) {
            whole = tail;
            tailSent = true;
        }
        const QByteArray current = whole;
        whole.clear();
        const int piece = int(current.size());
        crc = crc32(crc, reinterpret_cast<const Bytef*>(current.constData()), uInt(piece));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(current.constData()));
        z.avail_in = uInt(piece);
        // Only the piece fed once the fill is used up and the tail has gone gets Z_FINISH; earlier
        // pieces use Z_NO_FLUSH.
        const bool last = left == 0 && tailSent;
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int status;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            status = deflate(&z, flush);
            p.data.append(out.constData(), out.size() - int(z.avail_out));
        } while (z.avail_out == 0);
        // Stops once Z_FINISH has produced the end of the stream. Otherwise the loop goes round
        // again with no new input and the same flush.
        if (last && status == Z_STREAM_END)
            break;
    }
    deflateEnd(&z);
    p.crc = quint32(crc);
    // The claimed size is the true unpacked length cut to 32 bits by the cast, so totals of 4 GiB
    // or more are stored modulo 2^32.
    p.size = quint32(head.size() + count + tail.size());
    return p;
}

inline QByteArray buildZip(const QList<ZipPart>& parts)
{
    // Zip fields are little-endian; these two lambdas append 16- and 32-bit values in that order.
    auto u16 = [](QByteArray& b, quint16 v) {
        char x[2];
        qToLittleEndian(v, x);
        b.append(x, 2);
    };
    auto u32 = [](QByteArray& b, quint32 v) {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    };
    QByteArray zip, directory;
    for (const ZipPart& p : parts) {
        const QByteArray name = p.name.toUtf8();
        // Records where the local header starts before writing it; the central record points back
        // to this offset.
        const quint32 offset = quint32(zip.size());
        // The same fields go into the local header (into zip) and the central record (into
        // directory). The central record adds a version-made-by field up front. After the name and
        // extra lengths it also adds comment length, disk number, internal and external
        // attributes, and the local offset.
        for (QByteArray* b : {&zip, &directory}) {
            const bool central = b == &directory;
            u32(*b, central ? 0x02014b50 : 0x04034b50);
            if (central)
                u16(*b, 20);
            u16(*b, 20);
            u16(*b, 0);
            // Method 8 is deflate and 0 is stored; flags, time and date are written as 0.
            u16(*b, p.deflated ? 8 : 0);
            u16(*b, 0);
            u16(*b, 0);
            u32(*b, p.crc);
            // The compressed size is what is actually stored, while the unpacked size is p.size as
            // claimed.
            u32(*b, quint32(p.data.size()));
            u32(*b, p.size);
            u16(*b, quint16(name.size()));
            u16(*b, 0);
            if (central) {
                u16(*b, 0);
                u16(*b, 0);
                u16(*b, 0);
                u32(*b, 0);
                u32(*b, offset);
            }
            b->append(name);
        }
        // The entry's bytes follow its local header directly, with no data descriptor.
        zip.append(p.data);
    }
    // The end record gives entry counts as 16-bit values and size and offset as 32-bit values,
    // with no zip64 fields and a zero-length comment.
    const quint32 directoryOffset = quint32(zip.size());
    zip.append(directory);
    u32(zip, 0x06054b50);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, quint16(parts.size()));
    u16(zip, quint16(parts.size()));
    u32(zip, quint32(directory.size()));
    u32(zip, directoryOffset);
    u16(zip, 0);
    return zip;
}

// A one-sheet .xlsx around the given sheet XML and shared strings.
inline QByteArray minimalXlsx(const QByteArray& sheetXml, const QByteArray& sharedStrings = {})
{
    // Holds only workbook.xml and sheet1.xml, plus sharedStrings.xml when given; no content types
    // or relationships are included.
    QList<ZipPart> parts = {
        storedPart(QStringLiteral("xl/workbook.xml"),
                   "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheets>"
                   "<sheet name=\"S\" sheetId=\"1\"/></sheets></workbook>"),
        storedPart(QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml),
    };
    if (!sharedStrings.isEmpty())
        parts.append(storedPart(QStringLiteral("xl/sharedStrings.xml"), sharedStrings));
    return buildZip(parts);
}

// A one-sheet .ods around the given table rows.
inline QByteArray minimalOds(const QByteArray& rows)
{
    // mimetype is written first, stored, followed by content.xml holding one table named S around
    // the given rows.
    return buildZip({
        storedPart(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"),
        storedPart(QStringLiteral("content.xml"),
                   "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
                   "<table:table table:name=\"S\">"
                       + rows + "</table:table></office:spreadsheet></office:body></office:document-content>"),
    });
}

} // namespace tervona::test
