// The main window's menu and what is derived from it: the tree, the menu
// panel and the toolbar; and the items the main window answers itself.
#include "shell/mainwindow/main_window.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "common/shell_open.h"
#include "common/text_rules.h"
#include "data/session_state.h"
#include "uicore/form_registry.h"
#include "shell/help/contact_page.h"
#include "shell/help/help_opener.h"
#include "shell/mainwindow/about_box.h"
#include "shell/mainwindow/form_ayar.h"
#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/menu_images.h"
#include "shell/mainwindow/menu_panel.h"
#include "shell/mainwindow/navigation_tree.h"
#include "shell/mainwindow/program_texts.h"
#include "shell/mainwindow/speed_bar.h"
#include "shell/mainwindow/speed_bar_customize.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTreeWidget>

namespace tervona {

namespace {

QString webAddressUrl(const QString& address)
{
    return address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address;
}

} // namespace

// Only leaves are connected to runMenuItem, so choosing a top-level caption just opens its menu.
// Each menu's action is stored in actions_ under the item's name, which is how refreshMenuState
// and setMenuItemVisible find it later.
void MainWindow::buildMenuBar()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuItem& top : menu_.items) {
        QMenu* sub = menuBar()->addMenu(top.caption);
        sub->setObjectName(top.name + QStringLiteral("_Menu"));
        sub->menuAction()->setObjectName(top.name);
        actions_.insert(top.name, sub->menuAction());
        addMenuItems(sub, top.children);
    }
}

// Walks the item tree recursively. A leaf's lambda captures the item's name, not a pointer, so
// runMenuItem looks the item up in menu_ again when triggered and sees its current enabled and
// visible flags.
void MainWindow::addMenuItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (item.isSeparator()) {
            action = menu->addSeparator();
        } else if (item.hasChildren()) {
            QMenu* sub = menu->addMenu(MenuIcon(item.imageIndex), item.caption);
            sub->setObjectName(item.name + QStringLiteral("_Menu"));
            action = sub->menuAction();
            addMenuItems(sub, item.children);
        } else {
            action = menu->addAction(MenuIcon(item.imageIndex), item.caption);
            const QString name = item.name;
            connect(action, &QAction::triggered, this, [this, name] { runMenuItem(name); });
        }
        action->setObjectName(item.name);
        // A separator with a text would be drawn as a section showing it.
        if (!item.isSeparator())
            action->setIconText(item.hint.isEmpty() ? StripAmpersand(item.caption) : item.hint);
        if (!item.shortcut.isEmpty())
            action->setShortcut(QKeySequence(item.shortcut));
        // Keeps the item's tag on the action as a dynamic property.
        action->setProperty("menuTag", item.tag);
        actions_.insert(item.name, action);
    }
}

// Adds one top-level node per text from NavigationNodeTexts. All nodes share one TreeNodeIcon,
// whose engine switches pictures by mode. A width hint of 0 leaves the width to the view; only the
// 30-pixel height is asked for.
void MainWindow::buildTree()
{
    tree_->clear();
    const QIcon icon = TreeNodeIcon();
    for (const QString& text : NavigationNodeTexts(menu_)) {
        auto* node = new QTreeWidgetItem(tree_, {text});
        node->setIcon(0, icon);
        node->setSizeHint(0, QSize(0, 30));
    }
    // Connected before the first node is made current, so that first selection already reaches
    // nodeSelected and fills the panel and header.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { nodeSelected(); });
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

// A null current item, as during clear or selectFirstTreeNode's reset, does nothing. A text that
// matches no top item leaves the panel's old entries in place but still updates the header.
void MainWindow::nodeSelected()
{
    const QTreeWidgetItem* node = tree_->currentItem();
    if (node == nullptr)
        return;
    const QString text = node->text(0);
    if (const MenuItem* top = TopItemForNode(menu_, text))
        panel_->build(*top);
    header_->setText(NodeHeaderText(text));
}

// Clearing the current item first makes the following setCurrentItem a real change even when the
// first node was already current. currentItemChanged therefore fires again and the panel is
// rebuilt.
void MainWindow::selectFirstTreeNode()
{
    tree_->clearSelection();
    tree_->setCurrentItem(nullptr);
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on tree_ are handled here. Return or Enter moves focus to the next widget
    // and is consumed, so the tree never sees it.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setActionHandler(MenuAction action, ActionHandler handler)
{
    // An empty handler removes the mapping. The refresh that follows then disables every item
    // bound to that action.
    if (handler)
        handlers_[action] = std::move(handler);
    else
        handlers_.erase(action);
    refreshMenuState();
}

void MainWindow::setMenuItemVisible(const QString& itemName, bool visible)
{
    // An unknown name changes nothing. Panel entries are not touched here; they are rebuilt from
    // the model on the next node selection.
    if (MenuItem* item = menu_.find(itemName)) {
        item->visible = visible;
        if (QAction* action = actions_.value(itemName))
            action->setVisible(visible);
    }
}

// While any batch object is alive, refreshMenuState only sets menuStateStale_. Only the last batch
// to be destroyed runs the single deferred refresh, and only if one was requested. For example,
// three setActionHandler calls inside one batch cause one refresh.
MainWindow::MenuStateBatch::MenuStateBatch(MainWindow& window) : window_(window)
{
    ++window_.menuStateBatches_;
}

MainWindow::MenuStateBatch::~MenuStateBatch()
{
    if (--window_.menuStateBatches_ == 0 && window_.menuStateStale_)
        window_.refreshMenuState();
}

void MainWindow::refreshMenuState()
{
    if (menuStateBatches_ > 0) {
        menuStateStale_ = true;
        return;
    }
    menuStateStale_ = false;
    // An item with children is enabled when one of them is.
    const std::function<bool(MenuItem&)> settle = [&](MenuItem& item) {
        if (item.hasChildren()) {
            bool any = false;
            for (MenuItem& child : item.children)
                any = settle(child) || any;
            // A submenu whose children all lack handlers is still enabled when it has an action of
            // its own.
            item.enabled = any || item.action != MenuAction::None;
        } else if (!item.isSeparator()) {
            item.enabled = handlers_.count(item.action) > 0;
        }
        // Separators keep their flag but never count as an enabled child.
        return item.enabled && !item.isSeparator();
    };
    for (MenuItem& top : menu_.items)
        settle(top);
    const QList<QAction*> menuBarActions = menuBar()->actions();
    std::as_const(menu_).forEach([&](const MenuItem& item) {
        if (QAction* action = actions_.value(item.name)) {
            // A menu of the menu bar always opens, to show what it holds.
            const bool topLevel = menuBarActions.contains(action);
            // Separators and menu-bar menus stay enabled whatever the model says; every other
            // action follows item.enabled.
            action->setEnabled(item.enabled || item.isSeparator() || topLevel);
            action->setVisible(item.visible);
        }
        // speedBar_ may not exist yet. When it does, toolbar buttons follow the model's enabled
        // flag under the same name.
        if (speedBar_)
            speedBar_->setButtonEnabled(item.name, item.enabled);
    });
    // Entries are matched through their object name, which MenuPanelEntry sets to the item's name.
    for (MenuPanelEntry* entry : panel_->entries())
        if (const MenuItem* item = menu_.find(entry->objectName()))
            entry->setEnabled(item->enabled);
}

void MainWindow::runMenuItem(const QString& itemName)
{
    const MenuItem* item = menu_.find(itemName);
    // Checks the model's flags again, so a disabled or hidden item does nothing even if its action
    // still fires. An action with no handler is ignored.
    if (item == nullptr || !item->enabled || !item->visible)
        return;
    const auto handler = handlers_.find(item->action);
    // The handler receives the item itself, so one handler can serve several items; WebSite, for
    // example, reads the address from the caption.
    if (handler != handlers_.end())
        handler->second(*item);
}

void MainWindow::SpeedBarAktar()
{
    // The rebuilt buttons are new, so the refresh is what gives them their enabled state.
    speedBar_->rebuild(DeriveSpeedBar(menu_), session().SpeedBarFile);
    refreshMenuState();
}

void MainWindow::customizeToolbar()
{
    // The dialog's reset goes through resetToolbar, so it asks for confirmation as well. The
    // toolbar is saved after the modal dialog returns.
    auto* dialog = new SpeedBarCustomizeDialog(*speedBar_, this);
    dialog->onReset = [this] { resetToolbar(); };
    FormAyar(this, dialog);
    ShowFormModal(dialog);
    speedBar_->save(true);
}

void MainWindow::resetToolbar()
{
    if (!ConfirmToolbarReset())
        return;
    // Reset buttons get their enabled state from the refresh that follows.
    speedBar_->reset();
    refreshMenuState();
}

void MainWindow::installOwnActions()
{
    // Each call refreshes the menu state at once unless a MenuStateBatch is alive. The About box
    // is created anew for each choice.
    setActionHandler(MenuAction::LogOff, [this](const MenuItem&) { OturumuKapatClick(); });
    setActionHandler(MenuAction::EditToolbar, [this](const MenuItem&) { customizeToolbar(); });
    setActionHandler(MenuAction::ResetToolbar, [this](const MenuItem&) { resetToolbar(); });
    setActionHandler(MenuAction::Help, [](const MenuItem&) { OpenHelpIndex(); });
    setActionHandler(MenuAction::ContactHelp, [](const MenuItem&) { OpenContactPage(); });
    setActionHandler(MenuAction::About, [this](const MenuItem&) {
        auto* about = new AboutBox(this);
        FormAyar(this, about);
        ShowFormModal(about);
    });
    setActionHandler(MenuAction::WebSite, [](const MenuItem& item) { ShellOpenOrTell(webAddressUrl(item.caption)); });
    setActionHandler(MenuAction::Close, [this](const MenuItem&) { askAndClose(); });
}

} // namespace tervona
