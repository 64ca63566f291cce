/*
 * Keeps drawn pictures as raw pixel files in a cache folder. CachedDrawnPicture first tries
 * readPicture on the file named from the key, and only on a miss calls draw and then writePicture.
 * readPicture accepts a file only when its length, mark, width and height all match the requested
 * size, so any mismatch counts as a miss and the picture is drawn again.
 */
#include "shell/mainwindow/drawn_picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace tervona {

namespace {

// The file: this mark, the width and the height (32 bits each, in the
// machine's order), then the rows of 32-bit pixels as QImage keeps them.
// Reading it costs no more than copying its bytes.
constexpr char kMark[8] = {'T', 'R', 'V', 'P', 'I', 'C', '1', '\n'};
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

QString pictureFile(const QString& folder, const QString& key)
{
    // The key's SHA-1 in hex, cut to 16 characters, gives a fixed-length file name whatever
    // characters the key holds.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("picture-") + QString::fromLatin1(digest) + QStringLiteral(".pic"));
}

QImage readPicture(const QString& path, QSize size)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QImage picture(size, kFormat);
    // The header is 8 mark bytes plus two 4-byte sizes, 16 bytes in all. A 100×50 picture must
    // then be exactly 16 + 400·50 = 20016 bytes long.
    const qint64 header = qint64(sizeof kMark) + 2 * qint64(sizeof(qint32));
    const qint64 rowBytes = qint64(size.width()) * 4;
    // A null image, as from a zero or negative size, or a file of any other length is turned down
    // before a byte is read.
    if (picture.isNull() || in.size() != header + rowBytes * size.height())
        return {};
    char mark[sizeof kMark];
    qint32 width = 0, height = 0;
    if (in.read(mark, sizeof mark) != qint64(sizeof mark) || std::memcmp(mark, kMark, sizeof mark) != 0
        || in.read(reinterpret_cast<char*>(&width), sizeof width) != qint64(sizeof width)
        || in.read(reinterpret_cast<char*>(&height), sizeof height) != qint64(sizeof height)
        || width != size.width() || height != size.height())
        return {};
    // Each row is read straight into the image's scan line, with no conversion, since the file
    // keeps kFormat.
    for (int y = 0; y < size.height(); ++y)
        if (in.read(reinterpret_cast<char*>(picture.scanLine(y)), rowBytes) != rowBytes)
            return {};
    return picture;
}

void writePicture(const QString& path, const QImage& drawn)
{
    // Converted first, so the bytes written are in the format readPicture builds.
    const QImage picture = drawn.convertToFormat(kFormat);
    // When the folder cannot be made, nothing is written; the caller still returns the drawn
    // picture.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    const qint32 width = picture.width();
    const qint32 height = picture.height();
    out.write(kMark, sizeof kMark);
    out.write(reinterpret_cast<const char*>(&width), sizeof width);
    out.write(reinterpret_cast<const char*>(&height), sizeof height);
    for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), qint64(picture.width()) * 4);
    // QSaveFile replaces the target only on commit, so a failed write leaves no half-written file
    // for readPicture to find.
    out.commit();
}

} // namespace

QImage CachedDrawnPicture(const QString& folder, const QString& key, QSize size, const std::function<QImage()>& draw)
{
    const QString path = pictureFile(folder, key);
    QImage kept = readPicture(path, size);
    if (!kept.isNull())
        return kept;
    QImage drawn = draw();
    writePicture(path, drawn);
    return drawn;
}

QString DrawnPictureFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tervona/pictures");
}

} // namespace tervona
