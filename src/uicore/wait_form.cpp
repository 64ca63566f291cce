/*
 * Keeps one wait window for the whole program and draws its busy sign. The free functions reach
 * the window through a guarded pointer that turns null once the window is destroyed, so
 * CreateWaitForm builds it again on the next use. ShowWaitForm creates it without an owner if
 * needed, then calls showAndPaint, which centres it and flushes painting before the caller's long
 * work blocks the event loop. While the window is visible, an 80 ms timer advances turn_. Each
 * paint draws twelve spokes whose opacity fades with their distance behind the bright one.
 */
#include "uicore/wait_form.h"

#include "uicore/window_parts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace tervona {

namespace {

QPointer<WaitForm>& theForm()
{
    // A function-local static, built on the first call, so every caller shares the same guarded
    // pointer.
    static QPointer<WaitForm> form;
    return form;
}

} // namespace

WaitForm::WaitForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("IslemF"));
    setFixedSize(360, 130);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(70, 16, 16, 16);
    auto* wait = new QLabel(QStringLiteral("Lütfen Bekleyiniz..."), this);
    wait->setObjectName(QStringLiteral("LabelBekle"));
    QFont f = wait->font();
    f.setBold(true);
    f.setPixelSize(18);
    wait->setFont(f);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("LabelBaslik"));
    caption_->setWordWrap(true);
    layout->addWidget(wait);
    layout->addWidget(caption_);
}

void WaitForm::showAndPaint()
{
    caption_->setText(ProgramWindowCaption());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Without running pending events the window would stay unpainted while the caller blocks; user
    // input events are left queued, so no click is handled mid-operation.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xf4f6fa));
    p.setPen(QPen(QColor(0x1e4e8c), 2));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    // the turning sign: twelve spokes, one of them bright
    const QPointF centre(38, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        // Age 0 is the spoke at turn_. For example, turn_ 3 and i 1 give age 10, so the alpha is
        // 255 - 180 = 75.
        const int age = (i - turn_ + 12) % 12;
        p.save();
        p.translate(centre);
        p.rotate(i * 30.0);
        p.setPen(QPen(QColor(30, 78, 140, 255 - age * 18), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -9), QPointF(0, -18));
        p.restore();
    }
}

void WaitForm::timerEvent(QTimerEvent*)
{
    turn_ = (turn_ + 1) % 12;
    update();
}

void WaitForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (timer_ == 0)
        timer_ = startTimer(80);
}

void WaitForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (timer_ != 0)
        killTimer(timer_);
    timer_ = 0;
}

void CreateWaitForm(QWidget* owner)
{
    if (!theForm())
        theForm() = new WaitForm(owner);
}

void ShowWaitForm()
{
    CreateWaitForm(nullptr);
    theForm()->showAndPaint();
}

void HideWaitForm()
{
    if (theForm())
        theForm()->hide();
}

WaitForm* islemF()
{
    return theForm();
}

} // namespace tervona
