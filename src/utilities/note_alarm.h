#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace tervona {

// A note rings when today is on or after its date and the time of day is
// at or after its time: a note whose day has passed rings every day from
// its time of day on. A date that cannot be read counts as today; a time
// that cannot be read never rings.
bool NoteIsDue(const std::optional<QDate>& date, const std::optional<QTime>& time, const QDateTime& now);

} // namespace tervona
