#pragma once

#include <QString>

namespace tervona {

// The message as one recipient would get it ("Örnek Mesaj"): "#1" the
// member number, "#2" the first name, "#3" the surname (every occurrence,
// case-sensitive, in that order), passed through CleanSmsText and cut to
// 160 characters.
QString SmsPreview(const QString& message, const QString& memberNo, const QString& name, const QString& surname);

inline constexpr int kSmsLength = 160;

// What is left of the 160 characters: "147/160".
QString SmsCounter(const QString& text);

} // namespace tervona
