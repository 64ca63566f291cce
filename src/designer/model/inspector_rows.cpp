/*
 * Keeps the text shown in each of the 28 inspector rows and which rows are visible, and rebuilds
 * both from the design session whenever its selection or content changes. A static table gives
 * each row its name, editor kind and starting text. refresh picks the row set for a page, band or
 * item selection and writes the values it has, leaving other rows' texts as they were. Row numbers
 * are 1-based throughout and become array indexes by subtracting 1. Drop-down choices come from
 * fixed lists, from the data table names, or from the field entries cached for the table last
 * shown.
 */
#include "inspector_rows.h"

#include "designer_units.h"
#include "field_vocabulary.h"


namespace tervona::designer {

namespace {

// Indexed by row number minus 1, so the order must match the row constants in the header: entry 1
// is PageHeaderBand and entry 28 is Character.
const RowInfo kRows[kRowCount] = {
    {"Sayfa Başı", RowEditor::YesNo, "Yok"},
    {"Başlık", RowEditor::YesNo, "Yok"},
    {"Detay Başlığı", RowEditor::YesNo, "Yok"},
    {"Detay", RowEditor::YesNo, "Yok"},
    {"Alt Detay", RowEditor::YesNo, "Yok"},
    {"Detay Özeti", RowEditor::YesNo, "Yok"},
    {"Sayfa Altı", RowEditor::YesNo, "Yok"},
    {"Sol Çizgi", RowEditor::YesNo, "Yok"},
    {"Sağ Çizgi", RowEditor::YesNo, "Yok"},
    {"Alt Çizgi", RowEditor::YesNo, "Yok"},
    {"Üst Çizgi", RowEditor::YesNo, "Yok"},
    {"Sol Boşluk", RowEditor::Number, "10"},
    {"Sağ Boşluk", RowEditor::Number, "10"},
    {"Alt Boşluk", RowEditor::Number, "10"},
    {"Üst Boşluk", RowEditor::Number, "10"},
    {"Genişlik", RowEditor::Number, "10"},
    {"Yükseklik", RowEditor::Number, "20"},
    {"Veri Tablosu", RowEditor::TableList, ""},
    {"Veri Alanı", RowEditor::FieldList, ""},
    {"Font", RowEditor::Font, "Font Seçiniz"},
    {"Renk", RowEditor::Colour, "Renk Seçiniz"},
    {"Çizgi Rengi", RowEditor::Colour, "Renk Seçiniz"},
    {"Çizgi Genişliği", RowEditor::Number, "1"},
    {"Metin", RowEditor::Text, "20"},
    {"Kaydırma", RowEditor::YesNo, "Yok"},
    {"Hizalama", RowEditor::Alignment, "Sola"},
    {"Kağit", RowEditor::Paper, "Dikey"},
    {"Karakter", RowEditor::Number, "-1"},
};

QString yesNo(bool on)
{
    return on ? kYes : kNo;
}

QString alignmentText(quint8 alignment)
{
    switch (alignment) {
    case ld::kAlignRight: return QStringLiteral("Sağa");
    case ld::kAlignCentre: return QStringLiteral("Ortaya");
    default: return QStringLiteral("Sola");
    }
}

// Writes the yes/no text of the four frame-line rows, 8 to 11.
void showFrame(std::array<QString, kRowCount>& texts, const ld::FrameLines& frame)
{
    // frameLineOfRow takes a non-const reference, so the frame is read through a local copy.
    ld::FrameLines f = frame;
    for (int r = row::LeftLine; r <= row::TopLine; ++r)
        texts[size_t(r - 1)] = yesNo(frameLineOfRow(f, r));
}

} // namespace

// Returns a reference so callers can both read and set the line; any row other than LeftLine,
// RightLine or BottomLine, valid or not, maps to top.
bool& frameLineOfRow(ld::FrameLines& frame, int r)
{
    switch (r) {
    case row::LeftLine: return frame.left;
    case row::RightLine: return frame.right;
    case row::BottomLine: return frame.bottom;
    default: return frame.top;
    }
}

// Expects r from 1 to kRowCount and does no range check.
const RowInfo& rowInfo(int r)
{
    return kRows[r - 1];
}

// Editors not listed, including FieldList, Number and Text, get an empty list; field entries
// depend on the table and are served by InspectorRows::choices.
QStringList fixedChoices(RowEditor editor)
{
    switch (editor) {
    case RowEditor::YesNo: return {kYes, kNo};
    case RowEditor::Alignment: return {QStringLiteral("Sağa"), QStringLiteral("Sola"), QStringLiteral("Ortaya")};
    case RowEditor::Paper: return {QStringLiteral("Yatay"), QStringLiteral("Dikey")};
    case RowEditor::TableList: return dataTableNames();
    default: return {};
    }
}

InspectorRows::InspectorRows(DesignSession& session, DesignerPrompts& prompts, QObject* parent)
    : QObject(parent), session_(session), prompts_(prompts)
{
    // Seeds every row with its starting text; refresh overwrites only the rows the current
    // selection has values for, so the rest keep these texts.
    for (int r = 1; r <= kRowCount; ++r)
        setText(r, QString::fromUtf8(rowInfo(r).initialText));
    // Both signals rebuild the rows, so a value changed elsewhere, such as by dragging, shows at
    // once; refresh also runs here so the rows are right before the first signal arrives.
    connect(&session_, &DesignSession::selectionChanged, this, &InspectorRows::refresh);
    connect(&session_, &DesignSession::changed, this, &InspectorRows::refresh);
    refresh();
}

QStringList InspectorRows::choices(int r) const
{
    // Field rows answer from fieldChoices_, cached at the last refresh, so they follow the table
    // shown then.
    return rowInfo(r).editor == RowEditor::FieldList ? fieldChoices_ : fixedChoices(rowInfo(r).editor);
}

bool InspectorRows::objectListEnabled() const
{
    // An item selection with no items yet leaves the list disabled.
    return session_.selectionKind() == SelectionKind::Items && session_.itemCount() > 0;
}

void InspectorRows::showRows(std::initializer_list<std::pair<int, int>> ranges)
{
    // Hides every row first, then shows each inclusive 1-based range; for example {{8, 11}, {17,
    // 17}} shows the four frame lines and the height row.
    shown_.fill(false);
    for (const auto& [first, last] : ranges)
        for (int r = first; r <= last; ++r)
            shown_[size_t(r - 1)] = true;
}

void InspectorRows::refresh()
{
    const ld::LayoutDocument& doc = session_.document();
    // Stays empty when an item selection has no focus item, which then clears the table row and
    // the field choices below.
    QString table;
    switch (session_.selectionKind()) {
    case SelectionKind::Page: {
        const ld::LayoutPage& page = doc.page;
        // Page selections show the seven band switches, frame lines, margins, size, table, line
        // colour, line width and paper rows.
        showRows({{1, 18}, {22, 23}, {27, 27}});
        // Assumes the band rows follow each other from PageHeaderBand in the order of the page's
        // band flags.
        for (int b = 0; b < ld::kBandCount; ++b)
            setText(row::PageHeaderBand + b, yesNo(page.bandPresent[size_t(b)]));
        showFrame(texts_, page.frame);
        setText(row::Left, pixelsToMmText(page.leftMargin));
        setText(row::Right, pixelsToMmText(page.rightMargin));
        setText(row::Bottom, pixelsToMmText(page.bottomMargin));
        setText(row::Top, pixelsToMmText(page.topMargin));
        setText(row::Width, pixelsToMmText(page.width));
        setText(row::Height, pixelsToMmText(page.height));
        setText(row::LineWidth, QString::number(page.lineWidth));
        setText(row::Paper, page.landscape ? QStringLiteral("Yatay") : QStringLiteral("Dikey"));
        table = page.table;
        break;
    }
    case SelectionKind::Band: {
        const ld::Band b = session_.selectedBand();
        const ld::LayoutBand& band = doc.band(b);
        // Only the sub-detail band shows the table row 18; every band shows frame lines, height,
        // colour, line colour and line width.
        if (b == ld::Band::SubDetail)
            showRows({{8, 11}, {17, 18}, {21, 23}});
        else
            showRows({{8, 11}, {17, 17}, {21, 23}});
        showFrame(texts_, band.frame);
        setText(row::Height, pixelsToMmText(band.height));
        setText(row::LineWidth, QString::number(band.lineWidth));
        // Other bands report the page's table, so the field choices still follow the page.
        table = b == ld::Band::SubDetail ? band.table : doc.page.table;
        break;
    }
    case SelectionKind::Items: {
        bool texts = false, fields = false;
        // Sorts the selection into text and data-field items, because the rows shown depend on
        // which kinds are present.
        for (int index : session_.selectedItems())
            (session_.item(index).kind == ld::kDataField ? fields : texts) = true;
        const int focus = session_.focusItem();
        // With nothing selected but a focus item, that item alone decides the row set.
        if (!texts && !fields && focus >= 0)
            (session_.item(focus).kind == ld::kDataField ? fields : texts) = true;
        // Mixed selections leave out the table, field, caption and character rows; data fields
        // alone add table, field and character, and text items alone add caption. No item set
        // shows rows 13 and 14.
        if (texts && fields)
            showRows({{8, 12}, {15, 17}, {20, 23}, {25, 26}});
        else if (fields)
            showRows({{8, 12}, {15, 23}, {25, 26}, {28, 28}});
        else
            showRows({{8, 12}, {15, 17}, {20, 26}});
        // Without a focus item the row set changes but the values keep their previous texts.
        if (focus < 0)
            break;
        // Values come from the focus item only, even when several items are selected.
        const ld::LayoutItem& item = session_.item(focus);
        showFrame(texts_, item.frame);
        setText(row::Left, pixelsToMmText(item.left));
        setText(row::Top, pixelsToMmText(item.top));
        setText(row::Width, pixelsToMmText(item.width));
        setText(row::Height, pixelsToMmText(item.height));
        setText(row::Field, item.field);
        setText(row::LineWidth, QString::number(item.lineWidth));
        setText(row::Caption, item.caption);
        setText(row::WordWrap, yesNo(item.wordWrap));
        setText(row::Alignment, alignmentText(item.alignment));
        setText(row::Character, QString::number(item.characterPosition));
        table = item.table;
        break;
    }
    }
    // Runs for every selection kind, so the table row and the field choices always match the table
    // found above, or are empty for none.
    setText(row::Table, table);
    fieldChoices_ = fieldEntriesOf(table);
    // Sent after texts, visibility and choices are all updated, so listeners read them in step.
    emit refreshed();
}

} // namespace tervona::designer
