#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tervona {

// The keys of a note file, in the order a new note's file holds them.
inline const QString kNoteTop = QStringLiteral("D_UST");
inline const QString kNoteLeft = QStringLiteral("D_SOL");
inline const QString kNoteDate = QStringLiteral("D_TARIH");
inline const QString kNoteHour = QStringLiteral("D_SAAT1");
inline const QString kNoteMinute = QStringLiteral("D_SAAT2");
inline const QString kNoteAlarm = QStringLiteral("D_ALARM");
inline const QString kNoteText = QStringLiteral("D_NOT");
inline const QString kNoteShown = QStringLiteral("D_GOSTER");

// A note file: "KEY=value" lines without sections, code page 1254, CR LF
// line ends. Lines keep their place when the file is written back; a
// changed value is replaced in place, a new key appended, and a key set to
// an empty value removed, since empty values are never written. Keys are
// compared without regard to case; the first line of a key counts. Lines
// that are not "KEY=value" are kept as they are.
class NoteFile {
public:
    // Files larger than this are not notes; reading refuses them.
    static constexpr qint64 kMaxBytes = 1 << 20;

    static NoteFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    // False when the file is missing, unreadable or too large.
    bool load(const QString& path);
    // Writes the whole file; false when it could not be written.
    bool save(const QString& path) const;

    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);

    const QStringList& lines() const { return lines_; }

private:
    int indexOf(const QString& key) const;

    QStringList lines_;
};

} // namespace tervona
