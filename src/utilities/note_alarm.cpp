/*
 * Decides whether a note's alarm is due, comparing its date (today when missing or invalid) and
 * its time with now.
 */
#include "utilities/note_alarm.h"

namespace tervona {

bool NoteIsDue(const std::optional<QDate>& date, const std::optional<QTime>& time, const QDateTime& now)
{
    if (!time || !time->isValid())
        return false;
    const QDate day = date && date->isValid() ? *date : now.date();
    return now.date() >= day && now.time() >= *time;
}

} // namespace tervona
