/*
 * Reads and writes note files as code page 1254 text held as a list of lines. fromBytes splits on
 * any of three line-end forms, and toBytes rejoins every line with CR LF. A file read and written
 * back therefore keeps its lines but has its line ends normalised. Key lookup takes the first line
 * whose text before its first = matches the key, ignoring case.
 */
#include "utilities/note_file.h"

#include "common/cp1254.h"

#include <QFile>
#include <QSaveFile>

namespace tervona {

NoteFile NoteFile::fromBytes(const QByteArray& bytes)
{
    NoteFile file;
    const QString text = fromCp1254(bytes);
    // CR LF, a lone CR and a lone LF each end a line
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        file.lines_.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A last line without a line end is kept; a trailing line end adds no empty line.
    if (start < n)
        file.lines_.append(text.mid(start));
    return file;
}

QByteArray NoteFile::toBytes() const
{
    QByteArray bytes;
    for (const QString& line : lines_) {
        bytes += toCp1254(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool NoteFile::load(const QString& path)
{
    lines_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxBytes)
        return false;
    // Reading one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes)
        return false;
    *this = fromBytes(bytes);
    return true;
}

bool NoteFile::save(const QString& path) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

int NoteFile::indexOf(const QString& key) const
{
    for (int i = 0; i < lines_.size(); ++i) {
        const QString& line = lines_.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString NoteFile::value(const QString& key) const
{
    const int i = indexOf(key);
    if (i < 0)
        return QString();
    const QString& line = lines_.at(i);
    // Everything after the first = is returned, so a value may itself contain =.
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

void NoteFile::setValue(const QString& key, const QString& value)
{
    const int i = indexOf(key);
    if (value.isEmpty()) {
        if (i >= 0)
            lines_.removeAt(i);
        return;
    }
    const QString line = key + QLatin1Char('=') + value;
    if (i >= 0)
        lines_[i] = line;
    else
        lines_.append(line);
}

} // namespace tervona
