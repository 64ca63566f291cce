#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tervona {

class NoteFile;

// One note of the old single notes file "not.dat": fixed records of 288
// bytes, little-endian, the text a length byte and up to 255 characters.
struct OldNoteRecord {
    quint16 top = 0;
    quint16 left = 0;
    double date = 0;  // day number
    double time = 0;  // fraction of a day
    bool alarm = false;
    QString text;
};

inline constexpr int kOldNoteRecordSize = 288;

struct OldNotes {
    std::vector<OldNoteRecord> records;
    bool complete = true;  // false when the file ended inside a record
};

OldNotes DecodeOldNotes(const QByteArray& bytes);
QByteArray EncodeOldNoteRecord(const OldNoteRecord& record);

// The note file a record becomes: position, date, hour and minute (two
// digits each), alarm and text; no D_GOSTER, so the note is shown. A date
// or time that is no number of a day leaves its keys out.
NoteFile OldNoteToNoteFile(const OldNoteRecord& record);

} // namespace tervona
