#pragma once

#include <QString>

#include <optional>

namespace tervona {
class D_Genel;
}

namespace tervona::settings {


// The counters of the settings window: the last member number and the
// last decision number handed out.
inline const QString kMemberNumberCounter = QStringLiteral("UYENO_GEN");
inline const QString kDecisionNumberCounter = QStringLiteral("MRZKARARNO_GEN");

// What the counter box shows when the window opens: the counter's current
// value plus 1, the number the next record would get.
int NextCounterNumber(D_Genel& genel, const QString& counter);

// "Değiştir" beside a counter box: asks for the new last number, starting
// from the box's text, and moves the counter there, so that the next
// number handed out is one more. Returns the counter's value afterwards,
// for the box; nothing when the user cancelled or typed something that is
// not a whole number (after the message).
std::optional<int> ChangeCounter(D_Genel& genel, const QString& counter, const QString& shown,
                                 const QString& caption);

} // namespace tervona::settings
