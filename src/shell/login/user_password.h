#pragma once

#include <QString>

namespace tervona {

// PERSONEL.USERPWD keeps a salted one-way hash of the user's password:
//
//   $pbkdf2-sha256$<iterations>$<salt, hex>$<digest, hex>
//
// The database account gets the password itself; the table only lets the
// login tell whether the typed password is the one the administrator gave.
// Databases of older installations hold the password as typed; such a value
// is compared as it is until the next administrator login hashes it
// (UpgradeUserPasswordStorage).

// Width USERPWD needs for a hash; older databases have VARCHAR(20).
inline constexpr int kUserPasswordColumnWidth = 160;

QString HashUserPassword(const QString& password);

// True for a value written by HashUserPassword (whatever its iterations).
bool IsUserPasswordHash(const QString& stored);

// Whether typed is the password stored: a hash is recomputed with its own
// salt and iterations; any other non-empty value is an old clear-text
// password and compared as it is. An empty stored value matches nothing.
bool UserPasswordMatches(const QString& stored, const QString& typed);

} // namespace tervona
