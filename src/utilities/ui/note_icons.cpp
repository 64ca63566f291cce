/*
 * Paints the note windows' icons at run time onto 32×32 transparent pixmaps: a bell (red with
 * sound arcs when ringing, yellow when silent), a pencil and a cross.
 */
#include "utilities/ui/note_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tervona {

namespace {

constexpr int kSize = 32;

QPixmap canvas()
{
    QPixmap p(kSize, kSize);
    p.fill(Qt::transparent);
    return p;
}

} // namespace

QIcon NoteBellIcon(bool ringing)
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath bell;
    bell.moveTo(8, 23);
    bell.cubicTo(10, 20, 9, 8, 16, 7);
    bell.cubicTo(23, 8, 22, 20, 24, 23);
    bell.closeSubpath();
    g.setPen(QPen(QColor(90, 60, 0), 1.5));
    g.setBrush(ringing ? QColor(230, 40, 30) : QColor(240, 180, 30));
    g.drawPath(bell);
    g.drawEllipse(QPointF(16, 25), 2.5, 2.5);
    g.drawEllipse(QPointF(16, 5.5), 1.5, 1.5);
    if (ringing) {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(QColor(230, 40, 30), 1.8));
        // QPainter angles are in sixteenths of a degree. The left arc starts at 100° and the right
        // at -80°, each spanning 160°, so they mirror each other around the bell.
        g.drawArc(QRectF(2, 6, 8, 14), 100 * 16, 160 * 16);
        g.drawArc(QRectF(22, 6, 8, 14), -80 * 16, 160 * 16);
    }
    return QIcon(p);
}

QIcon NoteEditIcon()
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The pencil is drawn upright around the origin. Moving the origin to the centre and rotating
    // by 45° makes it lie diagonally across the icon.
    g.translate(16, 16);
    g.rotate(45);
    g.setPen(QPen(QColor(60, 60, 60), 1.2));
    g.setBrush(QColor(70, 110, 200));
    g.drawRect(QRectF(-3, -12, 6, 18));
    g.setBrush(QColor(240, 210, 160));
    QPolygonF tip;
    tip << QPointF(-3, 6) << QPointF(3, 6) << QPointF(0, 12);
    g.drawPolygon(tip);
    return QIcon(p);
}

QIcon NoteDeleteIcon()
{
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(170, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(9, 9, 23, 23);
    g.drawLine(23, 9, 9, 23);
    return QIcon(p);
}

} // namespace tervona
