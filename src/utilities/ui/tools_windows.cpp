/*
 * Keeps the tool items of a menu in step with ToolsModule. AraclarYukle reads the tools files and
 * rebuilds the menu. rebuildMenu removes only the actions it marked earlier, so the menu's own
 * items stay, and then appends one action per menu entry. MenuDuzenle runs the editor, writes the
 * files and reloads. Every dialog, the nested entry dialogs included, goes through runDialog.
 */
#include "utilities/ui/tools_windows.h"

#include "uicore/form_registry.h"
#include "utilities/shortcut_text.h"
#include "utilities/tools_module.h"
#include "utilities/ui/calculator_window.h"
#include "utilities/ui/tool_entry_dialog.h"
#include "utilities/ui/tool_icon.h"
#include "utilities/ui/tools_editor.h"

#include <QAction>
#include <QMenu>

namespace tervona {

namespace {

// Marks the actions a build made, so the next build removes exactly them.
constexpr char kToolItemProperty[] = "toolItem";

} // namespace

ToolsWindows::ToolsWindows(ToolsModule& tools) : tools_(tools)
{
    runDialog = [](QDialog* dialog) { return ShowFormModal(dialog); };
}

void ToolsWindows::AraclarYukle()
{
    // Without a menu, even the files are left unread.
    if (!menu_)
        return;
    tools_.readFiles();
    rebuildMenu();
}

void ToolsWindows::rebuildMenu()
{
    // actions() returns a copy of the list, so removing and deleting actions inside the loop does
    // not disturb the iteration.
    for (QAction* action : menu_->actions())
        if (action->property(kToolItemProperty).toBool()) {
            menu_->removeAction(action);
            delete action;
        }
    for (const ToolMenuEntry& item : tools_.menuEntries()) {
        auto* action = new QAction(menu_);
        action->setProperty(kToolItemProperty, true);
        action->setProperty("menuTag", -1);
        if (item.separator) {
            action->setSeparator(true);
            menu_->addAction(action);
            continue;
        }
        action->setObjectName(item.name);
        action->setText(item.entry.caption);
        action->setToolTip(item.entry.hint);
        action->setStatusTip(item.entry.hint);
        action->setShortcut(ParseShortcutText(item.entry.shortCut));
        if (item.builtIn) {
            if (builtInIcon)
                action->setIcon(builtInIcon(item.entry.imageIndex));
        } else {
            action->setIcon(ProgramFileIcon(item.entry.fileName));
        }
        // The item number and kind are copied into the lambda, so the action does not refer to the
        // entry list that the next rebuild replaces.
        const int itemNo = item.itemNo;
        const bool builtIn = item.builtIn;
        QObject::connect(action, &QAction::triggered, menu_, [this, itemNo, builtIn] {
            if (builtIn)
                tools_.runBuiltIn(itemNo);
            else
                tools_.runUserTool(itemNo);
        });
        menu_->addAction(action);
    }
}

void ToolsWindows::MenuDuzenle(QWidget* parent)
{
    auto* editor = new ToolsEditor(tools_, parent);
    if (dress)
        dress(editor);
    // The editor passes the same dress on to its entry dialogs, and those dialogs also go through
    // runDialog, so one replacement covers all of them.
    editor->dress = dress;
    editor->runEntryDialog = [this](ToolEntryDialog* dialog) { return runDialog(dialog); };
    runDialog(editor);
    // The files are written whatever the editor's result, because its changes are already in the
    // module's lists.
    tools_.writeFiles();
    // The menu is rebuilt from the files just written.
    AraclarYukle();
}

void ToolsWindows::showCalculator(QWidget* parent)
{
    auto* calculator = new CalculatorWindow(parent);
    if (dress)
        dress(calculator);
    runDialog(calculator);
}

} // namespace tervona
