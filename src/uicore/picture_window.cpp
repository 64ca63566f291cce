/*
 * Builds the modal picture window in one of two layouts chosen by Fit. It sizes the window from
 * the picture against the work area of the parent's screen and centres it. ShowPicture and
 * ShowPictureOwnSize each make one and hand it to ShowFormModal, which deletes it once closed.
 */
#include "uicore/picture_window.h"

#include "uicore/form_registry.h"
#include "uicore/picture_box.h"
#include "uicore/window_parts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tervona {

namespace {

QRect workArea(QWidget* parent)
{
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 x 768 area is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

PictureWindow::PictureWindow(const QImage& image, Fit fit, QWidget* parent) : QDialog(parent), fit_(fit)
{
    setObjectName(QStringLiteral("ResimGosterF"));
    setWindowTitle(ProgramWindowCaption());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const QRect area = workArea(parent);
    // Room the frame of the window takes.
    const QSize frame(16, 40);
    // On a 1920 x 1080 area, most is 1904 x 1040.
    const QSize most = area.size() - frame;
    QSize size;
    if (fit == Fit::Scaled) {
        auto* box = new PictureBox(this);
        box->setObjectName(QStringLiteral("Resim"));
        box->setPicture(image);
        column->addWidget(box);
        // A 100 x 50 picture gives 300 x 300. One that fits is taken at its own size.
        size = image.size().boundedTo(most).expandedTo(QSize(300, 300));
        // A picture that is too large is scaled down keeping its proportions: 2000 x 1000 against
        // 1904 x 1040 gives 1904 x 952 rather than the distorted 1904 x 1000.
        if (image.width() > most.width() || image.height() > most.height())
            size = image.size().scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(300, 300));
    } else {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Resim"));
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(QPixmap::fromImage(image));
        auto* scroll = new QScrollArea(this);
        scroll->setWidget(label);
        // The label grows to fill the view, which keeps a small picture centred. A picture larger
        // than the view scrolls.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setAlignment(Qt::AlignCenter);
        column->addWidget(scroll);
        // No larger than most and at least 100 x 100.
        size = image.size().boundedTo(most).expandedTo(QSize(100, 100));
    }
    resize(size);
    // Centres the client area on the work area; the frame is not counted.
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void ShowPicture(const QImage& image, QWidget* parent)
{
    // ShowFormModal owns the window and deletes it after it closes.
    ShowFormModal(new PictureWindow(image, PictureWindow::Fit::Scaled, parent));
}

void ShowPictureOwnSize(const QImage& image, QWidget* parent)
{
    ShowFormModal(new PictureWindow(image, PictureWindow::Fit::OwnSize, parent));
}

} // namespace tervona
