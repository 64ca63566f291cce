#pragma once

#include "utilities/note_file.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace tervona {

// Day numbers of note dates: days since 30 December 1899.
qint64 DayNumberOf(const QDate& date);
QDate DateOfDayNumber(qint64 day);
// The whole day number as text, without group separators in any locale.
QString DayNumberText(qint64 day);
// Reads a day number as the program or its earlier versions wrote it (a
// whole number, perhaps with a fraction after "," or "."); empty when the
// text is no number or names no date between the years 100 and 9999.
std::optional<qint64> ParseDayNumber(const QString& text);

// What a note file says, each key read with its default when missing or
// unreadable.
struct NoteContent {
    int top = 0;
    int left = 0;
    qint64 day = 0;
    int hour = 8;
    int minute = 0;
    bool alarm = true;
    QString text;  // line breaks decoded
    bool shown = true;

    QDate date() const { return DateOfDayNumber(day); }
    // Empty when the hour or the minute names no time of day: such a note
    // cannot be shown.
    std::optional<QTime> time() const;
};

NoteContent ReadNoteContent(const NoteFile& file);

// What the note dialog saves.
struct NoteDraft {
    QDate date;
    QString hour;    // the hour list's text, "00" to "23"
    QString minute;  // the minute list's text
    bool alarm = false;
    QString text;    // as typed, with its line breaks
    bool shown = true;
};

// Writes the dialog's keys into the file: a new note starts from an empty
// file and gets position 0, 0; an edited note keeps its lines and position.
void WriteNoteDraft(NoteFile& file, const NoteDraft& draft, bool newNote);

} // namespace tervona
