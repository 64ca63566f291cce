/*
 * Checks that LoadPicture recognises JPEG, icon, GIF and bitmap data, reporting which format it
 * found along with the decoded image. It must give no value for data it cannot read. Inputs come
 * from saving a small solid-colour QImage to memory with Qt's own writers, except the GIF, which
 * is built by hand.
 */
#include "common/picture_loading.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Encodes a 6 × 4 image of one colour in the named Qt format. A failed save is reported by EXPECT,
// but the bytes are still returned, so the loader's checks fail as well.
QByteArray encoded(const char* format)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Qt writes no GIF; a one-pixel GIF89a written out by hand: a two-colour
// table (white, black) and one pixel of colour 0.
QByteArray onePixelGif()
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,  // screen, global table
        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00,                                      // white, black
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,              // image 1 x 1
        0x02, 0x02, 0x44, 0x01, 0x00,                                            // LZW: clear, 0, end
        0x3B};
    // The table is unsigned so it can hold bytes above 0x7F; the cast passes those same bytes on
    // to QByteArray.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

} // namespace

TEST(LoadPicture, EachFormatIsReadByItsOwnReader)
{
    struct Case {
        const char* name;
        QByteArray data;
        PictureFormat format;
        QSize size;
    };
    // The size is checked as well as the format, so each reader must decode the whole header and
    // not just recognise the signature.
    const Case cases[] = {
        {"jpeg", encoded("JPEG"), PictureFormat::Jpeg, {6, 4}},
        {"ico", encoded("ICO"), PictureFormat::Icon, {6, 4}},
        {"gif", onePixelGif(), PictureFormat::Gif, {1, 1}},
        {"bmp", encoded("BMP"), PictureFormat::Bitmap, {6, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Picture> picture = LoadPicture(c.data);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->format, c.format);
        EXPECT_EQ(picture->image.size(), c.size);
    }
    // BMP is lossless, so one pixel must keep the exact fill colour; JPEG could not be checked
    // this way.
    const std::optional<Picture> bmp = LoadPicture(encoded("BMP"));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->image.pixelColor(2, 2), QColor(200, 30, 30));
}

TEST(LoadPicture, UnreadableDataGivesNoPicture)
{
    QByteArray truncatedJpeg = encoded("JPEG");
    truncatedJpeg.truncate(20);
    // Empty data, plain text, zeros, a JPEG cut to 20 bytes, and a bitmap signature followed by
    // junk must each give no value.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("Bu bir resim değil, yalnızca metin."),
        QByteArray(300, '\0'),
        truncatedJpeg,
        QByteArray("BM") + QByteArray(10, '\x7f'),
    };
    for (const QByteArray& data : cases) {
        SCOPED_TRACE(data.left(8).toHex().toStdString());
        EXPECT_FALSE(LoadPicture(data).has_value());
    }
}
