/*
 * Decides two post-login notices from the session and the data module: the changed-records list
 * and the birthday list.
 */
#include "shell/mainwindow/session_notices.h"

#include "data/d_genel.h"
#include "data/session_state.h"
#include "shell/mainwindow/changed_records_notice.h"

namespace tervona {

bool ChangedRecordsNoticeDue(D_Genel& genel, const QDate& day)
{
    const SessionState& s = session();
    // The check stops before querying when the user is head office or the main database is not
    // connected.
    if (s.HeadOfficeUser || !genel.isConnected())
        return false;
    return HasChangedRecords(genel.Tervona_DB, genel.Tervona_Tr, s.UserBranchCode, day);
}

bool BirthdayListWanted(D_Genel& genel)
{
    DataSet& ayar = genel.Ayar_Ds;
    if (!ayar.isActive() || ayar.isEmpty())
        return false;
    const QVariant flag = ayar.value(QStringLiteral("DOGUMUYAR"));
    // A null flag, like a closed or empty Ayar_Ds, counts as not wanted; only the value 1 opens
    // the list.
    return !flag.isNull() && flag.toInt() == 1;
}

} // namespace tervona
