#pragma once

#include "designer/model/surface_gestures.h"

#include <QWidget>

namespace tervona::designer {

// The grey backing panel with the rulers and the page: draws the session's
// layout and hands the mouse to the gestures in page coordinates.
class SurfaceCanvas : public QWidget {
    Q_OBJECT
public:
    SurfaceCanvas(DesignSession& session, SurfaceGestures& gestures, QWidget* parent = nullptr);

    // Where a page point lies on this widget.
    static QPoint toCanvas(QPoint pagePos) { return pagePos + kPageOrigin; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitToPage();
    void paintRulers(class QPainter& p);
    void paintBands(class QPainter& p);
    void paintItem(class QPainter& p, int index, QRect rect);
    void updatePointer(QPoint pagePos);

    DesignSession& session_;
    SurfaceGestures& gestures_;
};

} // namespace tervona::designer
