#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tervona {

// A program to start and its arguments.
struct LaunchCommand {
    QString program;
    QStringList arguments;
};

// What the desktop opens a local file with: the default application of
// the file's type (and, failing that, of the types it derives from) in
// the MIME associations of the user and the system, found in the shared
// MIME database and started as its desktop entry says. Empty when no
// program is known for it.
std::optional<LaunchCommand> DesktopOpenCommand(const QString& file);

// How a file is printed: PDF files, pictures and plain text go to the
// default printer through the print service's "lp"; anything else, or
// everything when "lp" is missing, is opened instead (the program that
// opens it can print it).
std::optional<LaunchCommand> DesktopPrintCommand(const QString& file);

// Whether the print service takes the file's type as it is.
bool IsDirectlyPrintable(const QString& file);

enum class DesktopVerb { Open, Print };

// Starts the program for the verb and waits until it has ended, while the
// event loop keeps running. False when nothing could be started.
bool RunDesktopCommandAndWait(const QString& file, DesktopVerb verb);

// Starts the command and waits for its end with the event loop running;
// false when it could not be started.
bool RunAndWait(const LaunchCommand& command);

} // namespace tervona
