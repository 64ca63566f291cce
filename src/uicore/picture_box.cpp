/*
 * Keeps the original image and rebuilds the shown pixmap from it whenever the picture or the box's
 * size changes.
 */
#include "uicore/picture_box.h"

#include <QPixmap>

namespace tervona {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // Without this, the pixmap's size would keep the box from shrinking.
    setMinimumSize(1, 1);
}

void PictureBox::setPicture(const QImage& image)
{
    image_ = image;
    rescale();
}

void PictureBox::clearPicture()
{
    image_ = QImage();
    clear();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    rescale();
}

void PictureBox::rescale()
{
    if (image_.isNull()) {
        clear();
        return;
    }
    const QSize room = contentsRect().size();
    // Before layout the box may have no room yet; the next resize draws the picture.
    if (room.isEmpty())
        return;
    const QSize own = image_.size();
    // An 800 x 600 picture in a 400 x 400 box becomes 400 x 300, while a 200 x 100 one stays as it
    // is.
    const QSize size = own.width() <= room.width() && own.height() <= room.height() ? own
                                                                                     : own.scaled(room, Qt::KeepAspectRatio);
    // Scaling always starts from the stored image, so repeated resizes lose no quality.
    setPixmap(QPixmap::fromImage(image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

} // namespace tervona
