/*
 * Builds the two-column menu panel from a top-level menu item and sizes its entries.
 * MenuPanelEntries sorts the item's shown sub-items into the left column or the report column.
 * Each column holds a sub-item's qualifying children, or the sub-item itself when it has none, and
 * gives each entry a row. The geometry functions turn rows and measured text or icon sizes into
 * pixels. RightColumnLeft keeps the right column clear of the widest left entry.
 */
#include "shell/mainwindow/menu_panel_layout.h"

#include <algorithm>

namespace tervona {

namespace {

bool shownAtAll(const MenuItem& m)
{
    return m.visible && !m.isSeparator();
}

bool qualifiesLeft(const MenuItem& m)
{
    return shownAtAll(m) && m.tag != kReportColumnTag && m.tag != kHiddenFromPanelTag;
}

bool qualifiesRightChild(const MenuItem& m)
{
    return shownAtAll(m) && m.tag != kHiddenFromPanelTag;
}

// A qualifying item with children stands for those of its children that
// qualify; a child that does not qualify passes the turn to its own
// qualifying children.
template <typename Test>
void contributeChildren(const MenuItem& parent, const Test& qualifies, std::vector<const MenuItem*>& out)
{
    for (const MenuItem& child : parent.children) {
        if (qualifies(child)) {
            out.push_back(&child);
        } else {
            for (const MenuItem& grandchild : child.children) {
                if (qualifies(grandchild))
                    out.push_back(&grandchild);
            }
        }
    }
}

} // namespace

std::vector<PanelEntry> MenuPanelEntries(const MenuItem& topItem)
{
    std::vector<const MenuItem*> left;
    std::vector<const MenuItem*> right;
    for (const MenuItem& sub : topItem.children) {
        // A shown sub-item without the report or hidden tag goes left. A shown one with the report
        // tag goes right. Anything else, including hidden-tagged items, gets no entry.
        if (qualifiesLeft(sub)) {
            if (sub.hasChildren())
                contributeChildren(sub, qualifiesLeft, left);
            else
                left.push_back(&sub);
        } else if (shownAtAll(sub) && sub.tag == kReportColumnTag) {
            if (sub.hasChildren())
                contributeChildren(sub, qualifiesRightChild, right);
            else
                right.push_back(&sub);
        }
    }
    // Left entries come first, then right, with rows numbered per column: 3 left and 2 right give
    // (0,0),(0,1),(0,2),(1,0),(1,1).
    std::vector<PanelEntry> entries;
    for (int i = 0; i < int(left.size()); ++i)
        entries.push_back({left[i], 0, i});
    for (int i = 0; i < int(right.size()); ++i)
        entries.push_back({right[i], 1, i});
    return entries;
}

int RightColumnLeft(int widestLeftEntry)
{
    // Widest left entry 250 gives max(310, 10+250+20=280) = 310; widest 300 gives 330.
    return std::max(PanelGeometry::rightColumnLeft,
                    PanelGeometry::leftColumnLeft + widestLeftEntry + PanelGeometry::columnGap);
}

int PanelEntryWidth(int textWidth, int iconWidth)
{
    // A 32-pixel icon with 100-pixel text gives 144; text alone gives 102.
    return iconWidth > 0 ? iconWidth + textWidth + 12 : textWidth + 2;
}

int PanelEntryHeight(int textHeight, int iconHeight)
{
    return iconHeight > 0 ? iconHeight + 2 : textHeight + 2;
}

} // namespace tervona
