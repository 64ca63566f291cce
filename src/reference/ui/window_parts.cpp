/*
 * Small helpers for the reference windows: the window caption, plain-text labels, the title strip
 * and Enter-as-Tab focus movement. EnterMovesFocus installs an event filter owned by the field,
 * which hands Enter to FocusNext. FocusNext walks the focus chain to the next widget of the same
 * window that can take keyboard focus.
 */
#include "reference/ui/window_parts.h"

#include "common/user_dialogs.h"
#include "shell/app_context.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace tervona {

namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Handles only Return or Enter with no modifier other than the keypad one, so keypad Enter
    // counts but Shift+Enter passes through. Returning true consumes the key, so the field never
    // receives it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        FocusNext(static_cast<QWidget*>(watched));
        return true;
    }
};

bool takesKeyboardFocus(const QWidget* w)
{
    // The widget needs the Tab bit of its focus policy, must be enabled and visible, and must not
    // hand its focus to a proxy.
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy();
}

} // namespace

QString ProgramWindowCaption()
{
    const QWidget* main = app().mainWindow;
    // Falls back to the application title when there is no main window or its title is empty.
    if (main && !main->windowTitle().isEmpty())
        return main->windowTitle();
    return applicationTitle();
}

QLabel* MakePlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeTitleStrip(const QString& title, QWidget* parent)
{
    QLabel* strip = MakePlainLabel(title, parent);
    strip->setObjectName(QStringLiteral("BaslikPanel"));
    strip->setAutoFillBackground(true);
    strip->setStyleSheet(QStringLiteral("background-color: #1f4e79; color: white; padding: 8px;"));
    QFont f = strip->font();
    f.setBold(true);
    // 1.3 times the font's point size, for example 9 pt becomes 11.7 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    strip->setFont(f);
    return strip;
}

void EnterMovesFocus(QWidget* field)
{
    // Parented to the field, the filter is deleted along with it.
    field->installEventFilter(new EnterFilter(field));
}

void FocusNext(QWidget* from)
{
    // Stops when the chain returns to from or ends; if no widget qualifies, the focus stays where
    // it is.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == from->window() && takesKeyboardFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace tervona
