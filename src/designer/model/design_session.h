#pragma once

#include "surface_geometry.h"

#include "designer/layoutdoc/layout_document.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <vector>

namespace tervona::designer {

enum class Tool { Select, Text, Data };
enum class SelectionKind { Page, Band, Items };

// Selected items are shown in pure green; their real colour stays in the
// document, so the selection colour never reaches a saved file.
inline constexpr quint32 kSelectionColour = 0x0000FF00;
inline constexpr int kMinItemSize = 5;
inline constexpr int kPresentBandMinimum = 7;
inline constexpr int kNewBandHeight = 50;
inline constexpr int kPasteOffset = 10;

// The layout being drawn and what the user is doing with it: the tool,
// the selection, the copy list and the modified flag. Items are addressed
// by their index in creation order; each also has an id that survives
// other items being deleted.
class DesignSession : public QObject {
    Q_OBJECT
public:
    explicit DesignSession(QObject* parent = nullptr);

    const ld::LayoutDocument& document() const { return document_; }
    // The document as it is written: the selection is not part of it.
    ld::LayoutDocument documentForSaving();
    // Replaces the whole layout (new or opened); nothing is selected.
    void resetDocument(const ld::LayoutDocument& document);

    int itemCount() const { return int(document_.items.size()); }
    const ld::LayoutItem& item(int index) const { return document_.items[size_t(index)]; }
    quint64 itemId(int index) const { return ids_[size_t(index)]; }
    int indexOfId(quint64 id) const;
    QStringList captions() const;
    // Items bottom to top in the order they are drawn (pressing raises one).
    std::vector<int> stackingOrder() const;
    quint32 shownBackground(int index) const;

    Tool tool() const { return tool_; }
    void setTool(Tool tool);

    bool modified() const { return modified_; }
    void setModified(bool modified);

    SelectionKind selectionKind() const { return selectionKind_; }
    ld::Band selectedBand() const { return selectedBand_; }
    bool isSelected(int index) const { return selected_[size_t(index)]; }
    std::vector<int> selectedItems() const;
    // The item last clicked or moved: the one the inspector shows.
    int focusItem() const { return focusItem_; }

    // The page's background picture, drawn at its natural size.
    const QImage& background() const { return background_; }
    void setBackground(const QImage& picture);

    // --- the page and its bands
    void clickPage(QPoint posInPage);
    void clickBand(ld::Band band, QPoint posInBand);
    void selectPage();
    void selectBand(ld::Band band);
    void setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom);
    void setPageSize(qint32 width, qint32 height);
    void moveMarginLine(MarginLine line, int position);
    int bandMinimum(ld::Band band) const;
    void setBandHeight(ld::Band band, int height);
    void setBandPresent(ld::Band band, bool present);
    // Page, band and item fields the inspector edits directly.
    ld::LayoutPage& editPage();
    ld::LayoutBand& editBand(ld::Band band);
    ld::LayoutItem& editItem(int index);
    // A new caption (and tooltip) for an item, also in the object list.
    void renameItem(int index, const QString& caption);

    // --- items
    int placeItem(qint32 placement, QPoint posInParent, qint32 kind);
    void pressItem(int index, bool shift);
    void selectItem(int index);
    void deselectAll();
    void raiseItem(int index);
    // Moves the selected items by delta from where they were when the drag began.
    void beginDrag();
    void dragSelection(QPoint delta);
    void resizeItem(int index, QSize size);
    void deleteSelected();
    void copySelected();
    void paste();
    void nudgeSelected(int dx, int dy);
    void growSelected(int dw, int dh);
    // The prefix numbered with the smallest number no caption uses; the
    // item being renamed, if any, does not count against itself.
    QString nextCaption(const QString& prefix, int renamedItem = -1) const;

signals:
    // Anything drawn changed.
    void changed();
    // Which rows the inspector shows or the values it shows changed.
    void selectionChanged();
    // Captions were added, removed or renamed.
    void itemListChanged();
    void modifiedChanged(bool modified);
    void toolChanged(Tool tool);

private:
    void touch();
    void removeItem(int index);
    int appendItem(const ld::LayoutItem& item);

    ld::LayoutDocument document_;
    std::vector<quint64> ids_;
    std::vector<bool> selected_;
    std::vector<quint64> stackKey_;
    std::vector<QPoint> dragStart_;
    std::vector<quint64> copyList_;
    quint64 nextId_ = 1;
    quint64 nextStackKey_ = 1;
    Tool tool_ = Tool::Select;
    bool modified_ = false;
    SelectionKind selectionKind_ = SelectionKind::Page;
    ld::Band selectedBand_ = ld::Band::PageHeader;
    int focusItem_ = -1;
    QImage background_;
};

} // namespace tervona::designer
