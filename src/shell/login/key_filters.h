#pragma once

class QLineEdit;

namespace tervona::login {

// Key filters of the user-name and password boxes. They act on the text
// as it is typed or pasted, so nothing gets past them either way.

// User names: every character through TrUpperKey, so ASCII capitals,
// digits and "_" only.
void FilterAsUserName(QLineEdit* edit);

// Passwords: "0"–"9" and "a"–"z" only; capitals, Turkish letters and
// punctuation are dropped. The login accepts nothing else, so no other
// box may set a password it could not type.
void FilterAsPassword(QLineEdit* edit);

} // namespace tervona::login
