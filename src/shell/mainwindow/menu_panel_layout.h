#pragma once

#include "shell/mainwindow/main_menu.h"

#include <vector>

namespace tervona {

// The menu panel right of the tree: large clickable entries for the
// sub-items of the selected top-level item, in two columns. The left
// column holds the ordinary items, the right ("report") column the items
// tagged for it. An item with children stands for its children.
struct PanelEntry {
    const MenuItem* item = nullptr;
    int column = 0;  // 0 left, 1 right
    int row = 0;     // place within its column, from 0
};

std::vector<PanelEntry> MenuPanelEntries(const MenuItem& topItem);

struct PanelGeometry {
    static constexpr int firstTop = 10;
    static constexpr int rowStep = 33;
    static constexpr int leftColumnLeft = 10;
    static constexpr int rightColumnLeft = 310;
    static constexpr int columnGap = 20;
};

inline int PanelEntryTop(int row)
{
    return PanelGeometry::firstTop + PanelGeometry::rowStep * row;
}

// The right column starts at 310; when a left entry reaches that far, the
// column moves right so that the entries never overlap.
int RightColumnLeft(int widestLeftEntry);

// An entry's size: an icon and its text side by side, or the text alone.
int PanelEntryWidth(int textWidth, int iconWidth);   // iconWidth 0: no icon
int PanelEntryHeight(int textHeight, int iconHeight);

} // namespace tervona
