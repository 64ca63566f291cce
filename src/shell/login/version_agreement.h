#pragma once

#include <QString>

namespace tervona {

class D_Genel;

// SurumKontrol: whether this program may work on the database, by the
// version of the program that last opened it as administrator
// (AYAR.PROG_SURUM).
//
// Server mode, and the administrator's session on a client: the database
// takes this program's version (the AYAR row of Ayar_Ds is updated and
// posted when it differs); always true. Otherwise the version in the
// settings query must equal this program's; when it does not, the user is
// told which version to install, and false.
bool SurumKontrol(D_Genel& genel, bool administratorSession = false);

// The messages of the disagreement, for a database version and a program
// version; empty when they agree.
QString VersionDisagreementMessage(const QString& databaseVersion, const QString& programVersion);

} // namespace tervona
