#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tervona {

enum class PictureFormat { Jpeg, Icon, Gif, Bitmap };

struct Picture {
    QImage image;
    PictureFormat format;
};

// Reads a stored picture: JPEG, icon, GIF or bitmap, tried in that order,
// each from the start of the data; the first that reads wins. Only the
// tried format's reader looks at the data, so a bitmap is never read by
// the JPEG reader's guess. Windows metafiles have no reader here and are
// not tried. Empty when no reader can read the data.
std::optional<Picture> LoadPicture(const QByteArray& data);

} // namespace tervona
