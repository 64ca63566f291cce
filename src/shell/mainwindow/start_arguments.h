#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

// The program's command line. Only the first argument counts, compared
// after lower-casing: "-sp" starts without the splash and the menu panel's
// picture, "-g" in restore mode; anything else is ignored. The program
// folder may be given before it as "--program-folder FOLDER", which is not
// counted as an argument.
struct StartArguments {
    QString programFolder;  // empty: TERVONA_PROGRAM_DIR or the program's own folder
    QString first;          // the first argument, lower-cased; empty when none
    bool noSplash() const { return first == QLatin1String("-sp"); }
    bool restoreMode() const { return first == QLatin1String("-g"); }
};

// arguments: the command line without the program's name.
StartArguments ParseStartArguments(const QStringList& arguments);

} // namespace tervona
