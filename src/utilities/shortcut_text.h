#pragma once

#include <QKeySequence>
#include <QString>

namespace tervona {

// The text form of a tool's shortcut as the tools files keep it: the
// modifiers "Shift+", "Ctrl+", "Alt+" in that order, then the key's name
// ("F10", "K", "Ins", "Del", "Enter", "BkSp", "PgUp", "PgDn" ...). Empty
// for no shortcut.
QString ShortcutText(QKeyCombination shortcut);

// Reads the text form back, also with the modifiers in another order or
// in Qt's own key names; an empty sequence when it names no key.
QKeySequence ParseShortcutText(const QString& text);

} // namespace tervona
