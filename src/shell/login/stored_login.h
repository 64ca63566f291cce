#pragma once

#include <QString>

namespace tervona {

// What a successful login leaves in Data/Ini/Ayar.Ini: the user name as
// typed (USERNAME), the remember-password box that is never ticked
// (PWDHAT 0, USERPWD empty) and, for the administrator, the password as
// the backups read it back (APWD, shifted). False when the file could not
// be written; the reason is in the error log.
bool StoreLoginValues(const QString& typedUserName, const QString& typedPassword, bool administrator);

// The toolbar layout of a user: IniFolder + "Speed_" + the upper-cased
// login name + ".Ini".
QString SpeedBarFileFor(const QString& loginUserName);

// "Yetkili", in whatever letter case it was typed: the key filter of the
// user-name box turns every letter into a capital.
bool IsAdministratorName(const QString& userName);

inline constexpr char16_t kAdministratorName[] = u"Yetkili";

} // namespace tervona
