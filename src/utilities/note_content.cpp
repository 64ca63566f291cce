/*
 * Converts between note files and their contents. Dates are stored as day counts from a fixed day
 * zero. Reading accepts a fraction after either decimal sign but keeps only the whole day, and
 * rejects days outside the supported range. WriteNoteDraft writes through NoteFile::setValue,
 * which drops any key whose text is empty.
 */
#include "utilities/note_content.h"

#include "utilities/note_text.h"

#include <cmath>

namespace tervona {

namespace {

const QDate kDayZero(1899, 12, 30);
// 1 January 100 and 31 December 9999
constexpr qint64 kFirstDay = -657434;
constexpr qint64 kLastDay = 2958465;

int intValue(const NoteFile& file, const QString& key, int fallback)
{
    bool ok = false;
    const int v = file.value(key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

bool boolValue(const NoteFile& file, const QString& key, bool fallback)
{
    return ParseNoteBool(file.value(key)).value_or(fallback);
}

} // namespace

qint64 DayNumberOf(const QDate& date)
{
    return kDayZero.daysTo(date);
}

QDate DateOfDayNumber(qint64 day)
{
    return kDayZero.addDays(day);
}

QString DayNumberText(qint64 day)
{
    return QString::number(day);
}

std::optional<qint64> ParseDayNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // floor rounds toward earlier days, so -1.5 becomes -2 and 45000.75 becomes 45000.
    const double whole = std::floor(value);
    if (whole < double(kFirstDay) || whole > double(kLastDay))
        return std::nullopt;
    return qint64(whole);
}

std::optional<QTime> NoteContent::time() const
{
    // An out-of-range value, such as an hour of 24 read from the file, gives nullopt rather than
    // an invalid QTime.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

NoteContent ReadNoteContent(const NoteFile& file)
{
    NoteContent c;
    c.top = intValue(file, kNoteTop, 0);
    c.left = intValue(file, kNoteLeft, 0);
    // An unreadable date falls back to day 0, which is day zero itself.
    c.day = ParseDayNumber(file.value(kNoteDate)).value_or(0);
    c.hour = intValue(file, kNoteHour, 8);
    c.minute = intValue(file, kNoteMinute, 0);
    c.alarm = boolValue(file, kNoteAlarm, true);
    c.text = DecodeLineBreak(file.value(kNoteText));
    c.shown = boolValue(file, kNoteShown, true);
    return c;
}

void WriteNoteDraft(NoteFile& file, const NoteDraft& draft, bool newNote)
{
    if (newNote) {
        file = NoteFile();
        file.setValue(kNoteTop, QStringLiteral("0"));
        file.setValue(kNoteLeft, QStringLiteral("0"));
    }
    file.setValue(kNoteDate, DayNumberText(DayNumberOf(draft.date)));
    // Empty hour or minute text removes its key, so a later read gives the defaults 8 and 0.
    file.setValue(kNoteHour, draft.hour);
    file.setValue(kNoteMinute, draft.minute);
    file.setValue(kNoteAlarm, NoteBoolNumber(draft.alarm));
    file.setValue(kNoteText, EncodeLineBreak(draft.text));
    file.setValue(kNoteShown, NoteBoolNumber(draft.shown));
}

} // namespace tervona
