#pragma once

#include "shell/mainwindow/menu_item.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace tervona {

// One large entry of the menu panel: the item's icon and caption. The
// entry under the mouse or with the focus is drawn white on blue.
class MenuPanelEntry : public QAbstractButton {
public:
    MenuPanelEntry(const MenuItem& item, int column, QWidget* parent);
    QSize sizeHint() const override;
    int column() const { return column_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int column_;
    bool hovered_ = false;
};

// The panel of large entries right of the tree, rebuilt for each selected
// top-level item, over a background picture.
class MenuPanel : public QWidget {
public:
    explicit MenuPanel(QWidget* parent = nullptr);

    // Clicking an entry runs this with the entry's menu item.
    std::function<void(const MenuItem&)> onChosen;

    void build(const MenuItem& topItem);
    void setBackgroundPicture(bool shown);
    bool backgroundPicture() const { return picture_; }
    QList<MenuPanelEntry*> entries() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool picture_ = true;
};

} // namespace tervona
