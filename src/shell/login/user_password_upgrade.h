#pragma once

namespace tervona {

class D_Genel;

// Run at every administrator login, after the schema upgrade: brings
// PERSONEL.USERPWD to the width of a password hash (older databases have
// VARCHAR(20)) and replaces every password still stored as typed by its
// hash. A database already in that state is left alone. Failures are
// written to the error log and never shown, as with the other upgrade
// steps; the next administrator login tries again.
void UpgradeUserPasswordStorage(D_Genel& genel);

} // namespace tervona
