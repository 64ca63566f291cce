/*
 * Checks, installs and repairs the member history in a main database, using the names, revision
 * text and statement lists of member_history_schema.h. Presence is judged from the system tables:
 * the table must appear in RDB$RELATIONS, and the routines count as current only when their source
 * contains the revision text. Each public function first makes sure t is started, and those that
 * change the database commit retaining, so t stays usable afterwards.
 */
#include "data/member_history_install.h"

#include "common/sql_literal.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/schema/member_history_schema.h"

namespace tervona {

namespace {

using namespace schema;

int count(fb::Connection& c, fb::Transaction& t, const QString& sql)
{
    return fb::Statement::scalar(c, t, sql).toInt();
}

bool tableExists(fb::Connection& c, fb::Transaction& t)
{
    return count(c, t,
                 QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ") + SqlText(kHistoryTable))
        > 0;
}

bool routinesCurrent(fb::Connection& c, fb::Transaction& t)
{
    const QString revision = SqlText(kHistoryRevision);
    // A trigger counts only when it is active and its source holds the revision. For example, one
    // inactive trigger gives 2, which makes the routines count as not current and rewrites them.
    const int triggers =
        count(c, t,
              QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN (%1, %2, %3) "
                             "AND RDB$TRIGGER_INACTIVE = 0 AND RDB$TRIGGER_SOURCE CONTAINING %4")
                  .arg(SqlText(kHistoryInsertTrigger), SqlText(kHistoryUpdateTrigger), SqlText(kHistoryDeleteTrigger),
                       revision));
    const int procedures = count(c, t,
                                 QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = %1 "
                                                "AND RDB$PROCEDURE_SOURCE CONTAINING %2")
                                     .arg(SqlText(kHistoryProcedure), revision));
    return triggers == 3 && procedures == 1;
}

// Double-quotes an account name and doubles any inner quote, so ab"c becomes "ab""c". A quoted
// name is matched exactly, as read from RDB$USER.
QString quotedAccount(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// where is appended after AND, so it must be a complete condition. DISTINCT gives each account
// once even when it holds several matching privilege rows.
QStringList accounts(fb::Connection& c, fb::Transaction& t, const QString& where)
{
    QStringList out;
    fb::Statement st(c, t);
    // User type 8 is an account; procedures and triggers hold privileges too.
    st.prepare(QStringLiteral("SELECT DISTINCT TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES "
                              "WHERE RDB$USER_TYPE = 8 AND RDB$USER <> 'SYSDBA' AND ")
               + where);
    auto cursor = st.openCursor();
    while (cursor->fetch())
        out << cursor->value(0).toString();
    return out;
}

} // namespace

bool MemberHistoryInstalled(fb::Connection& c, fb::Transaction& t)
{
    t.ensureStarted();
    return tableExists(c, t) && routinesCurrent(c, t);
}

void InstallMemberHistory(fb::Connection& c, fb::Transaction& t)
{
    t.ensureStarted();
    // The table is committed on its own, so a later failure in the routines keeps it and the next
    // call skips this step.
    if (!tableExists(c, t)) {
        for (const QString& sql : memberHistoryTable())
            fb::Statement::run(c, t, sql);
        t.commitRetaining();
    }
    // Routines and grants are written again together whenever any trigger or the procedure is
    // missing, inactive or of another revision.
    if (!routinesCurrent(c, t)) {
        for (const QString& sql : memberHistoryRoutines() + memberHistoryGrants())
            fb::Statement::run(c, t, sql);
        t.commitRetaining();
    }
}

int MendMemberHistoryRights(fb::Connection& c, fb::Transaction& t)
{
    t.ensureStarted();
    if (!tableExists(c, t))
        return 0;
    const QString history = SqlText(kHistoryTable);
    int changed = 0;
    // Accounts holding SELECT on UYE but not on the history table; each gets one GRANT, counted
    // once.
    const QStringList readers = accounts(
        c, t,
        QStringLiteral("RDB$RELATION_NAME = 'UYE' AND RDB$PRIVILEGE = 'S' AND RDB$USER NOT IN "
                       "(SELECT h.RDB$USER FROM RDB$USER_PRIVILEGES h WHERE h.RDB$RELATION_NAME = %1 "
                       "AND h.RDB$PRIVILEGE = 'S')")
            .arg(history));
    for (const QString& user : readers) {
        fb::Statement::run(c, t, QStringLiteral("GRANT SELECT ON %1 TO %2").arg(kHistoryTable, quotedAccount(user)));
        ++changed;
    }
    // Accounts other than the history table's owner (and SYSDBA, left out by accounts()) holding
    // INSERT, UPDATE or DELETE on it. One REVOKE takes all three, so such an account counts once.
    const QStringList writers =
        accounts(c, t,
                 QStringLiteral("RDB$RELATION_NAME = %1 AND RDB$PRIVILEGE IN ('I', 'U', 'D') "
                                "AND RDB$USER <> (SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = %1)")
                     .arg(history));
    for (const QString& user : writers) {
        fb::Statement::run(c, t,
                           QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON %1 FROM %2").arg(kHistoryTable, quotedAccount(user)));
        ++changed;
    }
    // Commits even when nothing changed.
    t.commitRetaining();
    return changed;
}

void DeclareHistoryUser(fb::Connection& c, fb::Transaction& t, const QString& userName)
{
    t.ensureStarted();
    // The name is cut to 31 characters and kept in a USER_SESSION context variable, which outlives
    // t and lasts for the connection's session.
    fb::Statement::scalar(c, t,
                          QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', %1, %2) FROM RDB$DATABASE")
                              .arg(SqlText(kHistoryUserVariable), SqlText(userName.left(31))));
}

} // namespace tervona
