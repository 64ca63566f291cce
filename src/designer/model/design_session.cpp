/*
 * Holds the layout being edited together with what the user is doing to it. document_ holds the
 * items; ids_, stackKey_, selected_ and dragStart_ run parallel to it, one entry per item at the
 * same index. resetDocument rebuilds those vectors whenever the document is replaced. Edits go
 * through the session so that touch can set the modified flag and emit changed. Clicks on the page
 * or a band either place an item with the current tool and then switch back to Select, or change
 * what is selected.
 */
#include "design_session.h"

#include <algorithm>

namespace tervona::designer {

DesignSession::DesignSession(QObject* parent) : QObject(parent) {}

// The selection is cleared before the document is returned by value.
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
    // The counters are never reset, so ids and stack keys from an earlier document are not reused.
    // Two items loaded from one file get consecutive values.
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
    // Linear search. An id that belongs to no current item, for example after a reset, gives -1.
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
    // Sorting indices by stack key puts the lowest key first: keys {5, 2, 9} give the order {1, 0,
    // 2}, so item 2 is drawn on top.
    std::sort(order.begin(), order.end(), [this](int a, int b) { return stackKey_[size_t(a)] < stackKey_[size_t(b)]; });
    return order;
}

quint32 DesignSession::shownBackground(int index) const
{
    return isSelected(index) ? kSelectionColour : item(index).backgroundColour;
}

void DesignSession::setTool(Tool tool)
{
    // Both setters emit only on a real change, so setting the same value twice gives one signal.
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
    // Every edit path funnels through here: it sets the modified flag and asks for a redraw.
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
    // The document is marked modified on every page click, including one that only selects the
    // page.
    setModified(true);
    // A placing tool adds one item at the click, a fixed text for Text and a data field otherwise,
    // placed on the page. The tool then returns to Select, so each click places at most one item.
    if (tool_ != Tool::Select) {
        placeItem(ld::kPlacedOnPage, posInPage, tool_ == Tool::Text ? ld::kFixedText : ld::kDataField);
        setTool(Tool::Select);
        return;
    }
    selectPage();
}

void DesignSession::clickBand(ld::Band band, QPoint posInBand)
{
    // While no band is present, band clicks do nothing at all: they neither place an item nor
    // change the selection.
    if (std::none_of(document_.page.bandPresent.begin(), document_.page.bandPresent.end(), [](bool p) { return p; }))
        return;
    deselectAll();
    if (tool_ != Tool::Select) {
        // The band decides the item's placement code through placementOf.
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
    // Also emits changed, so the view can redraw the newly selected band. selectPage emits only
    // selectionChanged.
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
    // The dragged line's position is turned into a margin value for that line, and only the
    // matching field changes.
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
    // A present band cannot be shorter than 7; an absent one can go down to 0.
    return document_.page.bandPresent[size_t(band)] ? kPresentBandMinimum : 0;
}

void DesignSession::setBandHeight(ld::Band band, int height)
{
    // Heights are clamped up to the minimum: 3 becomes 7 on a present band, stays 3 on an absent
    // one, and a negative value becomes 0 there.
    document_.band(band).height = std::max(height, bandMinimum(band));
    touch();
}

void DesignSession::setBandPresent(ld::Band band, bool present)
{
    // kNewBandHeight (50) is passed along to the document's setBandPresent.
    document_.setBandPresent(band, present, kNewBandHeight);
    touch();
}

ld::LayoutPage& DesignSession::editPage()
{
    // These three accessors call touch on every call, before the caller writes, whether or not the
    // caller then changes anything.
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
    // itemListChanged comes before touch, so the object list updates before the modified and
    // changed signals.
    emit itemListChanged();
    touch();
}

} // namespace tervona::designer
