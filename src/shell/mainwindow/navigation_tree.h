#pragma once

#include "shell/mainwindow/main_menu.h"

#include <QStringList>

namespace tervona {

// The navigation tree holds one root node per top-level menu item that is
// visible and carries the tree tag when the tree is built; its text is the
// caption without its first '&'. The tree is built once: an item shown
// later gets no node.
QStringList NavigationNodeTexts(const MainMenu& menu);

// The top-level item a node stands for: the first whose caption without
// its first '&' equals the node text; null when none does.
const MenuItem* TopItemForNode(const MainMenu& menu, const QString& nodeText);

// The header shown above the menu panel for a selected node.
QString NodeHeaderText(const QString& nodeText);

} // namespace tervona
