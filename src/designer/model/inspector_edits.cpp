/*
 * Carries inspector row edits into the session: apply reads the row's editor kind, checks and
 * stores the shown text, then hands the value to a helper that changes whatever the session has
 * selected, be it the page, one band or the selected items. The font and colour choices ask
 * DesignerPrompts for a value seeded from the focused item or the selection, and apply only a
 * confirmed one. Choosing a table also reloads fieldChoices_, the entries the field row will
 * accept afterwards.
 */
#include "inspector_rows.h"

#include "designer_units.h"
#include "field_vocabulary.h"

#include <cmath>

// The edits made through the inspector's rows.
namespace tervona::designer {

namespace {

qint32 whole(double value)
{
    return qint32(std::lround(value));
}

} // namespace

bool InspectorRows::apply(int r, const QString& value)
{
    // Shown afresh once the edit is complete: the session reports a change
    // as soon as a field is handed out for editing, before it is written.
    const bool applied = applyValue(r, value);
    refresh();
    return applied;
}

bool InspectorRows::applyValue(int r, const QString& value)
{
    const RowEditor editor = rowInfo(r).editor;
    if (editor == RowEditor::Number) {
        const std::optional<double> number = readNumber(value);
        // A value that does not read as a number shows kBadValueMessage and returns false before
        // setText, so the row keeps its old text.
        if (!number) {
            prompts_.information(QStringLiteral("Bilgi"), kBadValueMessage);
            return false;
        }
        setText(r, value);
        return applyNumber(r, *number);
    }
    // The field list takes only its own entries; an empty list offers none.
    if (editor == RowEditor::FieldList && !fieldChoices_.contains(value))
        return false;
    setText(r, value);
    const std::vector<int> items = session_.selectedItems();
    switch (editor) {
    // kYes is compared exactly, so any other text counts as no.
    case RowEditor::YesNo: applyYesNo(r, value == kYes); return true;
    case RowEditor::TableList: applyTable(value); return true;
    case RowEditor::FieldList: applyField(value); return true;
    case RowEditor::Text:
        // Only fixed-text items are renamed, but the session is marked modified either way.
        if (session_.selectionKind() == SelectionKind::Items)
            for (int index : items)
                if (session_.item(index).kind == ld::kFixedText)
                    session_.renameItem(index, value);
        session_.setModified(true);
        return true;
    case RowEditor::Alignment: {
        // "Sağa" gives right, "Ortaya" centre, and any other text left.
        const quint8 alignment = value == QStringLiteral("Sağa")     ? ld::kAlignRight
                                 : value == QStringLiteral("Ortaya") ? ld::kAlignCentre
                                                                     : ld::kAlignLeft;
        if (session_.selectionKind() == SelectionKind::Items)
            for (int index : items)
                session_.editItem(index).alignment = alignment;
        session_.setModified(true);
        return true;
    }
    case RowEditor::Paper:
        // Only a page selection takes the paper row; "Yatay" sets landscape and any other text
        // clears it.
        if (session_.selectionKind() == SelectionKind::Page)
            session_.editPage().landscape = value == QStringLiteral("Yatay");
        session_.setModified(true);
        return true;
    default: return false;
    }
}

bool InspectorRows::applyNumber(int r, double value)
{
    // Example: 10 mm gives 10 × 96 / 25.4 = 37.8, rounded to 38 pixels.
    const qint32 pixels = mmToPixels(value);
    switch (session_.selectionKind()) {
    case SelectionKind::Items:
        for (int index : session_.selectedItems()) {
            ld::LayoutItem& item = session_.editItem(index);
            switch (r) {
            case row::Left: item.left = pixels; break;
            case row::Top: item.top = pixels; break;
            // Width and height never go below kMinItemSize pixels, so 0 mm leaves an item
            // kMinItemSize wide.
            case row::Width: item.width = std::max(pixels, kMinItemSize); break;
            case row::Height: item.height = std::max(pixels, kMinItemSize); break;
            // Line width and character position take the typed number itself, rounded rather than
            // converted from millimetres: 2.6 gives 3.
            case row::LineWidth: item.lineWidth = whole(value); break;
            case row::Character: item.characterPosition = whole(value); break;
            default: break;
            }
        }
        break;
    case SelectionKind::Band:
        if (r == row::Height)
            session_.setBandHeight(session_.selectedBand(), pixels);
        else if (r == row::LineWidth)
            session_.editBand(session_.selectedBand()).lineWidth = whole(value);
        break;
    case SelectionKind::Page: {
        // A copy of the page, so each margin row passes the other three margins on unchanged to
        // setMargins.
        const ld::LayoutPage page = session_.document().page;
        switch (r) {
        case row::Left: session_.setMargins(pixels, page.topMargin, page.rightMargin, page.bottomMargin); break;
        case row::Right: session_.setMargins(page.leftMargin, page.topMargin, pixels, page.bottomMargin); break;
        case row::Bottom: session_.setMargins(page.leftMargin, page.topMargin, page.rightMargin, pixels); break;
        case row::Top: session_.setMargins(page.leftMargin, pixels, page.rightMargin, page.bottomMargin); break;
        case row::Width: session_.setPageSize(pixels, page.height); break;
        case row::Height: session_.setPageSize(page.width, pixels); break;
        case row::LineWidth: session_.editPage().lineWidth = whole(value); break;
        default: break;
        }
        break;
    }
    }
    session_.setModified(true);
    return true;
}

void InspectorRows::applyYesNo(int r, bool on)
{
    switch (session_.selectionKind()) {
    case SelectionKind::Page:
        // Band rows map to ld::Band by their offset from row::PageHeaderBand, so the page band
        // rows must stay in the same order as the Band values.
        if (r >= row::PageHeaderBand && r <= row::PageFooterBand)
            session_.setBandPresent(ld::Band(r - row::PageHeaderBand), on);
        else if (r >= row::LeftLine && r <= row::TopLine)
            frameLineOfRow(session_.editPage().frame, r) = on;
        break;
    case SelectionKind::Band:
        if (r >= row::LeftLine && r <= row::TopLine)
            frameLineOfRow(session_.editBand(session_.selectedBand()).frame, r) = on;
        break;
    case SelectionKind::Items:
        for (int index : session_.selectedItems()) {
            if (r >= row::LeftLine && r <= row::TopLine)
                frameLineOfRow(session_.editItem(index).frame, r) = on;
            else if (r == row::WordWrap)
                session_.editItem(index).wordWrap = on;
        }
        break;
    }
    session_.setModified(true);
}

void InspectorRows::applyTable(const QString& table)
{
    switch (session_.selectionKind()) {
    case SelectionKind::Page: session_.editPage().table = table; break;
    case SelectionKind::Band:
        // Of the bands only SubDetail carries a table; another band selection leaves the document
        // as it is, yet is still marked modified.
        if (session_.selectedBand() == ld::Band::SubDetail)
            session_.editBand(ld::Band::SubDetail).table = table;
        break;
    case SelectionKind::Items:
        for (int index : session_.selectedItems())
            session_.editItem(index).table = table;
        break;
    }
    session_.setModified(true);
    // The field row's choices follow the table just set; an unknown table gives an empty list,
    // after which every field value is refused.
    fieldChoices_ = fieldEntriesOf(table);
    emit refreshed();
}

void InspectorRows::applyField(const QString& entry)
{
    if (session_.selectionKind() == SelectionKind::Items)
        for (int index : session_.selectedItems()) {
            session_.editItem(index).field = entry;
            session_.renameItem(index, session_.nextCaption(entry, index));
        }
    session_.setModified(true);
}

ItemFont InspectorRows::focusFont() const
{
    ItemFont font;
    // With no focused item (focusItem below zero) the dialog starts from an ItemFont named "Arial"
    // at the struct's default size 10, colour 0 and no style bits.
    if (const int focus = session_.focusItem(); focus >= 0) {
        const ld::LayoutItem& item = session_.item(focus);
        font = {item.fontName, item.fontSize, item.fontColour, item.fontStyle};
    } else {
        font.name = QStringLiteral("Arial");
    }
    return font;
}

void InspectorRows::chooseFont()
{
    // A cancelled dialog gives no value and changes nothing.
    if (const std::optional<ItemFont> font = prompts_.chooseFont(focusFont()))
        applyFont(*font);
}

void InspectorRows::applyFont(const ItemFont& font)
{
    // Fonts apply only to selected items; with a page or band selected the choice is dropped
    // without a refresh.
    if (session_.selectionKind() != SelectionKind::Items)
        return;
    for (int index : session_.selectedItems()) {
        ld::LayoutItem& item = session_.editItem(index);
        item.fontName = font.name;
        item.fontSize = font.size;
        item.fontColour = font.colour;
        item.fontStyle = font.style;
    }
    refresh();
}

void InspectorRows::chooseColour(int r)
{
    const ld::LayoutDocument& doc = session_.document();
    // Black unless the selection offers a colour; a page always starts from its line colour
    // whatever the row, and items from the focused item, black when none has focus.
    quint32 initial = ld::kBlack;
    switch (session_.selectionKind()) {
    case SelectionKind::Page: initial = doc.page.lineColour; break;
    case SelectionKind::Band: {
        const ld::LayoutBand& band = doc.band(session_.selectedBand());
        initial = r == row::Colour ? band.backgroundColour : band.lineColour;
        break;
    }
    case SelectionKind::Items:
        if (const int focus = session_.focusItem(); focus >= 0)
            initial = r == row::Colour ? session_.item(focus).backgroundColour : session_.item(focus).lineColour;
        break;
    }
    if (const std::optional<quint32> colour = prompts_.chooseColour(initial))
        applyColour(r, *colour);
}

void InspectorRows::applyColour(int r, quint32 colour)
{
    switch (session_.selectionKind()) {
    case SelectionKind::Page:
        // On a page only the line colour row is stored; a background colour chosen there is
        // dropped.
        if (r == row::LineColour)
            session_.editPage().lineColour = colour;
        break;
    case SelectionKind::Band: {
        ld::LayoutBand& band = session_.editBand(session_.selectedBand());
        (r == row::Colour ? band.backgroundColour : band.lineColour) = colour;
        break;
    }
    case SelectionKind::Items:
        // The selection colour as a background would be taken for a selection.
        if (r == row::Colour && colour == kSelectionColour)
            return;
        for (int index : session_.selectedItems()) {
            ld::LayoutItem& item = session_.editItem(index);
            (r == row::Colour ? item.backgroundColour : item.lineColour) = colour;
        }
        break;
    }
    // Reached for every selection kind except a refused selection-coloured item background, which
    // returns before refreshing.
    refresh();
}

} // namespace tervona::designer
