#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace tervona {

// A note's file name, made once when the note is first saved: date and
// time to the millisecond and a random number, e.g. 20080305_14070945_317.INI.
QString NoteFileName(const QDateTime& time, int random);

// The name for a new note in folder that no file there has yet (names
// compared without regard to case): another random number (0 to 9999) is
// drawn while the name is taken. Throws std::runtime_error when every
// number of that millisecond is taken.
QString NewNoteFileName(const QString& folder, const QDateTime& time, const std::function<int()>& random);

} // namespace tervona
