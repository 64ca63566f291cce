#pragma once

#include <QString>
#include <QStringList>

namespace tervona::settings {

// What the connection settings window edits: how this workstation reaches
// the databases.
struct ConnectionSettings {
    bool client = false;   // the check box; stored inverted as ServerClient
    QString serverName;    // ServerAdi
    QString databaseFolder; // DBYolu
    QString protocol;      // IletisimPrt

    friend bool operator==(const ConnectionSettings&, const ConnectionSettings&) = default;
};

// The protocols the drop-down offers, in its order.
QStringList ConnectionProtocols();

ConnectionSettings LoadConnectionSettings();

// In client mode every box must be filled: the message for the first
// empty one, or an empty text when the settings may be stored.
QString ConnectionSettingsProblem(const ConnectionSettings& settings);

// Stores the four keys in Ayar.Ini, keeping the others. False (after the
// message) when the file could not be written.
bool StoreConnectionSettings(const ConnectionSettings& settings);

} // namespace tervona::settings
