/*
 * Converts key combinations to and from the tools files' text form. It uses Qt's portable key
 * names, with three of them swapped for the files' spellings, and writes modifiers in a fixed
 * order. Both directions share the modifier table and the name list, and both refuse a lone
 * modifier or an unknown key.
 */
#include "utilities/shortcut_text.h"

#include <QList>
#include <QPair>

namespace tervona {

namespace {

// Key names where the files' spelling differs from Qt's
const QList<QPair<QString, QString>>& fileToQtNames()
{
    static const QList<QPair<QString, QString>> names = {
        {QStringLiteral("BkSp"), QStringLiteral("Backspace")},
        {QStringLiteral("PgDn"), QStringLiteral("PgDown")},
        {QStringLiteral("Enter"), QStringLiteral("Return")},
    };
    return names;
}

struct Modifier {
    const char* text;
    Qt::KeyboardModifier modifier;
};
// The order of this table is the order in which modifiers are written.
constexpr Modifier kModifiers[] = {
    {"Shift+", Qt::ShiftModifier},
    {"Ctrl+", Qt::ControlModifier},
    {"Alt+", Qt::AltModifier},
    {"Meta+", Qt::MetaModifier},
};

bool isModifierKey(int key)
{
    // A lone modifier, an unknown key or no key at all is no shortcut.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_unknown || key == 0;
}

} // namespace

QString ShortcutText(QKeyCombination shortcut)
{
    const int key = int(shortcut.key());
    if (isModifierKey(key))
        return QString();
    QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    // The keypad Enter is written like the main Enter, so both end up as "Enter".
    if (key == Qt::Key_Enter)
        name = QStringLiteral("Return");
    // Qt's spelling is swapped for the file's: Ctrl+Backspace gives "Ctrl+BkSp".
    for (const auto& [file, qt] : fileToQtNames())
        if (name == qt)
            name = file;
    if (name.isEmpty())
        return QString();
    QString text;
    for (const Modifier& m : kModifiers)
        if (shortcut.keyboardModifiers().testFlag(m.modifier))
            text += QLatin1String(m.text);
    return text + name;
}

QKeySequence ParseShortcutText(const QString& text)
{
    QString rest = text.trimmed();
    Qt::KeyboardModifiers modifiers;
    bool found = true;
    // Prefixes are stripped in any order until none matches; the size test keeps a prefix that
    // nothing follows, so "Ctrl+" alone is not stripped to nothing.
    while (found && !rest.isEmpty()) {
        found = false;
        for (const Modifier& m : kModifiers) {
            const QLatin1String prefix(m.text);
            if (rest.size() > prefix.size() && rest.startsWith(prefix, Qt::CaseInsensitive)) {
                modifiers |= m.modifier;
                rest = rest.mid(prefix.size());
                found = true;
            }
        }
    }
    for (const auto& [file, qt] : fileToQtNames())
        if (rest.compare(file, Qt::CaseInsensitive) == 0)
            rest = qt;
    // A comma would let Qt read more than one key sequence, so it is refused here.
    if (rest.isEmpty() || rest.contains(QLatin1Char(',')))
        return QKeySequence();
    const QKeySequence key = QKeySequence::fromString(rest, QKeySequence::PortableText);
    // Refused when Qt finds more than one key, a modifier still inside the rest, or only a
    // modifier key.
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::NoModifier || isModifierKey(int(key[0].key())))
        return QKeySequence();
    return QKeySequence(QKeyCombination(modifiers, key[0].key()));
}

} // namespace tervona
