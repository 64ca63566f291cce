#pragma once

#include <QImage>
#include <QLabel>

namespace tervona {

// A frame that shows a picture scaled to fit, keeping its proportions,
// centred; smaller pictures are shown at their own size. Empty shows
// nothing.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& image);
    void clearPicture();
    const QImage& picture() const { return image_; }
    bool hasPicture() const { return !image_.isNull(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescale();

    QImage image_;
};

} // namespace tervona
