/*
 * Reads and writes the records of the old notes file and turns one record into a note file. Fields
 * sit at fixed offsets: doubles are read through their little-endian bit pattern, and the text
 * through code page 1254. The converter checks date and time before it writes their keys.
 */
#include "utilities/old_notes_file.h"

#include "common/cp1254.h"
#include "utilities/note_content.h"
#include "utilities/note_file.h"
#include "utilities/note_text.h"

#include <algorithm>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace tervona {

namespace {

// Offsets in a 288-byte record: top and left are 16 bits each, date and time are 8-byte doubles,
// alarm is one byte, and text is a length byte followed by its characters.
constexpr int kTopAt = 0;
constexpr int kLeftAt = 2;
constexpr int kDateAt = 8;
constexpr int kTimeAt = 16;
constexpr int kAlarmAt = 25;
constexpr int kTextAt = 26;

double readDouble(const char* at)
{
    // The bits are read as a little-endian integer and copied into the double, so the byte order
    // is fixed whatever the host's is.
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void writeDouble(char* at, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

OldNotes DecodeOldNotes(const QByteArray& bytes)
{
    OldNotes notes;
    // A trailing partial record is not decoded, only flagged: 600 bytes give two records and
    // complete false.
    const qsizetype count = bytes.size() / kOldNoteRecordSize;
    notes.complete = bytes.size() % kOldNoteRecordSize == 0;
    for (qsizetype r = 0; r < count; ++r) {
        const char* at = bytes.constData() + r * kOldNoteRecordSize;
        OldNoteRecord rec;
        rec.top = qFromLittleEndian<quint16>(at + kTopAt);
        rec.left = qFromLittleEndian<quint16>(at + kLeftAt);
        rec.date = readDouble(at + kDateAt);
        rec.time = readDouble(at + kTimeAt);
        rec.alarm = at[kAlarmAt] != 0;
        const int length = quint8(at[kTextAt]);  // at most 255: always inside the record
        rec.text = fromCp1254(at + kTextAt + 1, length);
        notes.records.push_back(rec);
    }
    return notes;
}

QByteArray EncodeOldNoteRecord(const OldNoteRecord& record)
{
    // Zero-filled, so unused text bytes and the gaps between fields are written as zeros.
    QByteArray bytes(kOldNoteRecordSize, '\0');
    char* at = bytes.data();
    qToLittleEndian(record.top, at + kTopAt);
    qToLittleEndian(record.left, at + kLeftAt);
    writeDouble(at + kDateAt, record.date);
    writeDouble(at + kTimeAt, record.time);
    at[kAlarmAt] = record.alarm ? 1 : 0;
    // Cut to 255 bytes so the length fits its single byte.
    const QByteArray text = toCp1254(record.text).left(255);
    at[kTextAt] = char(text.size());
    std::memcpy(at + kTextAt + 1, text.constData(), size_t(text.size()));
    return bytes;
}

NoteFile OldNoteToNoteFile(const OldNoteRecord& record)
{
    NoteFile file;
    file.setValue(kNoteTop, QString::number(record.top));
    file.setValue(kNoteLeft, QString::number(record.left));
    if (std::isfinite(record.date)) {
        // Only the whole-day part counts; any time held in the date is dropped.
        if (const auto day = ParseDayNumber(QString::number(std::floor(record.date), 'f', 0)))
            file.setValue(kNoteDate, DayNumberText(*day));
    }
    // Non-finite times and those of magnitude 1e9 or more write no hour or minute; a negative time
    // uses the fraction of its absolute value.
    if (std::isfinite(record.time) && std::fabs(record.time) < 1e9) {
        const double fraction = std::fabs(record.time) - std::floor(std::fabs(record.time));
        // Capped at 86399999 so rounding just before midnight cannot reach 24:00: 0.75 gives
        // 64800000 ms, 1080 minutes, "18" and "00"; 0.99999999999 rounds to 86400000, is capped,
        // and gives "23" and "59".
        const qint64 ms = std::min<qint64>(std::llround(fraction * 86400000.0), 86399999);
        const qint64 minutes = ms / 60000;
        file.setValue(kNoteHour, twoDigits(int(minutes / 60)));
        file.setValue(kNoteMinute, twoDigits(int(minutes % 60)));
    }
    file.setValue(kNoteAlarm, NoteBoolNumber(record.alarm));
    file.setValue(kNoteText, EncodeLineBreak(record.text));
    return file;
}

} // namespace tervona
