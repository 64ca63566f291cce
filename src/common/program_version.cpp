/*
 * Gives the program's version string and its display form.
 */
#include "common/program_version.h"

#include <QStringList>

namespace tervona {

QString ProgramVersion()
{
    return QStringLiteral("s5.05.03");
}

QString VersionText(const QString& version)
{
    if (version.split(u'.', Qt::SkipEmptyParts).size() != 3)
        return version;
    // Drops the last three characters and shows the last two as the beta number.
    return version.left(version.size() - 3) + QStringLiteral(" (Beta-") + version.right(2) + u')';
}

QString ProgramVersionText()
{
    return VersionText(ProgramVersion());
}

} // namespace tervona
