/*
 * Reads a ZIP archive: the constructor opens the file and loads the central directory into
 * entries_, then read streams one stored or deflated entry to a sink in pieces of at most 64 KiB.
 * Sizes, offsets and counts from the directory are checked against the file before they are used.
 * unpackedSoFar_ adds up the output of every read on the archive against kMaxUnpackedBytes. Each
 * entry read to its end is checked against its declared size and CRC-32; zip64 archives are
 * refused.
 */
#include "output/spreadsheet/zip_archive.h"

#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"

#include <QtEndian>
#include <zlib.h>

#include <algorithm>

namespace tervona {

namespace {

// The ZIP end-of-central-directory, central-directory and local-header signatures; the sizes are
// the fixed parts of those records.
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr int kEndSize = 22;
constexpr int kCentralSize = 46;
constexpr int kLocalSize = 30;
constexpr int kMaxEntries = 65535;
constexpr qint64 kPiece = 64 * 1024;

[[noreturn]] void damaged(const char* what)
{
    throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged) + QString::fromUtf8(what));
}

quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }

} // namespace

ZipArchive::ZipArchive(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kFileMissing) + path);
    readDirectory();
}

// An archive is recognised only by a local header at its very first byte.
bool ZipArchive::looksLikeZip(const QByteArray& head)
{
    return head.size() >= 4 && u32(head.constData()) == kLocalSignature;
}

void ZipArchive::readDirectory()
{
    const qint64 size = file_.size();
    if (size < kEndSize)
        damaged("zip dizini yok.");
    // The end record is 22 bytes plus a comment of at most 65535 bytes, so it lies within that
    // tail. The search runs backwards from the last possible start; a 10,000-byte file is read
    // whole.
    const qint64 tailSize = std::min<qint64>(size, kEndSize + 0xFFFF);
    file_.seek(size - tailSize);
    const QByteArray tail = file_.read(tailSize);
    if (tail.size() != tailSize)
        damaged("dosya okunamadı.");
    qint64 end = -1;
    for (qint64 i = tail.size() - kEndSize; i >= 0; --i) {
        if (u32(tail.constData() + i) == kEndSignature) {
            end = i;
            break;
        }
    }
    if (end < 0)
        damaged("zip dizini yok.");
    const char* e = tail.constData() + end;
    // Offsets 10, 12 and 16 of the end record hold the entry count, the directory size and the
    // directory offset.
    const quint32 count = u16(e + 10);
    const quint32 directorySize = u32(e + 12);
    const quint32 directoryOffset = u32(e + 16);
    // These all-ones values mean that the real figures are in zip64 records.
    if (count == 0xFFFF || directoryOffset == 0xFFFFFFFF)
        damaged("zip64 arşivleri desteklenmiyor.");
    // The sum is taken in qint64, so a huge offset cannot wrap past the check.
    if (count > kMaxEntries || qint64(directoryOffset) + directorySize > size)
        damaged("zip dizini dosyanın dışını gösteriyor.");
    file_.seek(directoryOffset);
    const QByteArray directory = file_.read(directorySize);
    if (directory.size() != qint64(directorySize))
        damaged("zip dizini okunamadı.");
    qint64 at = 0;
    entries_.reserve(count);
    for (quint32 n = 0; n < count; ++n) {
        // Each fixed record and its name are checked to fit before they are read. The extra and
        // comment lengths only move at forward, and the next record's check catches any overrun.
        if (at + kCentralSize > directory.size())
            damaged("zip dizini eksik.");
        const char* c = directory.constData() + at;
        if (u32(c) != kCentralSignature)
            damaged("zip dizini bozuk.");
        Entry entry;
        entry.flags = u16(c + 8);
        entry.method = u16(c + 10);
        entry.crc = u32(c + 16);
        entry.packedSize = u32(c + 20);
        entry.size = u32(c + 24);
        const int nameLength = u16(c + 28);
        const int extraLength = u16(c + 30);
        const int commentLength = u16(c + 32);
        entry.localOffset = u32(c + 42);
        if (at + kCentralSize + nameLength > directory.size())
            damaged("zip dizini eksik.");
        entry.name = QString::fromUtf8(c + kCentralSize, nameLength);
        at += kCentralSize + nameLength + extraLength + commentLength;
        entries_.push_back(std::move(entry));
    }
}

// A linear search; with duplicate names, the first entry wins.
const ZipArchive::Entry* ZipArchive::find(const QString& name) const
{
    for (const Entry& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

bool ZipArchive::contains(const QString& name) const
{
    return find(name) != nullptr;
}

void ZipArchive::read(const QString& name, const std::function<bool(const char*, qsizetype)>& sink)
{
    const Entry* entry = find(name);
    if (!entry)
        damaged(qPrintable(name + QStringLiteral(" bölümü yok.")));
    // Bit 0 of the general-purpose flags marks an encrypted entry.
    if (entry->flags & 0x1)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kEncrypted));
    // Only method 0 (stored) and method 8 (deflate) are read.
    if (entry->method != 0 && entry->method != 8)
        damaged("bilinmeyen sıkıştırma yöntemi.");
    // The declared size is checked up front. deliver still counts the real output, because the
    // declared size may be wrong.
    if (entry->size > quint64(kMaxUnpackedBytes) || unpackedSoFar_ + qint64(entry->size) > kMaxUnpackedBytes)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooLarge));

    char local[kLocalSize];
    if (!file_.seek(qint64(entry->localOffset)) || file_.read(local, kLocalSize) != kLocalSize
        || u32(local) != kLocalSignature)
        damaged("zip bölümü bulunamadı.");
    // The data starts after the local header and its own name and extra lengths, which may differ
    // from those in the central directory.
    const qint64 dataStart = qint64(entry->localOffset) + kLocalSize + u16(local + 26) + u16(local + 28);
    if (dataStart + qint64(entry->packedSize) > file_.size())
        damaged("zip bölümü dosyanın dışına taşıyor.");
    file_.seek(dataStart);

    quint64 remaining = entry->packedSize;
    quint64 produced = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    QByteArray in;
    QByteArray out(int(kPiece), Qt::Uninitialized);
    // Each piece is counted and checksummed before the sink sees it, so output past the declared
    // size or past the budget throws before it is delivered.
    auto deliver = [&](const char* data, qsizetype length) {
        produced += quint64(length);
        unpackedSoFar_ += length;
        if (produced > entry->size)
            damaged("bölüm bildirilenden büyük.");
        if (unpackedSoFar_ > kMaxUnpackedBytes)
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooLarge));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(length));
        return sink(data, length);
    };

    if (entry->method == 0) {
        while (remaining > 0) {
            in = file_.read(qint64(std::min<quint64>(remaining, kPiece)));
            if (in.isEmpty())
                damaged("zip bölümü eksik.");
            remaining -= quint64(in.size());
            if (!deliver(in.constData(), in.size()))
                return;
        }
    } else {
        z_stream z{};
        // Negative window bits select raw deflate with no zlib header, the form ZIP stores.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            damaged("açılamadı.");
        // Frees the inflate state on every way out, throws included.
        struct Guard {
            z_stream* z;
            ~Guard() { inflateEnd(z); }
        } guard{&z};
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (z.avail_in == 0 && remaining > 0) {
                in = file_.read(qint64(std::min<quint64>(remaining, kPiece)));
                if (in.isEmpty())
                    damaged("zip bölümü eksik.");
                remaining -= quint64(in.size());
                z.next_in = reinterpret_cast<Bytef*>(in.data());
                z.avail_in = uInt(in.size());
            }
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR with no input left in zlib and none left in the file means the stream
            // ended early; otherwise it only means no progress this round, and the loop feeds in
            // more input.
            if (status == Z_BUF_ERROR && remaining == 0 && z.avail_in == 0)
                damaged("sıkıştırılmış bölüm eksik.");
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                damaged("sıkıştırılmış bölüm bozuk.");
            const qsizetype got = out.size() - qsizetype(z.avail_out);
            if (got > 0 && !deliver(out.constData(), got))
                return;
        }
    }
    // Reached only when the sink accepted every piece.
    if (produced != entry->size || crc != entry->crc)
        damaged("bölümün denetim toplamı tutmuyor.");
}

// Collects the entry whole, under the same limits and checksum check as read.
QByteArray ZipArchive::readAll(const QString& name)
{
    QByteArray all;
    read(name, [&all](const char* data, qsizetype size) {
        all.append(data, size);
        return true;
    });
    return all;
}

} // namespace tervona
