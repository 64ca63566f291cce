#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tervona {

// What a desktop entry file (".desktop") says about starting a program:
// the keys of its [Desktop Entry] group that matter here.
struct DesktopEntry {
    QString type;
    QString name;
    QString icon;
    QString exec;
    QString tryExec;
    QStringList mimeTypes;
    bool hidden = false;
    bool terminal = false;
};

// Reads a desktop entry from the bytes of its file; empty when they hold
// no [Desktop Entry] group. Bytes of any kind are read without harm.
std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& bytes);

// The lists of one group of a MIME association file (mimeapps.list,
// mimeinfo.cache): type -> desktop ids, in the order given.
QHash<QString, QStringList> ParseAssociationGroup(const QByteArray& bytes, const QString& group);

// The words of an Exec value, quoting and escapes undone; empty when the
// quoting is broken.
std::optional<QStringList> SplitExecLine(const QString& exec);

// The program and its arguments for opening one local file: the file's
// path for %f and %F, its file: address for %u and %U, the other field
// codes as the desktop entry rules say; the file's path appended when
// the line names no file. Empty when the line is broken or empty.
std::optional<QStringList> ExecCommandForFile(const DesktopEntry& entry, const QString& entryPath,
                                              const QString& file);

} // namespace tervona
