#pragma once

#include <QWidget>

namespace tervona {

// The splash window shown while the program starts: frameless, 500 × 310,
// in the middle of the screen, a picture with the program's name and
// version drawn on it.
class SplashForm : public QWidget {
public:
    explicit SplashForm(QWidget* parent = nullptr);
    // With the drawn picture kept in `pictureFolder` rather than the
    // workstation's cache folder.
    explicit SplashForm(const QString& pictureFolder, QWidget* parent = nullptr);

    // One line of text drawn onto the picture: centred, bold, first in grey
    // two pixels right and down, then in white, both with the opacity.
    struct TextLine {
        QString text;
        int top;       // pixels
        int points;    // size in points, at 96 dots per inch
        int opacity;   // 0–255
    };
    static QList<TextLine> textLines();  // name, name, version text
    // The picture drawn afresh, and what it depends on.
    static QImage drawPicture();
    static QString pictureKey();

    const QImage& picture() const { return picture_; }
    // Whether the window has been drawn on the screen yet.
    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool painted_ = false;
};

} // namespace tervona
