#pragma once

#include <QString>

namespace tervona {

inline const QString kMakerName = QStringLiteral("Kavrelon");
inline const QString kProgramName = QStringLiteral("Tervona");

// The version string the program carries; the database keeps the one of the
// last administrator session to compare against.
QString ProgramVersion(); // "s5.05.03"

// The version as shown in the caption and splash: a string made of three
// dot-separated parts shows its last part as a beta number, "s5.05.03" →
// "s5.05 (Beta-03)"; any other string is shown as it is.
QString VersionText(const QString& version);
QString ProgramVersionText(); // VersionText(ProgramVersion())

} // namespace tervona
