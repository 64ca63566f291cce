/*
 * Writes a successful login's values into the workstation settings, builds the per-user toolbar
 * file name, and compares a name with the administrator's without regard to case.
 */
#include "shell/login/stored_login.h"

#include "common/error_log.h"
#include "common/folders.h"
#include "common/workstation_settings.h"

namespace tervona {

bool StoreLoginValues(const QString& typedUserName, const QString& typedPassword, bool administrator)
{
    WorkstationSettings settings = LoadWorkstationSettings();
    settings.lastUserName = typedUserName;
    // Every successful login clears any remembered password, whatever was stored before.
    settings.rememberPassword = false;
    settings.rememberedPassword.clear();
    if (administrator)
        SetAdministratorPassword(settings, typedPassword);
    if (SaveWorkstationSettings(settings))
        return true;
    AppendErrorLog(QStringLiteral("Giriş bilgileri yazılamadı: ") + WorkstationSettingsPath());
    return false;
}

QString SpeedBarFileFor(const QString& loginUserName)
{
    return IniFolder() + QStringLiteral("Speed_") + loginUserName.toUpper() + QStringLiteral(".Ini");
}

bool IsAdministratorName(const QString& userName)
{
    // For example, "YETKILI", "yetkili" and "Yetkili" all match.
    return userName.compare(QString::fromUtf16(kAdministratorName), Qt::CaseInsensitive) == 0;
}

} // namespace tervona
