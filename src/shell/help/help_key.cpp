/*
 * Ties F1 to the guide. HelpKey, installed as an event filter, catches an unmodified F1 press on
 * any widget and passes the name from HelpWindowOf to its open callback. HelpWindowOf walks from
 * the widget up through its parents to the first name the guide lists.
 */
#include "shell/help/help_key.h"

#include "shell/help/help_opener.h"
#include "shell/help/help_topics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tervona {

namespace {

constexpr char kMainWindowName[] = "AnaF";

} // namespace

QString HelpWindowOf(const QWidget* widget)
{
    const QWidget* ownWindow = widget != nullptr ? widget->window() : nullptr;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (!HasHelpTopic(w->objectName()))
            continue;
        // The main window answers only for widgets whose own top-level window it is. For a widget
        // in another window, reaching it means that window is unknown to the guide, so the first
        // page is used.
        if (w->objectName() == QLatin1String(kMainWindowName) && w != ownWindow)
            return {};
        return w->objectName();
    }
    return {};
}

HelpKey::HelpKey(QObject* parent) : QObject(parent), open([](const QString& name) { OpenHelpForWindow(name); })
{
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    // Auto-repeats are still consumed below, so holding F1 opens the guide once and lets no repeat
    // through.
    if (!key->isAutoRepeat())
        open(HelpWindowOf(static_cast<QWidget*>(watched)));
    return true;
}

} // namespace tervona
