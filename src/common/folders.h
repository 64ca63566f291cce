#pragma once

#include <QString>

namespace tervona {

// The program's folders. Every result is absolute, uses the native
// separator and ends with one.
//
// The program folder is, in order of precedence: the folder given to
// setProgramFolder, the environment variable TERVONA_PROGRAM_DIR, the folder
// of the running executable.

void setProgramFolder(const QString& folder); // an empty folder clears it

QString ProgramFolder();
QString DataFolder();            // Data
QString IniFolder();             // Data/Ini, created with its parents on every call
QString ReportsFolder();         // Raporlar (user layouts)
QString DefaultLayoutsFolder();  // Defdizayn (shipped layouts)
QString SmsFolder();             // SMS (request files for the gateway)
QString SmsReportFolder();       // SMSRapor (the gateway's reports)
QString TempFolder();            // TEMP
QString NotesFolder();           // Data/Notlar

// A file that comes with the programs (KURULUM.TXT, the help files), its
// name compared without regard to case: in the program folder, else beside
// the programs, where a system-wide installation keeps it while every user
// has a program folder of their own. Where it is in neither, the path it
// would have in the program folder.
QString InstalledFile(const QString& name);
// The same for a folder that comes with the programs (the guide, Yardim).
QString InstalledFolder(const QString& name);

// Creates the folder with its parents when missing; true when it exists.
bool EnsureFolder(const QString& folder);

} // namespace tervona
