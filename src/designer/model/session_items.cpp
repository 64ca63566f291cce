/*
 * Manages the layout items of a design session: placing, selecting, dragging, resizing, deleting,
 * copying and pasting them. Each item owns one slot in five parallel vectors: the document's
 * items, ids_, selected_, stackKey_ and dragStart_. appendItem and removeItem keep these the same
 * length and order. Stable ids let a copied list survive deletions, stack keys order items for
 * raising, and drag start points let a drag apply the whole pointer offset on each call. Most
 * edits end with touch, and selection edits send change signals.
 */
#include "design_session.h"

#include "caption_numbering.h"
#include "surface_geometry.h"

#include <algorithm>

// The items of a design session: placing, selecting, dragging, copying.
namespace tervona::designer {

namespace {

const QString kTextPrefix = QStringLiteral("Metin");
const QString kDataPrefix = QStringLiteral("Veri Alanı");

} // namespace

// --- items

QString DesignSession::nextCaption(const QString& prefix, int renamedItem) const
{
    // Leaves out the renamed item's own caption so a rename does not count against itself; this
    // treats captions() as indexed like the items.
    QStringList others = captions();
    if (renamedItem >= 0)
        others.removeAt(renamedItem);
    return numberedCaption(prefix, others);
}

int DesignSession::appendItem(const ld::LayoutItem& item)
{
    // Every parallel vector gets its slot here; otherwise later indexes would read past the
    // shorter vectors.
    document_.items.push_back(item);
    ids_.push_back(nextId_++);
    selected_.push_back(false);
    // A fresh stack key, higher than any given before, puts the new item above all others.
    stackKey_.push_back(nextStackKey_++);
    dragStart_.push_back(QPoint());
    return itemCount() - 1;
}

int DesignSession::placeItem(qint32 placement, QPoint posInParent, qint32 kind)
{
    ld::LayoutItem item;
    item.placement = placement;
    item.kind = kind;
    item.left = posInParent.x();
    item.top = posInParent.y();
    item.caption = nextCaption(kind == ld::kDataField ? kDataPrefix : kTextPrefix);
    // The new item becomes the only selection. itemListChanged goes out before selectItem, so the
    // list already holds the item when the selection signals arrive.
    deselectAll();
    const int index = appendItem(item);
    emit itemListChanged();
    selectItem(index);
    touch();
    return index;
}

void DesignSession::selectItem(int index)
{
    // Adds to the selection without clearing other items; callers clear first when needed.
    selected_[size_t(index)] = true;
    selectionKind_ = SelectionKind::Items;
    focusItem_ = index;
    emit selectionChanged();
    emit changed();
}

void DesignSession::pressItem(int index, bool shift)
{
    const std::vector<int> selection = selectedItems();
    // Pressing one member of a multiple selection without shift keeps the group, so all of it can
    // be dragged together.
    const bool inMultiple = isSelected(index) && selection.size() > 1;
    if (!shift && !inMultiple)
        deselectAll();
    // Shift toggles the pressed item; otherwise it is selected. It still becomes the focus item
    // and is raised even when shift has just deselected it.
    if (shift && isSelected(index))
        selected_[size_t(index)] = false;
    else
        selected_[size_t(index)] = true;
    selectionKind_ = SelectionKind::Items;
    focusItem_ = index;
    raiseItem(index);
    // Records every item's position, so a drag that follows measures from these points.
    beginDrag();
    setModified(true);
    emit selectionChanged();
    emit changed();
}

void DesignSession::deselectAll()
{
    // Skips the signal when nothing was selected.
    if (std::none_of(selected_.begin(), selected_.end(), [](bool s) { return s; }))
        return;
    selected_.assign(selected_.size(), false);
    emit changed();
}

void DesignSession::raiseItem(int index)
{
    stackKey_[size_t(index)] = nextStackKey_++;
}

void DesignSession::beginDrag()
{
    for (size_t i = 0; i < document_.items.size(); ++i)
        dragStart_[i] = QPoint(document_.items[i].left, document_.items[i].top);
}

void DesignSession::dragSelection(QPoint delta)
{
    for (int index : selectedItems()) {
        ld::LayoutItem& item = document_.items[size_t(index)];
        // Uses the start point plus the total offset, not a running sum, so repeated calls during
        // one drag do not drift.
        item.left = dragStart_[size_t(index)].x() + delta.x();
        item.top = dragStart_[size_t(index)].y() + delta.y();
        // A band shows only what lies inside it: an item dragged past its
        // edge would vanish, so it stops there.
        if (isBandPlacement(item.placement)) {
            const QRect band = bandRect(document_, bandOfPlacement(item.placement));
            // std::max keeps the upper bound at least 0 for items wider than the band; for
            // example, band width 200 and item width 50 give a left between 0 and 150.
            item.left = std::clamp(item.left, 0, std::max(0, band.width() - item.width));
            item.top = std::clamp(item.top, 0, std::max(0, band.height() - item.height));
        }
    }
    touch();
}

void DesignSession::resizeItem(int index, QSize size)
{
    ld::LayoutItem& item = document_.items[size_t(index)];
    // Sizes below kMinItemSize are raised to it, including negative sizes from a pointer dragged
    // past the item's corner.
    item.width = std::max(size.width(), kMinItemSize);
    item.height = std::max(size.height(), kMinItemSize);
    focusItem_ = index;
    touch();
}

void DesignSession::removeItem(int index)
{
    // Erases the same index from all five vectors; it sends no signal and leaves focusItem_ and
    // copyList_ as they are.
    const auto at = [index](auto& v) { v.erase(v.begin() + index); };
    at(document_.items);
    at(ids_);
    at(selected_);
    at(stackKey_);
    at(dragStart_);
}

void DesignSession::deleteSelected()
{
    const std::vector<int> selection = selectedItems();
    if (selection.empty())
        return;
    // Removes from the highest index down so the remaining indexes stay valid: for {2, 5}, 5 goes
    // first, and 2 then still names the same item.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        removeItem(*it);
    focusItem_ = -1;
    emit itemListChanged();
    touch();
    // The page becomes the selection once no items remain selected.
    selectPage();
}

void DesignSession::copySelected()
{
    copyList_.clear();
    // Stores ids rather than indexes, so later deletions or insertions do not change what gets
    // pasted.
    for (int index : selectedItems())
        copyList_.push_back(itemId(index));
}

void DesignSession::paste()
{
    // Items deleted since they were copied are left out.
    std::vector<ld::LayoutItem> sources;
    for (quint64 id : copyList_)
        if (const int index = indexOfId(id); index >= 0)
            sources.push_back(item(index));
    if (sources.empty())
        return;
    deselectAll();
    // Each copy is offset by kPasteOffset from its source. Data fields get a new numbered caption
    // from their field name or the default prefix, while text items keep theirs. The last pasted
    // item becomes the focus.
    for (ld::LayoutItem copy : sources) {
        copy.left += kPasteOffset;
        copy.top += kPasteOffset;
        if (copy.kind == ld::kDataField)
            copy.caption = nextCaption(copy.field.isEmpty() ? kDataPrefix : copy.field);
        const int index = appendItem(copy);
        selected_[size_t(index)] = true;
        focusItem_ = index;
    }
    selectionKind_ = SelectionKind::Items;
    emit itemListChanged();
    emit selectionChanged();
    touch();
}

void DesignSession::nudgeSelected(int dx, int dy)
{
    const std::vector<int> selection = selectedItems();
    // Nudging moves items freely and, unlike dragging, does not keep band items inside their band.
    if (selection.empty())
        return;
    for (int index : selection) {
        document_.items[size_t(index)].left += dx;
        document_.items[size_t(index)].top += dy;
    }
    // The last selected index becomes the focus, so the inspector shows a moved item.
    focusItem_ = selection.back();
    touch();
}

void DesignSession::growSelected(int dw, int dh)
{
    const std::vector<int> selection = selectedItems();
    if (selection.empty())
        return;
    for (int index : selection) {
        ld::LayoutItem& item = document_.items[size_t(index)];
        // Shrinking stops at kMinItemSize in each direction.
        item.width = std::max(item.width + dw, kMinItemSize);
        item.height = std::max(item.height + dh, kMinItemSize);
    }
    focusItem_ = selection.back();
    touch();
}

} // namespace tervona::designer
