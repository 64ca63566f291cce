/*
 * Gives accounts that write to a table USAGE on the database's user generators, granting only what
 * each account lacks. Names are read from the system tables through the column helper. Grants are
 * run as quoted statement text in the caller's transaction. The D_Genel overload handles the main
 * database and, when connected, the file database.
 */
#include "data/generator_usage.h"

#include "common/sql_literal.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/schema/member_history_schema.h"

#include <QSet>

namespace tervona {

namespace {

const QString kUsersGenerator = QStringLiteral("PERSONEL_GEN");

// Quoting keeps case and special characters exactly: a"b becomes "a""b".
QString quotedName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Reads the first column of each row as text; trimming removes the trailing padding of the system
// tables' name columns.
QStringList column(fb::Connection& c, fb::Transaction& t, const QString& sql)
{
    QStringList out;
    fb::Statement st(c, t);
    st.prepare(sql);
    auto cursor = st.openCursor();
    while (cursor->fetch())
        out << cursor->value(0).toString().trimmed();
    return out;
}

// What an account holds already: generator names it has USAGE on.
QSet<QString> usageHeldBy(fb::Connection& c, fb::Transaction& t, const QString& userName)
{
    // Read once per user, so each grant check is a set lookup.
    const QStringList held = column(c, t,
                                    QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$USER_PRIVILEGES "
                                                   "WHERE RDB$PRIVILEGE = 'G' AND RDB$OBJECT_TYPE = 14 AND RDB$USER = ")
                                        + SqlText(userName));
    return QSet<QString>(held.begin(), held.end());
}

} // namespace

QString GrantUsageStatement(const QString& generator, const QString& userName)
{
    return QStringLiteral("GRANT USAGE ON GENERATOR ") + quotedName(generator) + QStringLiteral(" TO ")
        + quotedName(userName);
}

QString RevokeUsageStatement(const QString& generator, const QString& userName)
{
    return QStringLiteral("REVOKE USAGE ON GENERATOR ") + quotedName(generator) + QStringLiteral(" FROM ")
        + quotedName(userName);
}

QStringList UserGenerators(fb::Connection& c, fb::Transaction& t)
{
    // An already running transaction is reused; the return value is ignored.
    t.ensureStarted();
    // The users generator and the history generator are left out, so USAGE on them is never
    // granted here.
    return column(c, t,
                  QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                 "AND RDB$GENERATOR_NAME <> ")
                      + SqlText(kUsersGenerator) + QStringLiteral(" AND RDB$GENERATOR_NAME <> ")
                      + SqlText(schema::kHistoryGenerator) + QStringLiteral(" ORDER BY RDB$GENERATOR_NAME"));
}

// Only accounts holding INSERT or UPDATE on the table count; SYSDBA, PUBLIC, the current user and
// the database owner are left out.
QStringList TableWriters(fb::Connection& c, fb::Transaction& t, const QString& table)
{
    t.ensureStarted();
    // User type 8 is an account (roles, procedures and triggers hold
    // privileges too).
    return column(c, t,
                  QStringLiteral("SELECT DISTINCT p.RDB$USER FROM RDB$USER_PRIVILEGES p "
                                 "WHERE p.RDB$RELATION_NAME = ")
                      + SqlText(table)
                      + QStringLiteral(" AND p.RDB$OBJECT_TYPE = 0 AND p.RDB$USER_TYPE = 8 "
                                       "AND p.RDB$PRIVILEGE IN ('I', 'U') "
                                       "AND p.RDB$USER NOT IN ('SYSDBA', 'PUBLIC') AND p.RDB$USER <> CURRENT_USER "
                                       "AND p.RDB$USER <> (SELECT TRIM(MON$OWNER) FROM MON$DATABASE) "
                                       "ORDER BY 1"));
}

int GrantMissingGeneratorUsage(fb::Connection& c, fb::Transaction& t, const QString& table, const QString& onlyUser)
{
    const QStringList generators = UserGenerators(c, t);
    QStringList users = TableWriters(c, t, table);
    // " ali " becomes "ALI" and is kept only if TableWriters listed ALI; otherwise nothing is
    // granted.
    if (!onlyUser.isEmpty()) {
        const QString name = onlyUser.trimmed().toUpper();
        users = users.contains(name) ? QStringList{name} : QStringList{};
    }
    int granted = 0;
    for (const QString& user : std::as_const(users)) {
        const QSet<QString> held = usageHeldBy(c, t, user);
        for (const QString& generator : generators) {
            if (held.contains(generator))
                continue;
            // The result counts the GRANT statements that were run.
            fb::Statement::run(c, t, GrantUsageStatement(generator, user));
            ++granted;
        }
    }
    return granted;
}

void GrantGeneratorToMemberWriters(fb::Connection& c, fb::Transaction& t, const QString& generator)
{
    // Grants to every writer without first checking what each already holds.
    for (const QString& user : TableWriters(c, t, QStringLiteral("UYE")))
        fb::Statement::run(c, t, GrantUsageStatement(generator, user));
}

int GrantMissingGeneratorUsage(D_Genel& genel)
{
    genel.Tervona_Tr.ensureStarted();
    int granted = GrantMissingGeneratorUsage(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UYE"));
    // Each database is committed with retention right after its own grants, so the main database's
    // grants stand even when the file database part throws.
    genel.Tervona_Tr.commitRetaining();
    D_Dosya& dosya = genel.dosya();
    if (dosya.Dosya_DB.isConnected()) {
        dosya.Dosya_Tr.ensureStarted();
        granted += GrantMissingGeneratorUsage(dosya.Dosya_DB, dosya.Dosya_Tr, QStringLiteral("DOSYA"));
        dosya.Dosya_Tr.commitRetaining();
    }
    return granted;
}

} // namespace tervona
