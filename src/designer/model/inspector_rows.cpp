#include "inspector_rows.h"

#include "designer_units.h"
#include "field_vocabulary.h"

#include <cmath>

namespace tervona::designer {

namespace {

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

// The frame line a row 8 to 11 stands for.
bool& frameLine(ld::FrameLines& frame, int r)
{
    switch (r) {
    case row::LeftLine: return frame.left;
    case row::RightLine: return frame.right;
    case row::BottomLine: return frame.bottom;
    default: return frame.top;
    }
}

void showFrame(std::array<QString, kRowCount>& texts, const ld::FrameLines& frame)
{
    ld::FrameLines f = frame;
    for (int r = row::LeftLine; r <= row::TopLine; ++r)
        texts[size_t(r - 1)] = yesNo(frameLine(f, r));
}

qint32 whole(double value)
{
    return qint32(std::lround(value));
}

} // namespace

const RowInfo& rowInfo(int r)
{
    return kRows[r - 1];
}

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
    for (int r = 1; r <= kRowCount; ++r)
        setText(r, QString::fromUtf8(rowInfo(r).initialText));
    connect(&session_, &DesignSession::selectionChanged, this, &InspectorRows::refresh);
    connect(&session_, &DesignSession::changed, this, &InspectorRows::refresh);
    refresh();
}

QStringList InspectorRows::choices(int r) const
{
    return rowInfo(r).editor == RowEditor::FieldList ? fieldChoices_ : fixedChoices(rowInfo(r).editor);
}

bool InspectorRows::objectListEnabled() const
{
    return session_.selectionKind() == SelectionKind::Items && session_.itemCount() > 0;
}

void InspectorRows::showRows(std::initializer_list<std::pair<int, int>> ranges)
{
    shown_.fill(false);
    for (const auto& [first, last] : ranges)
        for (int r = first; r <= last; ++r)
            shown_[size_t(r - 1)] = true;
}

void InspectorRows::refresh()
{
    const ld::LayoutDocument& doc = session_.document();
    QString table;
    switch (session_.selectionKind()) {
    case SelectionKind::Page: {
        const ld::LayoutPage& page = doc.page;
        showRows({{1, 18}, {22, 23}, {27, 27}});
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
        if (b == ld::Band::SubDetail)
            showRows({{8, 11}, {17, 18}, {21, 23}});
        else
            showRows({{8, 11}, {17, 17}, {21, 23}});
        showFrame(texts_, band.frame);
        setText(row::Height, pixelsToMmText(band.height));
        setText(row::LineWidth, QString::number(band.lineWidth));
        table = b == ld::Band::SubDetail ? band.table : doc.page.table;
        break;
    }
    case SelectionKind::Items: {
        bool texts = false, fields = false;
        for (int index : session_.selectedItems())
            (session_.item(index).kind == ld::kDataField ? fields : texts) = true;
        const int focus = session_.focusItem();
        if (!texts && !fields && focus >= 0)
            (session_.item(focus).kind == ld::kDataField ? fields : texts) = true;
        if (texts && fields)
            showRows({{8, 12}, {15, 17}, {20, 23}, {25, 26}});
        else if (fields)
            showRows({{8, 12}, {15, 23}, {25, 26}, {28, 28}});
        else
            showRows({{8, 12}, {15, 17}, {20, 26}});
        if (focus < 0)
            break;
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
    setText(row::Table, table);
    fieldChoices_ = fieldEntriesOf(table);
    emit refreshed();
}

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
    case RowEditor::YesNo: applyYesNo(r, value == kYes); return true;
    case RowEditor::TableList: applyTable(value); return true;
    case RowEditor::FieldList: applyField(value); return true;
    case RowEditor::Text:
        if (session_.selectionKind() == SelectionKind::Items)
            for (int index : items)
                if (session_.item(index).kind == ld::kFixedText)
                    session_.renameItem(index, value);
        session_.setModified(true);
        return true;
    case RowEditor::Alignment: {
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
        if (session_.selectionKind() == SelectionKind::Page)
            session_.editPage().landscape = value == QStringLiteral("Yatay");
        session_.setModified(true);
        return true;
    default: return false;
    }
}

bool InspectorRows::applyNumber(int r, double value)
{
    const qint32 pixels = mmToPixels(value);
    switch (session_.selectionKind()) {
    case SelectionKind::Items:
        for (int index : session_.selectedItems()) {
            ld::LayoutItem& item = session_.editItem(index);
            switch (r) {
            case row::Left: item.left = pixels; break;
            case row::Top: item.top = pixels; break;
            case row::Width: item.width = std::max(pixels, kMinItemSize); break;
            case row::Height: item.height = std::max(pixels, kMinItemSize); break;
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
        if (r >= row::PageHeaderBand && r <= row::PageFooterBand)
            session_.setBandPresent(ld::Band(r - row::PageHeaderBand), on);
        else if (r >= row::LeftLine && r <= row::TopLine)
            frameLine(session_.editPage().frame, r) = on;
        break;
    case SelectionKind::Band:
        if (r >= row::LeftLine && r <= row::TopLine)
            frameLine(session_.editBand(session_.selectedBand()).frame, r) = on;
        break;
    case SelectionKind::Items:
        for (int index : session_.selectedItems()) {
            if (r >= row::LeftLine && r <= row::TopLine)
                frameLine(session_.editItem(index).frame, r) = on;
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
        if (session_.selectedBand() == ld::Band::SubDetail)
            session_.editBand(ld::Band::SubDetail).table = table;
        break;
    case SelectionKind::Items:
        for (int index : session_.selectedItems())
            session_.editItem(index).table = table;
        break;
    }
    session_.setModified(true);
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
    if (const std::optional<ItemFont> font = prompts_.chooseFont(focusFont()))
        applyFont(*font);
}

void InspectorRows::applyFont(const ItemFont& font)
{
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
    refresh();
}

} // namespace tervona::designer
