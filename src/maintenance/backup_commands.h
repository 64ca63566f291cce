#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// Backups for scheduled jobs, with the backup sets and record files the
// program's dialogs make:
//   backup  --program-folder DIR [--target DIR] [--password PW]
//           [--server HOST[/PORT] --folder PATH [--user NAME]]
//   restore --record FILE.IBD [--program-folder DIR] [--password PW]
//   restore --set DIR --program-folder DIR [--password PW]
// The server's progress lines go to out. Returns 0 when every file was
// backed up or restored, else 2 after a message on err.
int RunBackupCommand(const QString& command, const QStringList& arguments, QTextStream& out, QTextStream& err);

bool IsBackupCommand(const QString& command);

} // namespace tervona
