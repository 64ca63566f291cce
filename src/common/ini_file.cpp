/*
 * Keeps an INI file as an ordered list of sections, each holding its lines as parsed, so toBytes
 * writes back everything as read except the entries that were changed. fromBytes and load fill
 * sections_. Lookups go through findSection and findEntry, which take the first case-insensitive
 * match. Setters and removers edit the lists in place and keep a blank line between sections.
 */
#include "common/ini_file.h"

#include "common/cp1254.h"
#include "common/ini_value.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace tervona {

IniFile IniFile::fromBytes(const QByteArray& cp1254Text)
{
    IniFile ini;
    QStringList lines = fromCp1254(cp1254Text).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the line end of the last line
    // The headerless first section exists even when the file starts with a header; its lines are
    // never read as entries.
    ini.sections_.append(Section{});
    for (QString text : lines) {
        if (text.endsWith(u'\r'))
            text.chop(1);
        const QString trimmed = TrimIniBlanks(text);
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            Section section;
            section.hasHeader = true;
            // Without a closing bracket the rest of the line is the name; text after ']' is
            // dropped, so "[Main] ; x" gives "Main".
            section.name = TrimIniBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
            ini.sections_.append(section);
            continue;
        }
        Line line;
        line.text = text;
        const qsizetype equals = text.indexOf(u'=');
        const bool isComment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        // equals > 0 rules out lines that start with '='; a key made only of blanks leaves isEntry
        // false, so the line is kept only as text.
        if (equals > 0 && !isComment && ini.sections_.back().hasHeader) {
            line.key = TrimIniBlanks(text.left(equals));
            line.value = DecodeIniValue(TrimIniBlanks(text.mid(equals + 1)));
            line.isEntry = !line.key.isEmpty();
        }
        ini.sections_.back().lines.append(line);
    }
    return ini;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Section& section : sections_) {
        if (section.hasHeader)
            text += u'[' + section.name + QStringLiteral("]\r\n");
        for (const Line& line : section.lines) {
            // Entries are rebuilt from key and value, so a value is encoded afresh and any blanks
            // around '=' in the original line are lost; other lines are written as read.
            if (line.isEntry)
                text += line.key + u'=' + EncodeIniValue(line.value);
            else
                text += line.text;
            text += QStringLiteral("\r\n");
        }
    }
    return toCp1254(text);
}

bool IniFile::load(const QString& path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error leaves the object emptied by clear() above and gives false.
    if (file.error() != QFileDevice::NoError)
        return false;
    *this = fromBytes(bytes);
    return true;
}

bool IniFile::save(const QString& path, Access access) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Permissions are set on the temporary file before any byte is written, so the contents are
    // never written under wider access.
    if (access == Access::OwnerOnly
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void IniFile::clear()
{
    sections_.clear();
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& section : sections_) {
        if (section.hasHeader && section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    // The non-const overload reuses the const search and removes const from its result, which is
    // allowed because the object itself is non-const here.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniFile::Line* IniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* found = findSection(section);
    if (found == nullptr)
        return nullptr;
    for (const Line& line : found->lines) {
        if (line.isEntry && line.key.compare(key, Qt::CaseInsensitive) == 0)
            return &line;
    }
    return nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& section : sections_) {
        if (section.hasHeader)
            names.append(section.name);
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines) {
            if (line.isEntry)
                names.append(line.key);
        }
    }
    return names;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const Line* line = findEntry(section, key);
    return line != nullptr ? line->value : fallback;
}

bool IniFile::boolValue(const QString& section, const QString& key, bool fallback) const
{
    const Line* line = findEntry(section, key);
    if (line == nullptr)
        return fallback;
    // Words are matched before numbers: " TRUE " gives true, "2" gives true as a nonzero integer,
    // and "yes" gives fallback.
    const QString text = line->value.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number != 0 : fallback;
}

int IniFile::intValue(const QString& section, const QString& key, int fallback) const
{
    const Line* line = findEntry(section, key);
    if (line == nullptr)
        return fallback;
    bool ok = false;
    const int number = line->value.trimmed().toInt(&ok);
    return ok ? number : fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    Section* target = findSection(section);
    if (target == nullptr) {
        // A new section is set apart by one blank line, unless the file is empty or already ends
        // with a blank line.
        const bool fileHasContent = std::any_of(sections_.cbegin(), sections_.cend(), [](const Section& s) {
            return s.hasHeader || !s.lines.isEmpty();
        });
        bool blankAbove = false;
        if (!sections_.isEmpty() && !sections_.back().lines.isEmpty()) {
            const Line& last = sections_.back().lines.back();
            blankAbove = !last.isEntry && TrimIniBlanks(last.text).isEmpty();
        }
        if (fileHasContent && !blankAbove)
            sections_.back().lines.append(Line{}); // a blank line before the new header
        sections_.append(Section{true, section, {}});
        target = &sections_.back();
    }
    qsizetype lastEntry = -1;
    for (qsizetype i = 0; i < target->lines.size(); ++i) {
        Line& line = target->lines[i];
        if (!line.isEntry)
            continue;
        if (line.key.compare(key, Qt::CaseInsensitive) == 0) {
            line.value = value;
            return;
        }
        // When the key is absent, the loop ends with lastEntry at the section's last entry, and
        // the new key goes right after it, ahead of any comments or blanks that follow.
        lastEntry = i;
    }
    // After the last entry; in a section without entries, before the blank
    // lines that separate it from the next section.
    qsizetype at = lastEntry + 1;
    if (lastEntry < 0) {
        at = target->lines.size();
        // For example, the lines [comment, blank, blank] with no entry give at = 1, so the key
        // follows the comment and the blanks stay before the next header.
        while (at > 0 && TrimIniBlanks(target->lines[at - 1].text).isEmpty())
            --at;
    }
    target->lines.insert(at, Line{true, key, value, QString()});
}

void IniFile::setBool(const QString& section, const QString& key, bool value)
{
    setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::setInt(const QString& section, const QString& key, int value)
{
    setValue(section, key, QString::number(value));
}

bool IniFile::removeSection(const QString& section)
{
    auto endsBlank = [](const Section& s) {
        return !s.lines.isEmpty() && !s.lines.back().isEntry && TrimIniBlanks(s.lines.back().text).isEmpty();
    };
    bool removed = false;
    // i advances only past sections that are kept, so every section with the name is removed, not
    // just the first.
    for (qsizetype i = 0; i < sections_.size();) {
        const Section& s = sections_[i];
        if (!s.hasHeader || s.name.compare(section, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        // The blank line that parted it from the next section now parts
        // the one above from it.
        const bool somethingAbove = i > 0 && (sections_[i - 1].hasHeader || !sections_[i - 1].lines.isEmpty());
        // A blank line is added only when the removed section ended with one, another section
        // follows, and the section above has content but no trailing blank.
        if (somethingAbove && i + 1 < sections_.size() && endsBlank(s) && !endsBlank(sections_[i - 1]))
            sections_[i - 1].lines.append(Line{});
        sections_.removeAt(i);
        removed = true;
    }
    return removed;
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    Section* found = findSection(section);
    if (found == nullptr)
        return false;
    for (qsizetype i = 0; i < found->lines.size(); ++i) {
        const Line& line = found->lines[i];
        if (line.isEntry && line.key.compare(key, Qt::CaseInsensitive) == 0) {
            // Only the first matching entry is removed; a later duplicate of the key then becomes
            // the one that is read.
            found->lines.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace tervona
