/*
 * Parses freedesktop desktop entry files and MIME association files, and turns an Exec line into a
 * command for one file. forEachKey is the shared scanner: it decodes the bytes as UTF-8, tracks
 * which [group] each line falls in, and hands every key=value of the wanted group to a callback.
 * ExecCommandForFile splits the Exec value with SplitExecLine, then expands the field codes word
 * by word.
 */
#include "common/desktop_entry.h"

#include <QUrl>

namespace tervona {

namespace {

// Undoes the escapes of a string value: \s \n \t \r \\.
QString unescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A trailing lone backslash is kept as is, and an unknown escape keeps both characters, so
        // \x stays \x.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default:
            out += QLatin1Char('\\');
            out += n;
        }
    }
    return out;
}

QStringList splitList(const QString& value)
{
    QStringList out;
    // Empty items from doubled or trailing semicolons are dropped, so "a.desktop;;b.desktop;"
    // gives two ids.
    for (const QString& part : value.split(QLatin1Char(';'))) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            out << item;
    }
    return out;
}

// Calls f(key, value) for every "key=value" line of the group.
template <typename F>
bool forEachKey(const QByteArray& bytes, const QString& group, F f)
{
    const QString text = QString::fromUtf8(bytes);
    bool inGroup = false;
    bool found = false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Every header line resets inGroup, so keys of a later group are not taken; a repeated
            // header of the wanted group is read again.
            inGroup = line.endsWith(QLatin1Char(']')) && line.mid(1, line.size() - 2) == group;
            found = found || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without '=' and lines with an empty key (eq equals 0).
        if (eq <= 0)
            continue;
        f(line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString());
    }
    // found is true even when the group holds no keys.
    return found;
}

} // namespace

std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& bytes)
{
    DesktopEntry e;
    // Type is compared as written, and the two booleans are true only for the exact text "true". A
    // key given twice keeps its last value.
    const bool found = forEachKey(bytes, QStringLiteral("Desktop Entry"), [&e](const QString& key, const QString& value) {
        if (key == QLatin1String("Type"))
            e.type = value;
        else if (key == QLatin1String("Name"))
            e.name = unescapeValue(value);
        else if (key == QLatin1String("Icon"))
            e.icon = unescapeValue(value);
        else if (key == QLatin1String("Exec"))
            e.exec = unescapeValue(value);
        else if (key == QLatin1String("TryExec"))
            e.tryExec = unescapeValue(value);
        else if (key == QLatin1String("MimeType"))
            e.mimeTypes = splitList(value);
        else if (key == QLatin1String("Hidden"))
            e.hidden = value == QLatin1String("true");
        else if (key == QLatin1String("Terminal"))
            e.terminal = value == QLatin1String("true");
    });
    if (!found)
        return std::nullopt;
    return e;
}

QHash<QString, QStringList> ParseAssociationGroup(const QByteArray& bytes, const QString& group)
{
    QHash<QString, QStringList> out;
    forEachKey(bytes, group, [&out](const QString& key, const QString& value) {
        // Repeated keys, even under duplicate headers, merge into one list in first-seen order
        // without duplicates; operator[] leaves an empty list for a key whose value has no items.
        QStringList& ids = out[key];
        for (const QString& id : splitList(value))
            if (!ids.contains(id))
                ids << id;
    });
    return out;
}

std::optional<QStringList> SplitExecLine(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Inside quotes only the escapes for quote, backquote, dollar and backslash are undone;
        // any other backslash is kept literally.
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()
                       && QStringView(u"\"`$\\").contains(exec.at(i + 1))) {
                word += exec.at(++i);
            } else {
                word += c;
            }
            continue;
        }
        // Whitespace ends a word only outside quotes. Because an opening quote sets inWord, ""
        // yields an empty word, while a bare run of spaces yields none.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote makes the whole line invalid.
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

std::optional<QStringList> ExecCommandForFile(const DesktopEntry& entry, const QString& entryPath, const QString& file)
{
    const std::optional<QStringList> words = SplitExecLine(entry.exec);
    if (!words || words->isEmpty())
        return std::nullopt;
    QStringList out;
    bool fileGiven = false;
    for (qsizetype w = 0; w < words->size(); ++w) {
        const QString& word = words->at(w);
        // A field code standing alone may become several words or none.
        if (word == QLatin1String("%i")) {
            if (!entry.icon.isEmpty())
                out << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        if (w > 0 && (word == QLatin1String("%F") || word == QLatin1String("%U"))) {
            out << (word == QLatin1String("%F") ? file : QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
            fileGiven = true;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if (c != QLatin1Char('%') || i + 1 == word.size()) {
                expanded += c;
                continue;
            }
            const QChar code = word.at(++i);
            switch (code.unicode()) {
            case '%': expanded += QLatin1Char('%'); break;
            case 'f':
            case 'F':
                // Only the first file code in the line receives the file; any later one expands to
                // nothing.
                if (!fileGiven) {
                    expanded += file;
                    fileGiven = true;
                }
                break;
            case 'u':
            case 'U':
                if (!fileGiven) {
                    expanded += QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
                    fileGiven = true;
                }
                break;
            case 'c': expanded += entry.name; break;
            case 'k': expanded += entryPath; break;
            default: break;  // deprecated and unknown codes are dropped
            }
        }
        // A word made only of codes that expand to nothing is dropped, except the program word,
        // whose loss makes the line invalid.
        if (expanded.isEmpty() && !word.isEmpty()) {
            if (w == 0)
                return std::nullopt;
            continue;  // a code that stands for nothing here
        }
        out << expanded;
    }
    if (out.isEmpty() || out.first().isEmpty())
        return std::nullopt;
    // With no file code at all, the path goes last: "viewer --new" gives ["viewer", "--new",
    // file].
    if (!fileGiven)
        out << file;
    return out;
}

} // namespace tervona
