#include "common/picture_loading.h"

#include <QBuffer>
#include <QImageReader>

namespace tervona {

namespace {

std::optional<QImage> readAs(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only this format's reader; no guessing from the content.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

std::optional<Picture> LoadPicture(const QByteArray& data)
{
    if (data.isEmpty())
        return std::nullopt;
    static const struct {
        const char* name;
        PictureFormat format;
    } kOrder[] = {
        {"jpeg", PictureFormat::Jpeg},
        // A Windows metafile would come here; there is no reader for it.
        {"ico", PictureFormat::Icon},
        {"gif", PictureFormat::Gif},
        {"bmp", PictureFormat::Bitmap},
    };
    for (const auto& f : kOrder) {
        if (std::optional<QImage> image = readAs(data, f.name))
            return Picture{*image, f.format};
    }
    return std::nullopt;
}

} // namespace tervona
