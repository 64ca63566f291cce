#pragma once

#include "data/fb/fb_row.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
}

// The stored files of members: each one zlib stream in a blob of DOSYA,
// written and read piece by piece so that a large file is never held in
// memory whole, let alone twice.

// A stored name counts as a picture when it ends in ".jpg", ".bmp" or ".gif".
bool IsPictureName(const QString& name);

// The part of a stored name that may go into a path: its last component
// (after "/" or "\"), never "." or ".."; "dosya" when nothing is left.
// Names written by other programs or imports may hold folders.
QString SafeFileName(const QString& storedName);

// A bitmap turned into a JPEG named by the time ("yyyyMMddhhmmss.jpg")
// in folder; empty when the bitmap cannot be read or the JPEG not written.
QString ConvertBitmapToJpeg(const QString& bitmapPath, const QString& folder, const QDateTime& now);

// Compresses the file into a new blob of the transaction. Throws
// DocumentFileError when the file cannot be read.
fb::BlobId CompressFileIntoBlob(fb::Connection& connection, fb::Transaction& transaction, const QString& path);

struct DocumentFileError : std::runtime_error {
    explicit DocumentFileError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Decompresses a stored blob into a new file at path. On any failure (a
// stream that is not zlib or cut short, a file that cannot be written)
// the file is removed and the reason is returned, in Turkish.
std::optional<QString> DecompressBlobToFile(fb::Connection& connection, fb::Transaction& transaction, fb::BlobId id,
                                            const QString& path);

// The stored bytes in memory, for pictures; empty with the reason in
// *error when the stream is broken or holds more than limit bytes.
std::optional<QByteArray> DecompressBlob(fb::Connection& connection, fb::Transaction& transaction, fb::BlobId id,
                                         qint64 limit, QString* error);

// The same for bytes already in memory: what a stored stream holds.
std::optional<QByteArray> DecompressStoredBytes(const QByteArray& stream, qint64 limit, QString* error);

// Pictures larger than this are not previewed.
inline constexpr qint64 kPreviewLimit = 256LL * 1024 * 1024;

} // namespace tervona
