#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace tervona {

// F1 anywhere in the program opens the guide at the window the focus is
// in. Installed on the application as an event filter.
class HelpKey : public QObject {
public:
    explicit HelpKey(QObject* parent = nullptr);

    // What F1 does with the window's name; the guide by default.
    std::function<void(const QString& windowName)> open;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window the guide tells about for a widget: the nearest of the widget
// and the windows it lies in that the guide knows (a message box over the
// member card is the card's). The main window counts only for itself and
// its own widgets: a window unknown to the guide over it gets the guide's
// first page (an empty name).
QString HelpWindowOf(const QWidget* widget);

} // namespace tervona
