#pragma once

#include "designer/model/surface_gestures.h"

#include <QWidget>

class QScrollArea;

namespace tervona::designer {

class SurfaceCanvas;

// The design surface window "Rapor": the scrolling canvas, and the keys
// that act on the selected items, seen before the canvas gets them.
class RaporWindow : public QWidget {
    Q_OBJECT
public:
    RaporWindow(DesignSession& session, SurfaceGestures& gestures, QWidget* parent = nullptr);

    SurfaceCanvas* canvas() const { return canvas_; }
    // Lets the window close with the program.
    void allowClosing() { closingAllowed_ = true; }
    // True when the key was one of the surface's.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

signals:
    void inspectorWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DesignSession& session_;
    QScrollArea* scroll_ = nullptr;
    SurfaceCanvas* canvas_ = nullptr;
    bool closingAllowed_ = false;
};

} // namespace tervona::designer
