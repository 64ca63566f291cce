/*
 * Moves member files between disk and database blobs through zlib, one 64 KiB block at a time.
 * CompressFileIntoBlob reads a file into a ZlibCompressor whose sink writes a BlobWriter, and the
 * three decompress functions push a stored stream into a ZlibDecompressor whose sink writes a file
 * or fills a byte array. A failing sink leaves through an exception (DocumentFileError or
 * TooLarge) thrown inside the decompressor and caught by the caller here, which turns it into a
 * returned reason. The name helpers prepare stored names for use in paths and decide which names
 * count as pictures.
 */
#include "members/document_files.h"

#include "common/zlib_stream.h"
#include "data/fb/fb_blob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <vector>

namespace tervona {

namespace {

// Size of each read from a file or blob; the buffer is allocated once per call, so memory use
// stays at this size however large the file is.
constexpr qsizetype kBlock = 64 * 1024;

// Thrown out of a sink to stop decompressing.
struct TooLarge {};

} // namespace

bool IsPictureName(const QString& name)
{
    for (const char* ext : {".jpg", ".bmp", ".gif"})
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

QString SafeFileName(const QString& storedName)
{
    QString name = storedName;
    // The later of the two separators counts, so "a/b\c.doc" and "a\b/c.doc" both give "c.doc";
    // with neither, both calls give -1 and the name stays whole.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        name = name.mid(slash + 1);
    name.remove(QChar(0));
    // A drive letter ("C:x.doc") is no part of a file name here.
    if (name.size() > 1 && name.at(1) == QLatin1Char(':'))
        name = name.mid(2);
    name = name.trimmed();
    // Checked after trimming, so a name such as "  ..  " also falls back to the fixed name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("dosya");
    return name;
}

QString ConvertBitmapToJpeg(const QString& bitmapPath, const QString& folder, const QDateTime& now)
{
    QImageReader reader(bitmapPath, "bmp");
    // The reader keeps to the BMP format given above rather than choosing one by probing the
    // content.
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    const QString jpeg = QDir(folder).filePath(now.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".jpg"));
    if (!image.save(jpeg, "JPEG"))
        return {};
    return jpeg;
}

fb::BlobId CompressFileIntoBlob(fb::Connection& connection, fb::Transaction& transaction, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocumentFileError(path + QStringLiteral(" dosyası okunamadı: ") + file.errorString());
    fb::BlobWriter blob(connection, transaction);
    ZlibCompressor zlib([&blob](const char* data, qsizetype size) { blob.write(data, size); });
    std::vector<char> buffer(kBlock);
    for (;;) {
        // A negative count is a read error and zero is end of file; only the bytes actually read
        // are passed to the compressor.
        const qint64 got = file.read(buffer.data(), qint64(buffer.size()));
        if (got < 0)
            throw DocumentFileError(path + QStringLiteral(" dosyası okunamadı: ") + file.errorString());
        if (got == 0)
            break;
        zlib.write(buffer.data(), qsizetype(got));
    }
    // The compressor's sink still writes into the blob, so finish must come before blob.finish or
    // the blob would hold a cut-off stream.
    zlib.finish();
    return blob.finish();
}

namespace {

// Feeds the blob through the decompressor; false when it is broken.
bool inflateBlob(fb::Connection& connection, fb::Transaction& transaction, fb::BlobId id, ZlibDecompressor& zlib)
{
    fb::BlobReader blob(connection, transaction, id);
    std::vector<char> buffer(kBlock);
    for (;;) {
        const qsizetype got = blob.read(buffer.data(), qsizetype(buffer.size()));
        if (got == 0)
            break;
        if (!zlib.write(buffer.data(), got))
            return false;
        // Stops at the end of the zlib stream even when the blob holds more bytes after it.
        if (zlib.ended())
            break;
    }
    return zlib.finish();
}

} // namespace

std::optional<QString> DecompressBlobToFile(fb::Connection& connection, fb::Transaction& transaction, fb::BlobId id,
                                            const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return path + QStringLiteral(" dosyası yazılamadı: ") + file.errorString();
    QString writeError;
    // The sink throws on a short write; the exception passes through the decompressor and
    // inflateBlob and is caught below, where it becomes the returned reason.
    ZlibDecompressor zlib([&](const char* data, qsizetype size) {
        if (file.write(data, size) != size)
            throw DocumentFileError(path + QStringLiteral(" dosyası yazılamadı: ") + file.errorString());
    });
    std::optional<QString> error;
    try {
        if (!inflateBlob(connection, transaction, id, zlib))
            error = zlib.error();
        else if (!file.flush())
            error = path + QStringLiteral(" dosyası yazılamadı: ") + file.errorString();
    } catch (const DocumentFileError& e) {
        error = e.text;
    } catch (...) {
        file.close();
        file.remove();
        throw;
    }
    file.close();
    // The file is closed before removal, so a failed stream leaves no half-written file behind.
    if (error)
        file.remove();
    return error;
}

std::optional<QByteArray> DecompressBlob(fb::Connection& connection, fb::Transaction& transaction, fb::BlobId id,
                                         qint64 limit, QString* error)
{
    QByteArray out;
    ZlibDecompressor zlib([&](const char* data, qsizetype size) {
        // The limit is checked before appending, so the array never holds more than limit bytes;
        // e.g. with limit 100 and 80 bytes held, a 30-byte piece throws.
        if (out.size() + size > limit)
            throw TooLarge{};
        out.append(data, size);
    });
    try {
        // A broken stream puts the decompressor's reason into *error; error may be null when the
        // caller wants only the result.
        if (!inflateBlob(connection, transaction, id, zlib)) {
            if (error)
                *error = zlib.error();
            return std::nullopt;
        }
    } catch (const TooLarge&) {
        if (error)
            *error = QStringLiteral("Kayıtlı dosya önizleme için çok büyük.");
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> DecompressStoredBytes(const QByteArray& stream, qint64 limit, QString* error)
{
    QByteArray out;
    ZlibDecompressor zlib([&](const char* data, qsizetype size) {
        if (out.size() + size > limit)
            throw TooLarge{};
        out.append(data, size);
    });
    try {
        // The whole stored stream is fed in one write and then finished; either step failing gives
        // the decompressor's reason.
        if (!zlib.write(stream.constData(), stream.size()) || !zlib.finish()) {
            if (error)
                *error = zlib.error();
            return std::nullopt;
        }
    } catch (const TooLarge&) {
        if (error)
            *error = QStringLiteral("Kayıtlı dosya önizleme için çok büyük.");
        return std::nullopt;
    }
    return out;
}

} // namespace tervona
