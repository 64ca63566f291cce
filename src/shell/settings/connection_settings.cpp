/*
 * Reads, checks and stores the workstation's connection settings; the stored server-mode flag is
 * the inverse of the form's client box.
 */
#include "shell/settings/connection_settings.h"

#include "shell/settings/workstation_file.h"

namespace tervona::settings {

QStringList ConnectionProtocols()
{
    return {QStringLiteral("TCP/IP"), QStringLiteral("NetBEUI"), QStringLiteral("SPX")};
}

ConnectionSettings LoadConnectionSettings()
{
    const WorkstationSettings stored = LoadWorkstationSettings();
    return {!stored.serverMode, stored.serverName, stored.databaseFolder, stored.protocol};
}

QString ConnectionSettingsProblem(const ConnectionSettings& settings)
{
    // Server mode needs none of the boxes, so it always passes.
    if (!settings.client)
        return {};
    // Checked in this order; a name made only of spaces counts as empty, so "  " gives the server
    // name message.
    if (settings.serverName.trimmed().isEmpty())
        return QStringLiteral("Server ismini girmelisiniz");
    if (settings.databaseFolder.trimmed().isEmpty())
        return QStringLiteral("Veritabanı yolunu girmelisiniz");
    if (settings.protocol.trimmed().isEmpty())
        return QStringLiteral("İletişim protokolü ismini girmelisiniz");
    return {};
}

bool StoreConnectionSettings(const ConnectionSettings& settings)
{
    return ChangeWorkstationSettings([&](WorkstationSettings& stored) {
        stored.serverMode = !settings.client;
        // Name and folder are stored trimmed, so " srv " becomes "srv"; the protocol is stored as
        // given.
        stored.serverName = settings.serverName.trimmed();
        stored.databaseFolder = settings.databaseFolder.trimmed();
        stored.protocol = settings.protocol;
    });
}

} // namespace tervona::settings
