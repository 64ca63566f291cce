#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace tervona::layoutdoc {

// One print layout: the page, its seven bands and the items placed on the
// page or in a band. Lengths are pixels at 96 per inch; colours are stored
// values, 0x00BBGGRR for an RGB colour, top byte 0xFF for a system colour.

enum class Band { PageHeader, Title, ColumnHeader, Detail, SubDetail, Summary, PageFooter };
inline constexpr int kBandCount = 7;

// Where an item sits: directly on the page, or in one of the bands.
inline constexpr qint32 kPlacedOnPage = 1;
inline constexpr qint32 placementOf(Band band) { return qint32(band) + 2; }

inline constexpr qint32 kFixedText = 1;
inline constexpr qint32 kDataField = 2;

inline constexpr quint8 kAlignLeft = 0;
inline constexpr quint8 kAlignRight = 1;
inline constexpr quint8 kAlignCentre = 2;

inline constexpr quint8 kBold = 1;
inline constexpr quint8 kItalic = 2;
inline constexpr quint8 kUnderline = 4;
inline constexpr quint8 kStrikeOut = 8;

inline constexpr quint32 kWhite = 0x00FFFFFF;
inline constexpr quint32 kBlack = 0;

struct FrameLines {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    friend bool operator==(const FrameLines&, const FrameLines&) = default;
};

struct LayoutPage {
    std::array<bool, kBandCount> bandPresent{};
    QString table;                 // the report's data table
    qint32 leftMargin = 38;
    qint32 topMargin = 38;
    qint32 rightMargin = 38;
    qint32 bottomMargin = 38;
    qint32 width = 794;
    qint32 height = 1123;
    QString backgroundPicture;     // used by the designer only
    bool landscape = false;
    FrameLines frame;
    qint32 lineWidth = 1;
    quint32 lineColour = kBlack;
    friend bool operator==(const LayoutPage&, const LayoutPage&) = default;
};

struct LayoutBand {
    qint32 height = 1;             // an absent band is stored 1 high
    FrameLines frame;
    qint32 lineWidth = 1;
    quint32 lineColour = kBlack;
    quint32 backgroundColour = kWhite;
    QString table;                 // read for the sub-detail band only
    friend bool operator==(const LayoutBand&, const LayoutBand&) = default;
};

struct LayoutItem {
    qint32 placement = kPlacedOnPage;
    QString table;
    QString field;                 // column name, hyphen, label: "ADI-Adı"
    qint32 kind = kFixedText;
    QString fontName = QStringLiteral("Arial");
    qint32 fontSize = 10;
    quint32 fontColour = kBlack;
    quint8 fontStyle = 0;
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 100;
    qint32 height = 17;
    QString caption;
    quint8 alignment = kAlignLeft;
    bool wordWrap = false;
    FrameLines frame;
    qint32 lineWidth = 1;
    quint32 lineColour = kBlack;
    quint32 backgroundColour = kWhite;
    qint32 characterPosition = -1; // n >= 1 prints only the n-th character
    friend bool operator==(const LayoutItem&, const LayoutItem&) = default;
};

struct LayoutDocument {
    LayoutPage page;
    std::array<LayoutBand, kBandCount> bands{};
    std::vector<LayoutItem> items;

    LayoutBand& band(Band b) { return bands[size_t(b)]; }
    const LayoutBand& band(Band b) const { return bands[size_t(b)]; }
    // Switches a band on at height h (or off, at the stored height 1).
    void setBandPresent(Band b, bool present, qint32 h = 50);
    friend bool operator==(const LayoutDocument&, const LayoutDocument&) = default;
};

// The Turkish name of a band as the designer shows it.
QString bandCaption(Band band);

} // namespace tervona::layoutdoc
