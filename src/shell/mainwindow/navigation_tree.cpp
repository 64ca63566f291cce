/*
 * Turns the main menu's top-level items into navigation-tree node texts and maps a selected node
 * back to its item by comparing captions with the first '&' stripped.
 */
#include "shell/mainwindow/navigation_tree.h"

#include "common/text_rules.h"

namespace tervona {

QStringList NavigationNodeTexts(const MainMenu& menu)
{
    QStringList nodes;
    for (const MenuItem& top : menu.items) {
        if (top.tag == kTreeNodeTag && top.visible)
            nodes << StripAmpersand(top.caption);
    }
    return nodes;
}

const MenuItem* TopItemForNode(const MainMenu& menu, const QString& nodeText)
{
    for (const MenuItem& top : menu.items) {
        // Tag and visibility are not checked here, so any top-level item whose stripped caption
        // matches is found.
        if (StripAmpersand(top.caption) == nodeText)
            return &top;
    }
    return nullptr;
}

QString NodeHeaderText(const QString& nodeText)
{
    return QStringLiteral("     ") + nodeText;
}

} // namespace tervona
