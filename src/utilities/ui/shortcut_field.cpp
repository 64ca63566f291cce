/*
 * A read-only line edit that records the last key combination pressed in it and shows it in the
 * text form the tools files keep. text_ is the value handed out and also what is displayed; both
 * setShortcutText and key presses normalise it through ShortcutText.
 */
#include "utilities/ui/shortcut_field.h"

#include "utilities/shortcut_text.h"

#include <QKeyEvent>

namespace tervona {

ShortcutField::ShortcutField(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setPlaceholderText(QStringLiteral("Yok"));
}

void ShortcutField::setShortcutText(const QString& text)
{
    const QKeySequence key = ParseShortcutText(text);
    // Only the first key of a parsed sequence is kept, and text that does not parse leaves the
    // field empty.
    text_ = key.isEmpty() ? QString() : ShortcutText(key[0]);
    setText(text_);
}

void ShortcutField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
        // Ignoring these keys lets them reach the dialog, so focus still moves and Esc still
        // closes it.
        event->ignore();
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && modifiers == Qt::NoModifier) {
        text_.clear();
        setText(text_);
        return;
    }
    const QString text = ShortcutText(QKeyCombination(modifiers, Qt::Key(key)));
    // A combination with no text form leaves the previous shortcut in place rather than clearing
    // it.
    if (!text.isEmpty()) {
        text_ = text;
        setText(text_);
    }
    event->accept();
}

} // namespace tervona
