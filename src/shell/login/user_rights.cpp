/*
 * Turns the rights chosen in the users window into Firebird GRANT and REVOKE statements on the
 * user's database account. readTables lists the main database's user tables into tables_, keeping
 * the member history and the administrator password table apart. Yetkilendir first calls
 * ClearRights_All, which revokes table privileges, generator USAGE and CREATE SEQUENCE, and then
 * grants anew. Reads go through the session transaction Tervona_Tr. Every grant and revoke goes
 * through runMain or runDocuments, the latter for DOSYA in the documents database, used only while
 * that connection is up.
 */
#include "shell/login/user_rights.h"

#include "common/sql_literal.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/generator_usage.h"
#include "data/schema/member_history_schema.h"

namespace tervona {

namespace {

const QString kDocumentsTable = QStringLiteral("DOSYA");
const QString kUsersTable = QStringLiteral("PERSONEL");
// Where the administrator's password hash is kept (data/admin_password).
const QString kAdministratorPasswordTable = QStringLiteral("YONETICIPAROLA");

} // namespace

// For example, O"BRIEN becomes "O""BRIEN", which is a single quoted identifier.
QString QuotedAccountName(const QString& userName)
{
    QString name = userName;
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

UserRights::UserRights(D_Genel& genel) : genel_(genel)
{
}

// tables_ is cleared and refilled with user tables only (system flag 0, no view BLR), sorted by
// name. TRIM drops the padding of the name column. historyPresent_ is reset before the scan, so it
// reflects only this read.
void UserRights::readTables()
{
    tables_.clear();
    genel_.Tervona_Tr.ensureStarted();
    fb::Statement st(genel_.Tervona_DB, genel_.Tervona_Tr);
    st.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                              "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                              "ORDER BY RDB$RELATION_NAME"));
    auto cursor = st.openCursor();
    historyPresent_ = false;
    while (cursor->fetch()) {
        const QString table = cursor->value(0).toString();
        // The member history is written only by the triggers of UYE.
        if (table.compare(schema::kHistoryTable, Qt::CaseInsensitive) == 0)
            historyPresent_ = true;
        else if (table.compare(kAdministratorPasswordTable, Qt::CaseInsensitive) != 0)
            tables_ << table;
    }
    tablesRead_ = true;
}

// The user name is upper-cased before it is compared with RDB$USER, while the table name is used
// as given. The cast keeps one privilege letter per row.
QString UserRights::RightsQuery(const QString& userName, const QString& table)
{
    return QStringLiteral("SELECT CAST(RDB$PRIVILEGE AS VARCHAR(1)) RDB$PRIVILEGE FROM RDB$USER_PRIVILEGES\r\n"
                          "WHERE RDB$USER =")
        + SqlText(userName.toUpper()) + QStringLiteral("\r\nAND RDB$RELATION_NAME =") + SqlText(table);
}

// All four privileges are revoked in one statement, and the table name goes in unquoted.
QString UserRights::RevokeStatement(const QString& userName, const QString& table)
{
    return QStringLiteral("REVOKE SELECT,DELETE,INSERT,UPDATE ON ") + table + QStringLiteral(" FROM ")
        + QuotedAccountName(userName);
}

// The privileges are listed in the order select, insert, delete, update. With select and update on
// table T for user ALI, list grows from " " to "  SELECT, UPDATE,", its last comma becomes a
// space, and the result is GRANT  SELECT, UPDATE  ON T TO "ALI". With no flag set, list stays one
// character long and an empty string is returned.
QString UserRights::GrantStatement(bool select, bool insert, bool update, bool remove, const QString& table,
                                   const QString& userName)
{
    QString list = QStringLiteral(" ");
    if (select)
        list += QStringLiteral(" SELECT,");
    if (insert)
        list += QStringLiteral(" INSERT,");
    if (remove)
        list += QStringLiteral(" DELETE,");
    if (update)
        list += QStringLiteral(" UPDATE,");
    if (list.size() == 1)
        return {};
    list.back() = QLatin1Char(' ');
    return QStringLiteral("GRANT") + list + QStringLiteral(" ON ") + table + QStringLiteral(" TO ")
        + QuotedAccountName(userName);
}

// Each in a transaction of its own: a grant never commits a row the
// session's transaction holds unfinished (the user being saved).
void UserRights::runMain(const QString& sql)
{
    fb::Transaction t(genel_.Tervona_DB);
    fb::Statement::run(genel_.Tervona_DB, t, sql);
    t.commit();
}

// Works like runMain, but on the documents database connection in a transaction of its own.
void UserRights::runDocuments(const QString& sql)
{
    D_Dosya& dosya = genel_.dosya();
    fb::Transaction t(dosya.Dosya_DB);
    fb::Statement::run(dosya.Dosya_DB, t, sql);
    t.commit();
}

// The documents database of this session: wherever it is, its users need
// the same rights there as in the main database.
bool UserRights::documentsReachable() const
{
    return genel_.dosya().Dosya_DB.isConnected();
}

// Only the letters S, I, U and D set a right, and any other privilege letter is ignored. With no
// rows returned, all four rights stay false.
Rights UserRights::GetRights(const QString& userName, const QString& table)
{
    Rights rights;
    genel_.Tervona_Tr.ensureStarted();
    fb::Statement st(genel_.Tervona_DB, genel_.Tervona_Tr);
    st.prepare(RightsQuery(userName, table));
    auto cursor = st.openCursor();
    while (cursor->fetch()) {
        const QString privilege = cursor->value(0).toString().trimmed();
        if (privilege == QLatin1String("S"))
            rights.select = true;
        else if (privilege == QLatin1String("I"))
            rights.insert = true;
        else if (privilege == QLatin1String("U"))
            rights.update = true;
        else if (privilege == QLatin1String("D"))
            rights.remove = true;
    }
    return rights;
}

void UserRights::ClearRights(const QString& userName, const QString& table)
{
    runMain(RevokeStatement(userName, table));
}

// The tables are read only on the first call, and later calls reuse tables_. The history table is
// revoked apart from the others, since readTables keeps it out of tables_. Generators are listed
// through the session transaction, but each revoke commits in its own.
void UserRights::ClearRights_All(const QString& userName)
{
    if (!tablesRead_)
        readTables();
    for (const QString& table : std::as_const(tables_))
        ClearRights(userName, table);
    if (historyPresent_)
        ClearRights(userName, schema::kHistoryTable);
    genel_.Tervona_Tr.ensureStarted();
    for (const QString& generator : UserGenerators(genel_.Tervona_DB, genel_.Tervona_Tr))
        runMain(RevokeUsageStatement(generator, userName));
    runMain(QStringLiteral("REVOKE CREATE SEQUENCE FROM USER ") + QuotedAccountName(userName));
    // The documents database gets its grants with the others, so it loses
    // them with the others too.
    if (documentsReachable()) {
        runDocuments(RevokeStatement(userName, kDocumentsTable));
        D_Dosya& dosya = genel_.dosya();
        dosya.Dosya_Tr.ensureStarted();
        for (const QString& generator : UserGenerators(dosya.Dosya_DB, dosya.Dosya_Tr))
            runDocuments(RevokeUsageStatement(generator, userName));
    }
}

// Nothing is sent when all four flags are false.
void UserRights::SetRights(bool select, bool insert, bool update, bool remove, const QString& table,
                           const QString& userName)
{
    const QString grant = GrantStatement(select, insert, update, remove, table, userName);
    if (!grant.isEmpty())
        runMain(grant);
}

// ClearRights_All fills tables_ when needed, so the loop below always has the list. With only
// insert shown, the rest of the grants follow: every table except PERSONEL gets SELECT and INSERT,
// and PERSONEL gets SELECT. The user also gets USAGE on each generator and CREATE SEQUENCE, plus
// SELECT and INSERT on DOSYA when the documents database is reachable.
void UserRights::Yetkilendir(const QString& userName, const Rights& shown)
{
    ClearRights_All(userName);
    for (const QString& table : std::as_const(tables_)) {
        if (table.compare(kUsersTable, Qt::CaseInsensitive) == 0)
            SetRights(true, false, false, false, table, userName);
        else
            SetRights(true, shown.insert, shown.update, shown.remove, table, userName);
    }
    // Whoever reads the members reads their history.
    if (historyPresent_)
        SetRights(true, false, false, false, schema::kHistoryTable, userName);
    // Adding and changing records draw keys and numbers from generators.
    const bool drawsKeys = shown.insert || shown.update;
    if (drawsKeys) {
        genel_.Tervona_Tr.ensureStarted();
        for (const QString& generator : UserGenerators(genel_.Tervona_DB, genel_.Tervona_Tr))
            runMain(GrantUsageStatement(generator, userName));
    }
    // A new branch brings its own counter; a user who may add records
    // (and is shown the branch card) creates it.
    if (shown.insert)
        runMain(QStringLiteral("GRANT CREATE SEQUENCE TO USER ") + QuotedAccountName(userName));
    if (documentsReachable()) {
        // select is always true here, so this grant is never empty.
        const QString grant = GrantStatement(true, shown.insert, shown.update, shown.remove, kDocumentsTable, userName);
        runDocuments(grant);
        if (drawsKeys) {
            D_Dosya& dosya = genel_.dosya();
            dosya.Dosya_Tr.ensureStarted();
            for (const QString& generator : UserGenerators(dosya.Dosya_DB, dosya.Dosya_Tr))
                runDocuments(GrantUsageStatement(generator, userName));
        }
    }
}

} // namespace tervona
