/*
 * Small helpers over the workstation settings file Ayar.Ini: a case-insensitive check that it
 * exists, and a read-change-write of its keys that tells the user when writing fails.
 */
#include "shell/settings/workstation_file.h"

#include "common/folders.h"
#include "common/user_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace tervona::settings {

bool WorkstationSettingsFileExists()
{
    const QString wanted = QFileInfo(WorkstationSettingsPath()).fileName();
    // Hidden files are listed too, and names are compared without regard to case, so ayar.ini or
    // AYAR.INI also counts.
    const QStringList files = QDir(IniFolder()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : files) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ChangeWorkstationSettings(const std::function<void(WorkstationSettings&)>& change)
{
    WorkstationSettings settings = LoadWorkstationSettings();
    change(settings);
    // On failure the user is shown the file's native path, and the caller gets false.
    if (SaveWorkstationSettings(settings))
        return true;
    InfoBox(QStringLiteral("Ayar dosyası kaydedilemedi : \r\n")
            + QDir::toNativeSeparators(WorkstationSettingsPath()));
    return false;
}

} // namespace tervona::settings
