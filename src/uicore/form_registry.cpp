/*
 * Keeps dialogs inside the usable part of their screen and shows them modally. ShowFormModal takes
 * ownership of a dialog and registers it as open by object name while it runs. It fits the dialog
 * with FitIntoWorkArea unless maximized or full screen, and deletes it afterwards.
 */
#include "uicore/form_registry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace tervona {

void FitIntoWorkArea(QWidget* window)
{
    QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // Before the window is shown its frame is not known: a title bar and
    // borders are allowed for.
    QMargins frame(4, 30, 4, 4);
    // Once the window is shown, the real frame is measured from the gap between the frame geometry
    // and the client geometry.
    if (window->isVisible() && window->frameGeometry() != window->geometry()) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QSize room = area.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    // Windows never placed by hand and not yet shown are left to the window manager.
    if (window->testAttribute(Qt::WA_Moved) || window->isVisible()) {
        const QRect inside = area.marginsRemoved(frame);
        // std::max keeps the upper bound at or above the lower one when the window is wider than
        // the area. With inside 4..1915, width 800 and x 1500: clamp(1504, 4, 1116) = 1116, so the
        // window moves to x 1112.
        const int left = std::clamp(window->x() + frame.left(), inside.left(),
                                    std::max(inside.left(), inside.right() + 1 - window->width()));
        const int top = std::clamp(window->y() + frame.top(), inside.top(),
                                   std::max(inside.top(), inside.bottom() + 1 - window->height()));
        window->move(left - frame.left(), top - frame.top());
    }
}

int ShowFormModal(QDialog* form)
{
    // Deletes the dialog on every way out, a thrown exception included.
    std::unique_ptr<QDialog> owned(form);
    OpenFormScope open(form->objectName());
    if (!form->isMaximized() && !form->isFullScreen())
        FitIntoWorkArea(form);
    return form->exec();
}

} // namespace tervona
