/*
 * Picks the program folder option out of the command line and keeps the first other argument,
 * lower-cased: {"--program-folder", "/opt/t", "-SP"} gives "/opt/t" and "-sp".
 */
#include "shell/mainwindow/start_arguments.h"

namespace tervona {

StartArguments ParseStartArguments(const QStringList& arguments)
{
    StartArguments parsed;
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // A final bare "--program-folder" with nothing after it falls through to rest; a later
        // folder option overrides an earlier one.
        if (a == QLatin1String("--program-folder") && i + 1 < arguments.size()) {
            parsed.programFolder = arguments.at(++i);
        } else if (a.startsWith(QLatin1String("--program-folder="))) {
            parsed.programFolder = a.mid(int(qstrlen("--program-folder=")));
        } else {
            rest << a;
        }
    }
    if (!rest.isEmpty())
        parsed.first = rest.first().toLower();
    return parsed;
}

} // namespace tervona
