/*
 * Turns a layout into JSON for reading by administrators. layoutToJson writes the page header,
 * then one object per band in the order of kBandKeys, then one object per item in document order,
 * all under kind "rap". mergedLayoutToJson writes a merged layout under kind "brp". Colours and
 * frame lines go through the same two helpers, so every record kind formats them alike.
 */
#include "layout_json.h"

#include <QJsonArray>

namespace tervona::layoutdoc {

namespace {

// Always "0x" plus eight upper-case hex digits, zero-padded; for example 255 becomes "0x000000FF"
// and 0x00ABCDEF becomes "0x00ABCDEF".
QString colour(quint32 value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QJsonObject frame(const FrameLines& f)
{
    return {{"left", f.left}, {"right", f.right}, {"top", f.top}, {"bottom", f.bottom}};
}

// Indexed by the Band value: header() walks it by position and band() indexes it with int(which),
// so its order must match the Band enumeration.
const char* const kBandKeys[kBandCount] = {"pageHeader", "title", "columnHeader", "detail",
                                           "subDetail",  "summary", "pageFooter"};

QJsonObject header(const LayoutPage& p)
{
    QJsonObject present;
    // Keyed by band name rather than written as an array, so each flag in the JSON names its band.
    for (int b = 0; b < kBandCount; ++b)
        present.insert(QLatin1String(kBandKeys[b]), p.bandPresent[size_t(b)]);
    return {{"bandPresent", present},
            {"table", p.table},
            {"leftMargin", p.leftMargin},
            {"topMargin", p.topMargin},
            {"rightMargin", p.rightMargin},
            {"bottomMargin", p.bottomMargin},
            {"width", p.width},
            {"height", p.height},
            {"backgroundPicture", p.backgroundPicture},
            {"landscape", p.landscape},
            {"frame", frame(p.frame)},
            {"lineWidth", p.lineWidth},
            {"lineColour", colour(p.lineColour)}};
}

QJsonObject band(Band which, const LayoutBand& b)
{
    // Each band object carries both its key and its display caption from bandCaption, so it can be
    // read without knowing the band order.
    return {{"band", QLatin1String(kBandKeys[int(which)])},
            {"caption", bandCaption(which)},
            {"height", b.height},
            {"frame", frame(b.frame)},
            {"lineWidth", b.lineWidth},
            {"lineColour", colour(b.lineColour)},
            {"backgroundColour", colour(b.backgroundColour)},
            {"table", b.table}};
}

QJsonObject item(const LayoutItem& i)
{
    // Writes the four named bits as booleans and also the whole byte under "value", so any bits
    // outside those four are still visible.
    QJsonObject style{{"bold", (i.fontStyle & kBold) != 0},
                      {"italic", (i.fontStyle & kItalic) != 0},
                      {"underline", (i.fontStyle & kUnderline) != 0},
                      {"strikeOut", (i.fontStyle & kStrikeOut) != 0},
                      {"value", int(i.fontStyle)}};
    return {{"placement", i.placement},
            {"table", i.table},
            {"field", i.field},
            {"kind", i.kind},
            {"fontName", i.fontName},
            {"fontSize", i.fontSize},
            {"fontColour", colour(i.fontColour)},
            {"fontStyle", style},
            {"left", i.left},
            {"top", i.top},
            {"width", i.width},
            {"height", i.height},
            {"caption", i.caption},
            {"alignment", int(i.alignment)},
            {"wordWrap", i.wordWrap},
            {"frame", frame(i.frame)},
            {"lineWidth", i.lineWidth},
            {"lineColour", colour(i.lineColour)},
            {"backgroundColour", colour(i.backgroundColour)},
            {"characterPosition", i.characterPosition}};
}

} // namespace

QJsonObject layoutToJson(const LayoutDocument& document)
{
    QJsonArray bands;
    // Band(b) and bands[b] share the index b, so each object's "band" key names the record it was
    // built from.
    for (int b = 0; b < kBandCount; ++b)
        bands.append(band(Band(b), document.bands[size_t(b)]));
    QJsonArray items;
    for (const LayoutItem& i : document.items)
        items.append(item(i));
    return {{"kind", "rap"}, {"header", header(document.page)}, {"bands", bands}, {"items", items}};
}

QJsonObject mergedLayoutToJson(const MergedLayoutReadResult& merged, const QStringList& resolvedPaths)
{
    // The names and the paths are written as the caller passes them, and are matched by position
    // only.
    return {{"kind", "brp"},
            {"names", QJsonArray::fromStringList(merged.names)},
            {"paths", QJsonArray::fromStringList(resolvedPaths)}};
}

} // namespace tervona::layoutdoc
