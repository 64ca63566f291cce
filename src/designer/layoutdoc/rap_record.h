#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tervona::layoutdoc {

// One record of a .rap file: 1592 bytes, the same layout for the page
// header, the band and the item records. Each kind uses some of the fields.
namespace rap {

inline constexpr int kRecordSize = 1592;
inline constexpr int kFixedRecords = 8; // header + seven bands

inline constexpr int kBandPresent = 0;   // seven flags, page header band first
inline constexpr int kPlacement = 8;
inline constexpr int kTable = 12;        // text, capacity 50
inline constexpr int kField = 63;        // text, capacity 100
inline constexpr int kKind = 164;
inline constexpr int kFontName = 168;    // text, capacity 50
inline constexpr int kFontSize = 220;
inline constexpr int kFontColour = 224;
inline constexpr int kFontStyle = 228;
inline constexpr int kLeft = 232;        // left margin in the header
inline constexpr int kTop = 236;         // top margin in the header
inline constexpr int kRight = 240;       // right margin in the header
inline constexpr int kBottom = 244;      // bottom margin in the header
inline constexpr int kWidth = 248;
inline constexpr int kHeight = 252;
inline constexpr int kCaption = 256;     // text, capacity 250; picture path in the header
inline constexpr int kAlignment = 507;
inline constexpr int kWrapOrLandscape = 508;
inline constexpr int kLeftLine = 509;
inline constexpr int kRightLine = 510;
inline constexpr int kTopLine = 511;
inline constexpr int kBottomLine = 512;
inline constexpr int kLineWidth = 516;
inline constexpr int kLineColour = 520;
inline constexpr int kBackground = 524;
inline constexpr int kCharacter = 528;

inline constexpr int kTableCapacity = 50;
inline constexpr int kFieldCapacity = 100;
inline constexpr int kFontNameCapacity = 50;
inline constexpr int kCaptionCapacity = 250;

} // namespace rap

// A view on one record's bytes. Writes touch only the bytes of the field
// written: a text writes its length byte and its characters and leaves the
// rest of its field as it was.
class RapRecord {
public:
    explicit RapRecord(char* bytes) : bytes_(bytes) {}

    void setFlag(int offset, bool value) { bytes_[offset] = value ? 1 : 0; }
    void setByte(int offset, quint8 value) { bytes_[offset] = char(value); }
    void setInt(int offset, qint32 value);
    void setColour(int offset, quint32 value) { setInt(offset, qint32(value)); }
    // Stored cut to capacity characters.
    void setText(int offset, int capacity, const QString& text);

private:
    char* bytes_;
};

class ConstRapRecord {
public:
    explicit ConstRapRecord(const char* bytes) : bytes_(bytes) {}

    bool flag(int offset) const { return bytes_[offset] != 0; }
    quint8 byte(int offset) const { return quint8(bytes_[offset]); }
    qint32 integer(int offset) const;
    quint32 colour(int offset) const { return quint32(integer(offset)); }
    // A length byte above the capacity is taken as the capacity.
    QString text(int offset, int capacity) const;

private:
    const char* bytes_;
};

} // namespace tervona::layoutdoc
