#include "data/fb/fb_error.h"

#include <ibase.h>

#include <algorithm>

namespace tervona::fb {

FbError::FbError(QString message, std::vector<intptr_t> codes, QStringList arguments, QString sqlState)
    : std::runtime_error(message.toStdString()),
      message_(std::move(message)),
      codes_(std::move(codes)),
      arguments_(std::move(arguments)),
      sqlState_(std::move(sqlState))
{
}

bool FbError::has(intptr_t code) const
{
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

namespace {

// The text argument that follows a word in the arguments list, e.g. the
// table after "TABLE" in "no permission for SELECT access to TABLE X".
QString argumentAfter(const QStringList& args, const QString& word)
{
    const int i = args.indexOf(word);
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : QString();
}

// "violation of PRIMARY or UNIQUE KEY constraint "INTEG_25" on table "OGRENIM""
// carries the constraint and table as quoted words of the message.
QString quotedWordAfter(const QString& message, const QString& marker)
{
    const int at = message.indexOf(marker);
    if (at < 0)
        return {};
    const int open = message.indexOf(QLatin1Char('"'), at + marker.size());
    const int close = open < 0 ? -1 : message.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

DbErrorKind permissionKind(const QString& verb)
{
    const QString v = verb.toUpper();
    if (v == QLatin1String("INSERT"))
        return DbErrorKind::NoPermissionInsert;
    if (v == QLatin1String("UPDATE"))
        return DbErrorKind::NoPermissionUpdate;
    if (v == QLatin1String("DELETE"))
        return DbErrorKind::NoPermissionDelete;
    return DbErrorKind::NoPermissionSelect;
}

} // namespace

DbErrorFacts FbError::facts() const
{
    DbErrorFacts f;
    // Order matters: an account that exists also reports a unique key
    // violation in the security database, and a lost connection can
    // report a network error as well. Adding an account fails with the
    // same leading code for other reasons too (an account without the
    // right to add accounts gets a missing INSERT privilege under it), so
    // only the key violation under it means the name is taken.
    const bool addingAccountFailed = has(isc_gsec_err_add) || has(isc_error_adding_sec_record);
    if ((addingAccountFailed && (has(isc_unique_key_violation) || has(isc_no_dup)))
        || message_.contains(QLatin1String("USER_NAME_INDEX"))) {
        f.kind = DbErrorKind::AccountExists;
    } else if (has(isc_login) || has(isc_sec_context)) {
        f.kind = DbErrorKind::LoginFailed;
    } else if (has(isc_net_read_err) || has(isc_net_write_err) || has(isc_lost_db_connection) || has(isc_att_shutdown)
               || has(isc_shutdown)) {
        f.kind = DbErrorKind::ConnectionLost;
    } else if (has(isc_network_error) || has(isc_net_connect_err) || has(isc_net_lookup_err) || has(isc_host_unknown)
               || has(isc_unavailable)) {
        f.kind = DbErrorKind::NetworkUnreachable;
        f.serverNotAnswering = has(isc_net_connect_err) && !has(isc_net_lookup_err) && !has(isc_host_unknown);
    } else if (has(isc_deadlock) || has(isc_update_conflict) || has(isc_lock_conflict)) {
        f.kind = DbErrorKind::UpdateConflict;
    } else if (has(isc_no_priv)) {
        f.kind = permissionKind(arguments_.value(0));
        f.table = argumentAfter(arguments_, QStringLiteral("TABLE"));
        if (f.table.isEmpty())
            f.table = arguments_.value(2);
    } else if (has(isc_unique_key_violation) || has(isc_no_dup)) {
        f.kind = DbErrorKind::UniqueKey;
        f.constraint = quotedWordAfter(message_, QStringLiteral("constraint"));
        if (f.constraint.isEmpty())
            f.constraint = quotedWordAfter(message_, QStringLiteral("unique index"));
        f.table = quotedWordAfter(message_, QStringLiteral("on table"));
    } else if (has(isc_io_error) || has(isc_io_open_err)) {
        f.kind = DbErrorKind::FileIo;
    }
    return f;
}

} // namespace tervona::fb
