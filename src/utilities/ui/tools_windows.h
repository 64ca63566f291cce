#pragma once

#include <QDialog>
#include <QIcon>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace tervona {

class ToolsEditor;
class ToolsModule;

// The windows of the tools menu: the tool items of the "Araçlar" menu,
// the menu editor and the calculator. Handed the tools module.
class ToolsWindows {
public:
    explicit ToolsWindows(ToolsModule& tools);
    ToolsWindows(const ToolsWindows&) = delete;
    ToolsWindows& operator=(const ToolsWindows&) = delete;

    ToolsModule& tools() const { return tools_; }

    // The "Araçlar" menu the tool items go into, after its own items.
    void setMenu(QMenu* menu) { menu_ = menu; }
    // The icon of a built-in tool by its image index; none unless given.
    std::function<QIcon(int imageIndex)> builtInIcon;
    std::function<void(QWidget*)> dress;
    // Shows a dialog modally and deletes it; tests answer it themselves.
    std::function<int(QDialog*)> runDialog;

    // Reads the tools files and rebuilds the tool items; nothing without
    // a menu.
    void AraclarYukle();
    // The editor; when it closes the files are written and the menu rebuilt.
    void MenuDuzenle(QWidget* parent);
    void showCalculator(QWidget* parent);

private:
    void rebuildMenu();

    ToolsModule& tools_;
    QPointer<QMenu> menu_;
};

} // namespace tervona
