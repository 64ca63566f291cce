#include "design_session.h"

#include "caption_numbering.h"

#include <algorithm>

namespace tervona::designer {

namespace {

const QString kTextPrefix = QStringLiteral("Metin");
const QString kDataPrefix = QStringLiteral("Veri Alanı");

} // namespace

DesignSession::DesignSession(QObject* parent) : QObject(parent) {}

ld::LayoutDocument DesignSession::documentForSaving()
{
    deselectAll();
    return document_;
}

void DesignSession::resetDocument(const ld::LayoutDocument& document)
{
    document_ = document;
    const size_t n = document_.items.size();
    ids_.clear();
    stackKey_.clear();
    for (size_t i = 0; i < n; ++i) {
        ids_.push_back(nextId_++);
        stackKey_.push_back(nextStackKey_++);
    }
    selected_.assign(n, false);
    dragStart_.assign(n, QPoint());
    focusItem_ = -1;
    selectionKind_ = SelectionKind::Page;
    emit itemListChanged();
    emit selectionChanged();
    emit changed();
}

int DesignSession::indexOfId(quint64 id) const
{
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    return it == ids_.end() ? -1 : int(it - ids_.begin());
}

QStringList DesignSession::captions() const
{
    QStringList list;
    for (const ld::LayoutItem& item : document_.items)
        list << item.caption;
    return list;
}

std::vector<int> DesignSession::stackingOrder() const
{
    std::vector<int> order(document_.items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [this](int a, int b) { return stackKey_[size_t(a)] < stackKey_[size_t(b)]; });
    return order;
}

quint32 DesignSession::shownBackground(int index) const
{
    return isSelected(index) ? kSelectionColour : item(index).backgroundColour;
}

void DesignSession::setTool(Tool tool)
{
    if (tool_ == tool)
        return;
    tool_ = tool;
    emit toolChanged(tool);
}

void DesignSession::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void DesignSession::touch()
{
    setModified(true);
    emit changed();
}

std::vector<int> DesignSession::selectedItems() const
{
    std::vector<int> list;
    for (size_t i = 0; i < selected_.size(); ++i)
        if (selected_[i])
            list.push_back(int(i));
    return list;
}

void DesignSession::setBackground(const QImage& picture)
{
    background_ = picture;
    emit changed();
}

// --- the page and its bands

void DesignSession::clickPage(QPoint posInPage)
{
    deselectAll();
    setModified(true);
    if (tool_ != Tool::Select) {
        placeItem(ld::kPlacedOnPage, posInPage, tool_ == Tool::Text ? ld::kFixedText : ld::kDataField);
        setTool(Tool::Select);
        return;
    }
    selectPage();
}

void DesignSession::clickBand(ld::Band band, QPoint posInBand)
{
    if (std::none_of(document_.page.bandPresent.begin(), document_.page.bandPresent.end(), [](bool p) { return p; }))
        return;
    deselectAll();
    if (tool_ != Tool::Select) {
        placeItem(ld::placementOf(band), posInBand, tool_ == Tool::Text ? ld::kFixedText : ld::kDataField);
        setTool(Tool::Select);
        return;
    }
    selectBand(band);
}

void DesignSession::selectBand(ld::Band band)
{
    deselectAll();
    selectionKind_ = SelectionKind::Band;
    selectedBand_ = band;
    emit selectionChanged();
    emit changed();
}

void DesignSession::selectPage()
{
    deselectAll();
    selectionKind_ = SelectionKind::Page;
    emit selectionChanged();
}

void DesignSession::setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    ld::LayoutPage& page = document_.page;
    page.leftMargin = left;
    page.topMargin = top;
    page.rightMargin = right;
    page.bottomMargin = bottom;
    touch();
}

void DesignSession::setPageSize(qint32 width, qint32 height)
{
    document_.page.width = width;
    document_.page.height = height;
    touch();
}

void DesignSession::moveMarginLine(MarginLine line, int position)
{
    ld::LayoutPage& page = document_.page;
    const qint32 margin = marginForLinePosition(page, line, position);
    switch (line) {
    case MarginLine::Top: page.topMargin = margin; break;
    case MarginLine::Bottom: page.bottomMargin = margin; break;
    case MarginLine::Left: page.leftMargin = margin; break;
    case MarginLine::Right: page.rightMargin = margin; break;
    }
    touch();
}

int DesignSession::bandMinimum(ld::Band band) const
{
    return document_.page.bandPresent[size_t(band)] ? kPresentBandMinimum : 0;
}

void DesignSession::setBandHeight(ld::Band band, int height)
{
    document_.band(band).height = std::max(height, bandMinimum(band));
    touch();
}

void DesignSession::setBandPresent(ld::Band band, bool present)
{
    document_.setBandPresent(band, present, kNewBandHeight);
    touch();
}

ld::LayoutPage& DesignSession::editPage()
{
    touch();
    return document_.page;
}

ld::LayoutBand& DesignSession::editBand(ld::Band band)
{
    touch();
    return document_.band(band);
}

ld::LayoutItem& DesignSession::editItem(int index)
{
    touch();
    return document_.items[size_t(index)];
}

void DesignSession::renameItem(int index, const QString& caption)
{
    document_.items[size_t(index)].caption = caption;
    emit itemListChanged();
    touch();
}

// --- items

QString DesignSession::nextCaption(const QString& prefix, int renamedItem) const
{
    QStringList others = captions();
    if (renamedItem >= 0)
        others.removeAt(renamedItem);
    return numberedCaption(prefix, others);
}

int DesignSession::appendItem(const ld::LayoutItem& item)
{
    document_.items.push_back(item);
    ids_.push_back(nextId_++);
    selected_.push_back(false);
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
    deselectAll();
    const int index = appendItem(item);
    emit itemListChanged();
    selectItem(index);
    touch();
    return index;
}

void DesignSession::selectItem(int index)
{
    selected_[size_t(index)] = true;
    selectionKind_ = SelectionKind::Items;
    focusItem_ = index;
    emit selectionChanged();
    emit changed();
}

void DesignSession::pressItem(int index, bool shift)
{
    const std::vector<int> selection = selectedItems();
    const bool inMultiple = isSelected(index) && selection.size() > 1;
    if (!shift && !inMultiple)
        deselectAll();
    if (shift && isSelected(index))
        selected_[size_t(index)] = false;
    else
        selected_[size_t(index)] = true;
    selectionKind_ = SelectionKind::Items;
    focusItem_ = index;
    raiseItem(index);
    beginDrag();
    setModified(true);
    emit selectionChanged();
    emit changed();
}

void DesignSession::deselectAll()
{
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
        item.left = dragStart_[size_t(index)].x() + delta.x();
        item.top = dragStart_[size_t(index)].y() + delta.y();
    }
    touch();
}

void DesignSession::resizeItem(int index, QSize size)
{
    ld::LayoutItem& item = document_.items[size_t(index)];
    item.width = std::max(size.width(), kMinItemSize);
    item.height = std::max(size.height(), kMinItemSize);
    focusItem_ = index;
    touch();
}

void DesignSession::removeItem(int index)
{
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
    for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        removeItem(*it);
    focusItem_ = -1;
    emit itemListChanged();
    touch();
    selectPage();
}

void DesignSession::copySelected()
{
    copyList_.clear();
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
    if (selection.empty())
        return;
    for (int index : selection) {
        document_.items[size_t(index)].left += dx;
        document_.items[size_t(index)].top += dy;
    }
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
        item.width = std::max(item.width + dw, kMinItemSize);
        item.height = std::max(item.height + dh, kMinItemSize);
    }
    focusItem_ = selection.back();
    touch();
}

} // namespace tervona::designer
