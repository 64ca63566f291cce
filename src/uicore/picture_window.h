#pragma once

#include <QDialog>
#include <QImage>

namespace tervona {

// A window with one picture, captioned as the program's windows are,
// centred in the work area; Esc closes it. Scaled: the picture fits the
// window, which is sized to the picture but at least 300 x 300 pixels
// and at most the work area. At its own size: the picture as it is, in a
// window just large enough for it (scrolling when the work area is
// smaller).
class PictureWindow : public QDialog {
    Q_OBJECT
public:
    enum class Fit { Scaled, OwnSize };
    PictureWindow(const QImage& image, Fit fit, QWidget* parent = nullptr);

    Fit fit() const { return fit_; }

private:
    Fit fit_;
};

// The two ways of showing a picture, modal over parent.
void ShowPicture(const QImage& image, QWidget* parent);
void ShowPictureOwnSize(const QImage& image, QWidget* parent);

} // namespace tervona
