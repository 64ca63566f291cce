#pragma once

#include "shell/mainwindow/first_activation.h"
#include "shell/mainwindow/main_menu.h"
#include "shell/mainwindow/start_arguments.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;

namespace tervona {

class D_Genel;
class DataSet;
class MenuPanel;
class SpeedBar;

// MainWindow, the main window: the union's name in the title strip, the main
// menu, the navigation tree built from it, the menu panel of the selected
// node, the session labels and the toolbar. The login and everything after
// it run at its first activation.
//
// What a menu item does is registered by action; an item whose action has
// no handler is disabled, in the menu, the panel and the toolbar alike.
class MainWindow : public QMainWindow {
public:
    // menu: the program's main menu unless a test gives its own.
    MainWindow(D_Genel& genel, const StartArguments& arguments, MainMenu menu, QWidget* parent = nullptr);
    MainWindow(D_Genel& genel, const StartArguments& arguments, QWidget* parent = nullptr);
    ~MainWindow() override;

    using ActionHandler = std::function<void(const MenuItem& item)>;
    void setActionHandler(MenuAction action, ActionHandler handler);
    // While one is alive, handlers set settle the enabled state of the menu,
    // the panel and the toolbar once, when the last one goes, instead of at
    // every handler.
    class MenuStateBatch {
    public:
        explicit MenuStateBatch(MainWindow& window);
        ~MenuStateBatch();
        MenuStateBatch(const MenuStateBatch&) = delete;
        MenuStateBatch& operator=(const MenuStateBatch&) = delete;

    private:
        MainWindow& window_;
    };
    bool hasActionHandler(MenuAction action) const { return handlers_.count(action) > 0; }

    // The steps of the first activation and the log-off; the wiring fills in
    // those that belong to other windows.
    ShellSteps& steps() { return steps_; }

    const MainMenu& menu() const { return menu_; }
    void setMenuItemVisible(const QString& itemName, bool visible);
    void runMenuItem(const QString& itemName);
    QAction* menuAction(const QString& itemName) const { return actions_.value(itemName); }

    // Operations other windows call.
    void SpeedBarAktar();
    void OturumuKapatClick();
    void CompMesajBilgi(const QString& text);
    void showSession(const QString& sessionLabel, const QString& branchLabel, DataSet* unionNameSource);
    void showLoggedOff();
    void selectFirstTreeNode();
    // Closes the window without asking; the program ends.
    void closeByProgram();
    // "Kapat": asks first.
    void askAndClose();
    void customizeToolbar();
    void resetToolbar();

    // Runs the first activation now if it is due (tests call it directly).
    void runFirstActivation();
    // Called as the window closes: the notes save their windows.
    std::function<void()> onClosing;

    QTreeWidget* tree() const { return tree_; }
    MenuPanel* menuPanel() const { return panel_; }
    SpeedBar* speedBar() const { return speedBar_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTitleStrip();
    QWidget* buildWorkArea();
    void buildMenuBar();
    void addMenuItems(QMenu* menu, const std::vector<MenuItem>& items);
    void buildTree();
    void nodeSelected();
    void refreshMenuState();
    void installDefaultSteps();
    void installOwnActions();
    void refreshUnionName();
    void bindUnionName(DataSet* source);
    void scheduleFirstActivation();

    D_Genel& genel_;
    StartArguments arguments_;
    MainMenu menu_;
    std::map<MenuAction, ActionHandler> handlers_;
    QHash<QString, QAction*> actions_;
    ShellSteps steps_;
    std::unique_ptr<FirstActivationSequence> firstActivation_;
    bool firstActivationQueued_ = false;
    bool loggingOff_ = false;
    bool closingByProgram_ = false;
    int menuStateBatches_ = 0;
    bool menuStateStale_ = false;

    QLabel* unionName_ = nullptr;
    QLabel* sessionLabel_ = nullptr;
    QLabel* branchLabel_ = nullptr;
    QLabel* header_ = nullptr;
    QToolButton* logOffButton_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    MenuPanel* panel_ = nullptr;
    SpeedBar* speedBar_ = nullptr;
    DataSet* unionNameSource_ = nullptr;
    int unionNameSubscription_ = -1;
};

} // namespace tervona
