#pragma once

// A test's own server made an office server as an installation makes it:
// tervona-admin server-init, then workstations in client mode on it.

#include "server_fixtures.h"

#include "common/workstation_settings.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace tervona::test {

// tervona-admin (the program at adminProgram) server-init on the server's
// database folder with the administrator's password; a failed command fails
// the test (call it under ASSERT_NO_FATAL_FAILURE).
inline void InitOfficeServer(const QString& adminProgram, const OwnServer& server, const QString& password)
{
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    admin.start(adminProgram, {QStringLiteral("server-init"), QStringLiteral("--server"), server.name(),
                               QStringLiteral("--folder"), server.databaseFolder(),
                               QStringLiteral("--sysdba-password"), server.sysdbaPassword(),
                               QStringLiteral("--password"), password});
    ASSERT_TRUE(admin.waitForFinished(120000));
    ASSERT_EQ(admin.exitCode(), 0) << admin.readAll().toStdString();
}

// The settings of a workstation in client mode on the server, saved in the
// program folder in use; false when they could not be saved.
inline bool SaveClientSettings(const OwnServer& server)
{
    WorkstationSettings settings;
    settings.serverMode = false;
    settings.serverName = server.name();
    settings.databaseFolder = server.databaseFolder();
    return SaveWorkstationSettings(settings);
}

} // namespace tervona::test
