#include "shell/mainwindow/splash_form.h"

#include "shell/mainwindow/drawn_picture_cache.h"
#include "shell/mainwindow/program_texts.h"
#include "shell/mainwindow/window_fonts.h"
#include "common/program_version.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace tervona {

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 310;

QImage background()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kWidth, kHeight);
    sky.setColorAt(0, QColor(0x0d2b57));
    sky.setColorAt(0.6, QColor(0x1e4e8c));
    sky.setColorAt(1, QColor(0x3a78c2));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPointF(kWidth * 0.85, kHeight * 1.1), 120.0 + i * 38, 120.0 + i * 38);
    return image;
}

void drawLine(QPainter& p, const SplashForm::TextLine& line)
{
    QFont f = WindowFont({"Tahoma", "DejaVu Sans"}, line.points * 96 / 72, true);
    // Without the original face a line may come out wider than the
    // picture; it is then made as much smaller as it needs.
    const int wide = QFontMetrics(f).horizontalAdvance(line.text);
    if (wide > kWidth - 8)
        f.setPixelSize(std::max(8, f.pixelSize() * (kWidth - 8) / wide));
    p.setFont(f);
    const QFontMetrics metrics(f);
    const int left = (kWidth - metrics.horizontalAdvance(line.text)) / 2;
    const int baseline = line.top + metrics.ascent();
    p.setOpacity(line.opacity / 255.0);
    p.setPen(QColor(0x7f7f7f));
    p.drawText(left + 2, baseline + 2, line.text);
    p.setPen(Qt::white);
    p.drawText(left, baseline, line.text);
    p.setOpacity(1.0);
}

} // namespace

QList<SplashForm::TextLine> SplashForm::textLines()
{
    return {{kProgramName, 50, 100, 30}, {kProgramName, 110, 36, 170}, {ProgramVersionText(), 260, 12, 140}};
}

QImage SplashForm::drawPicture()
{
    QImage picture = background();
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const TextLine& line : textLines())
        drawLine(p, line);
    return picture;
}

QString SplashForm::pictureKey()
{
    // Whatever changes the drawing: the lines, the face they come out in,
    // and the drawing code (its number goes up when it changes).
    QString key = QStringLiteral("splash 1 Qt ") + QLatin1String(qVersion());
    key += QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral(" Tahoma") : QStringLiteral(" -");
    for (const TextLine& line : textLines())
        key += QStringLiteral("|%1|%2|%3|%4").arg(line.text).arg(line.top).arg(line.points).arg(line.opacity);
    return key;
}

SplashForm::SplashForm(QWidget* parent)
    : SplashForm(DrawnPictureFolder(), parent)
{
}

SplashForm::SplashForm(const QString& pictureFolder, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      // The large letters are the slowest drawing of the whole start: the
      // picture is drawn once and read back at later starts.
      picture_(CachedDrawnPicture(pictureFolder, pictureKey(), QSize(kWidth, kHeight), &SplashForm::drawPicture))
{
    setObjectName(QStringLiteral("SplashF"));
    setFixedSize(kWidth, kHeight);
    // The picture covers the whole window and is opaque: the background
    // under it need not be filled first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    painted_ = true;
}

} // namespace tervona
