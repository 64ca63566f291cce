#pragma once

#include <QString>

namespace tervona {

// How note windows and the note dialog write dates and times.
inline const QString kNoteDateFormat = QStringLiteral("dd.MM.yyyy");
inline const QString kNoteLongTimeFormat = QStringLiteral("HH:mm:ss");
inline const QString kNoteShortTimeFormat = QStringLiteral("HH:mm");
inline const QString kNoteLongDateFormat = QStringLiteral("dd MMMM yyyy dddd");

} // namespace tervona
