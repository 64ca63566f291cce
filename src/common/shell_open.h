#pragma once

#include <QString>

#include <functional>

namespace tervona {

// Asks the desktop to open a file, a folder or an address with whatever
// opens it there, without waiting for it. A program file given with
// parameters is started with them. True when the request was accepted;
// nothing is reported otherwise.
bool ShellOpen(const QString& file, const QString& parameters = {});

// ShellOpen for what the user asked to open: when the desktop cannot start
// a program for it, the user is told so in Turkish, with the path, so that
// the file can be opened by hand.
bool ShellOpenOrTell(const QString& file, const QString& parameters = {});
// What the user is told then.
QString ShellOpenFailedMessage(const QString& file);

// Replaces what ShellOpen does, for the whole process; an empty function
// goes back to the desktop. Tests use it to see what would be opened.
using ShellOpenHandler = std::function<bool(const QString& file, const QString& parameters)>;
void setShellOpenHandler(ShellOpenHandler handler);

class ScopedShellOpenHandler {
public:
    explicit ScopedShellOpenHandler(ShellOpenHandler handler);
    ~ScopedShellOpenHandler();
    ScopedShellOpenHandler(const ScopedShellOpenHandler&) = delete;
    ScopedShellOpenHandler& operator=(const ScopedShellOpenHandler&) = delete;

private:
    ShellOpenHandler previous_;
};

// What a missing document is: 1 a tool program the user installs himself,
// 2 a file whose path the user gave, 3 a file that comes with the program.
enum class DocumentKind { Tool = 1, UserFile = 2, ProgramFile = 3 };

// Opens the file as ShellOpenOrTell does when it exists; otherwise tells
// the user it is missing, with advice that depends on kind. True when the
// request to open was accepted.
bool OpenDocument(int kind, const QString& file);
inline bool OpenDocument(DocumentKind kind, const QString& file) { return OpenDocument(int(kind), file); }

} // namespace tervona
