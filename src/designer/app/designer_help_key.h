#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace tervona::designer {

// F1 in the designer opens the guide's page about the designer
// (Yardim/tasarimci.html) in the browser, at the designer window the focus
// is in. The guide is looked for in the given folders in order (the
// program folder, then the folder of the program). Installed on the
// application as an event filter.
class DesignerHelpKey : public QObject {
public:
    explicit DesignerHelpKey(QStringList folders, QObject* parent = nullptr);

    // The page's address for a widget, with the window's place when the
    // page has one for it; empty when the guide is in none of the folders.
    QUrl address(const QWidget* widget) const;

    // What F1 does with the address; the desktop's browser by default.
    std::function<void(const QUrl&)> open;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList folders_;
};

} // namespace tervona::designer
