#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace tervona {

// Turkish upper case: i → İ, ı → I, ç ğ ö ü ş → Ç Ğ Ö Ü Ş, a–z → A–Z.
// Every other character is left as it is.
QString TrUpper(const QString& text);

// Upper case for codes, the way they are stored: a–z → A–Z with i → I, and
// ı → I; every other character is left as it is.
QString CodeUpper(const QString& text);

// Lower case for e-mail and web addresses, without the Turkish dotless rule:
// A–Z → a–z with I → i, İ → i, and Ç Ğ Ö Ü Ş → ç ğ ö ü ş.
QString AddressLower(const QString& text);

// Key filter for code and name boxes. Returns the key to pass on, always an
// ASCII capital, digit, '_' or Backspace (QChar(8)); a null QChar means the
// key is dropped. Turkish letters lose their marks: ş → S, İ and ı → I.
QChar TrUpperKey(QChar key);

inline constexpr char16_t kBackspaceKey = 8;

// Removes the first '&' (menu accelerator marker).
QString StripAmpersand(const QString& text);

// Messages kept on one line in the program write their line breaks as "^M".
QString CaretToCrLf(const QString& text);
QString MessageText(const QString& text);
// CR LF, then lone CR, then lone LF become "^M"; then the first '&' goes.
QString CrLfToCaret(const QString& text);

// SMS bodies: tab, '"', '\'', '<', '>' become blanks, Turkish letters their
// plain Latin letters, and every CR LF one blank.
QString CleanSmsText(const QString& text);

// A Turkish mobile number as 90-5XX-XXXXXXX, or kInvalidGsm.
inline constexpr char kInvalidGsm[] = "????????????";
QString NormaliseGsm(const QString& text);

// Shift of every code-page byte by 21, modulo 256; the length never changes.
// Used for the passwords remembered in the settings file. An obfuscation,
// not a protection.
enum class Shift { Encode, Decode };
QByteArray ShiftText(const QByteArray& cp1254Bytes, Shift direction);
// The text is taken as its code-page bytes; the result holds one character
// per shifted byte, so Decode(Encode(x)) == x for every code-page text.
QString ShiftText(const QString& text, Shift direction);

// round(value × 10^digits) / 10^digits, halves going to the even neighbour.
// The argument order is fixed by the deleted overload: RoundTo(2, 2.345).
double RoundTo(int digits, double value);
template <typename Digits, typename Value>
double RoundTo(Digits, Value) = delete;

} // namespace tervona
