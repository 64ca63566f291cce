/*
 * Converts PERSONEL.USERPWD in two steps, each in its own transaction. widenPasswordColumn reads
 * the column's character length from the system tables and alters it to VARCHAR(160) only when it
 * is shorter. hashClearTextPasswords then reads every non-empty password, keeps those
 * IsUserPasswordHash rejects, and rewrites each with HashUserPassword. Widening comes first,
 * because a hash needs that width. An fb::FbError from either step ends the run and goes only to
 * the error log.
 */
#include "shell/login/user_password_upgrade.h"

#include "common/error_log.h"
#include "data/d_genel.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "shell/login/user_password.h"

#include <QList>
#include <QPair>

namespace tervona {

namespace {

int passwordColumnWidth(fb::Connection& db, fb::Transaction& t)
{
    return fb::Statement::scalar(db, t,
                                 QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                                "WHERE R.RDB$RELATION_NAME = 'PERSONEL' "
                                                "AND R.RDB$FIELD_NAME = 'USERPWD'"))
        .toInt();
}

void widenPasswordColumn(fb::Connection& db)
{
    fb::Transaction t(db);
    if (passwordColumnWidth(db, t) < kUserPasswordColumnWidth) {
        fb::Statement::run(db, t,
                           QStringLiteral("ALTER TABLE PERSONEL ALTER COLUMN USERPWD TYPE VARCHAR(%1)")
                               .arg(kUserPasswordColumnWidth));
    }
    t.commit();
}

void hashClearTextPasswords(fb::Connection& db)
{
    fb::Transaction t(db);
    // The rows are collected while the cursor is open. The UPDATEs run only after the statement's
    // scope has closed, all in the same transaction, with one commit at the end.
    QList<QPair<QVariant, QString>> clearText;  // key, password
    {
        fb::Statement st(db, t);
        st.prepare(QStringLiteral("SELECT BLPERKODU, USERPWD FROM PERSONEL WHERE USERPWD IS NOT NULL AND USERPWD <> ''"));
        auto cursor = st.openCursor();
        while (cursor->fetch()) {
            const QString stored = cursor->value(1).toString();
            if (!IsUserPasswordHash(stored))
                clearText.append({cursor->value(0), stored});
        }
    }
    for (const auto& [key, password] : clearText) {
        fb::Statement::run(db, t, QStringLiteral("UPDATE PERSONEL SET USERPWD = ? WHERE BLPERKODU = ?"),
                           {HashUserPassword(password), key});
    }
    t.commit();
}

} // namespace

void UpgradeUserPasswordStorage(D_Genel& genel)
{
    try {
        widenPasswordColumn(genel.Tervona_DB);
        hashClearTextPasswords(genel.Tervona_DB);
    } catch (const fb::FbError& e) {
        AppendErrorLog(QStringLiteral("Kullanıcı parolaları güncellenemedi: ") + e.message());
    }
}

} // namespace tervona
