#pragma once

#include <QString>

#include <optional>

namespace tervona {

// The note text is kept on one line of its note file: every line break
// (CR LF, a lone CR or a lone LF) becomes the two characters "^M", and
// every "^M" reads back as CR LF.
QString EncodeLineBreak(const QString& text);
QString DecodeLineBreak(const QString& text);

// Booleans of note files: a number (0 false, any other true) or the words
// True and False in any letter case; anything else is not a boolean.
std::optional<bool> ParseNoteBool(const QString& value);

// How each writer of a note file spells a boolean: the note dialog and the
// alarm check write "-1" and "0", showing, hiding and acknowledging write
// "True" and "False".
QString NoteBoolNumber(bool value);
QString NoteBoolWord(bool value);

} // namespace tervona
