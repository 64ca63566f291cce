/*
 * Shows the children of one top-level menu item as large clickable entries in two columns. build
 * deletes the old entries and creates a MenuPanelEntry for each PanelEntry from MenuPanelEntries;
 * the left column is placed at its rows, and the right column starts after the widest left entry.
 * A click hands the entry's menu item to onChosen. Each entry paints its own icon and caption,
 * highlighted under the mouse or with focus, and the panel paints either a plain background or a
 * wash with the program's mark.
 */
#include "shell/mainwindow/menu_panel.h"

#include "common/text_rules.h"
#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/menu_panel_layout.h"
#include "shell/mainwindow/window_fonts.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tervona {

namespace {

constexpr int kIconSize = 24;

QFont entryFont()
{
    return WindowFont({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, 16, true);
}

} // namespace

MenuPanelEntry::MenuPanelEntry(const MenuItem& item, int column, QWidget* parent)
    : QAbstractButton(parent), column_(column)
{
    // refreshMenuState finds entries again by this name.
    setObjectName(item.name);
    setText(StripAmpersand(item.caption));
    setToolTip(item.hint.isEmpty() ? text() : item.hint);
    setIcon(MenuIcon(item.imageIndex));
    setIconSize(QSize(kIconSize, kIconSize));
    setFont(entryFont());
    setCursor(Qt::PointingHandCursor);
    setEnabled(item.enabled);
    setFocusPolicy(Qt::StrongFocus);
    // Entries are placed by hand rather than by a layout, so each sizes itself here.
    resize(sizeHint());
}

QSize MenuPanelEntry::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A null icon, such as MenuIcon gives for -1, adds no width or height.
    const int iconWidth = icon().isNull() ? 0 : iconSize().width();
    const int iconHeight = icon().isNull() ? 0 : iconSize().height();
    // The height is never less than the text height plus 2, whatever PanelEntryHeight returns.
    return {PanelEntryWidth(metrics.horizontalAdvance(text()), iconWidth),
            std::max(PanelEntryHeight(metrics.height(), iconHeight), metrics.height() + 2)};
}

void MenuPanelEntry::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool selected = isEnabled() && (hovered_ || hasFocus());
    if (selected)
        p.fillRect(rect(), QColor(Qt::blue));
    int x = 0;
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        icon().paint(&p, QRect(1, (height() - kIconSize) / 2, kIconSize, kIconSize), Qt::AlignCenter, mode);
        // The caption starts 6 pixels past a 24-pixel icon, or at the left edge when there is no
        // icon.
        x = kIconSize + 6;
    }
    // Column 0 is drawn in maroon, the other column in navy. Selection turns the text white, and a
    // disabled entry is grey.
    QColor colour = column_ == 0 ? QColor(0x800000) : QColor(0x000080);  // maroon, navy
    if (selected)
        colour = Qt::white;
    else if (!isEnabled())
        colour = QColor(0x9a9a9a);
    p.setPen(colour);
    p.setFont(font());
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void MenuPanelEntry::enterEvent(QEnterEvent* event)
{
    // The flag only affects painting, so update() is needed to show the change.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void MenuPanelEntry::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

MenuPanel::MenuPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MenuPanel"));
    setAutoFillBackground(false);
}

QList<MenuPanelEntry*> MenuPanel::entries() const
{
    return findChildren<MenuPanelEntry*>(QString(), Qt::FindDirectChildrenOnly);
}

void MenuPanel::build(const MenuItem& topItem)
{
    // The old entries are deleted at once, so any pointers to them from entries() become invalid.
    qDeleteAll(entries());
    std::vector<MenuPanelEntry*> left;
    std::vector<MenuPanelEntry*> right;
    int widestLeft = 0;
    for (const PanelEntry& e : MenuPanelEntries(topItem)) {
        auto* entry = new MenuPanelEntry(*e.item, e.column, this);
        const MenuItem* item = e.item;
        // Captures a pointer into the item tree, so the menu must keep its shape while these
        // entries exist.
        connect(entry, &QAbstractButton::clicked, this, [this, item] {
            if (onChosen)
                onChosen(*item);
        });
        if (e.column == 0) {
            entry->move(PanelGeometry::leftColumnLeft, PanelEntryTop(e.row));
            widestLeft = std::max(widestLeft, entry->width());
            left.push_back(entry);
        } else {
            right.push_back(entry);
        }
    }
    // The right column's left edge depends on the widest left entry, so it can only be placed
    // after the first loop.
    const int rightLeft = RightColumnLeft(widestLeft);
    // Right entries take rows 0, 1, 2… in the order they came, whatever row the layout gave them.
    for (int row = 0; row < int(right.size()); ++row)
        right[row]->move(rightLeft, PanelEntryTop(row));
    // Children added to a panel that is already visible stay hidden until they are shown.
    for (MenuPanelEntry* entry : entries())
        entry->show();
}

void MenuPanel::setBackgroundPicture(bool shown)
{
    picture_ = shown;
    update();
}

void MenuPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf3f6fb));
    if (!picture_)
        return;
    // a soft wash of colour and the program's mark in the lower right
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, QColor(0xf3f6fb));
    wash.setColorAt(1, QColor(0xd9e4f3));
    p.fillRect(rect(), wash);
    // A fifth of the shorter side. On a 600x400 panel that is 80, so the mark is drawn at 80
    // pixels, 24 pixels in from the lower-right corner, at 12% opacity; at 32 or less it is left
    // out.
    const int size = std::min(width(), height()) / 5;
    if (size > 32) {
        p.setOpacity(0.12);
        p.drawPixmap(width() - size - 24, height() - size - 24, ProgramIcon().pixmap(size, size));
    }
}

} // namespace tervona
