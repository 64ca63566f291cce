/*
 * A separate top-level window, "Rapor", holds the SurfaceCanvas inside a scroll area and turns key
 * presses into actions on the session's selection. It installs itself as an event filter on the
 * canvas, the scroll area and its viewport, so a key pressed in any of them reaches handleKey
 * first. Keys it takes never get to the scroll area, which would otherwise use the arrow keys to
 * scroll. The window refuses to close until allowClosing has been called.
 */
#include "rapor_window.h"

#include "surface_canvas.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tervona::designer {

RaporWindow::RaporWindow(DesignSession& session, SurfaceGestures& gestures, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(QStringLiteral("TRaporF"));
    setWindowTitle(QStringLiteral("Rapor"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("surfaceScroll"));
    scroll_->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget reparents the canvas to the scroll area, which then owns
    // it.
    canvas_ = new SurfaceCanvas(session, gestures);
    scroll_->setWidget(canvas_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    // Focus can sit on any of these three, so each one is filtered.
    canvas_->installEventFilter(this);
    scroll_->installEventFilter(this);
    scroll_->viewport()->installEventFilter(this);
}

bool RaporWindow::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Delete and F11 act whatever the modifiers; C and V need Ctrl; for the arrows Ctrl matters
    // only together with Shift.
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Delete: session_.deleteSelected(); return true;
    case Qt::Key_F11: emit inspectorWanted(); return true;
    case Qt::Key_C:
        if (!ctrl)
            return false;
        session_.copySelected();
        return true;
    case Qt::Key_V:
        if (!ctrl)
            return false;
        session_.paste();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // With nothing selected the arrow key is passed on, so the scroll area can still scroll.
        if (session_.selectedItems().empty())
            return false;
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        // Ctrl+Shift+Left nudges by (-5, 0), Shift+Down grows by (0, 1), and Ctrl+Right without
        // Shift falls to the plain nudge of (1, 0).
        if (ctrl && shift)
            session_.nudgeSelected(5 * dx, 5 * dy);
        else if (shift)
            session_.growSelected(dx, dy);
        else
            session_.nudgeSelected(dx, dy);
        return true;
    }
    default: return false;
    }
}

bool RaporWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key; unhandled keys and all other events go on to the base
        // filter.
        if (handleKey(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RaporWindow::closeEvent(QCloseEvent* event)
{
    // Until allowClosing is called, the title bar close button does nothing.
    if (closingAllowed_)
        event->accept();
    else
        event->ignore();
}

} // namespace tervona::designer
