#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

class D_Genel;

// A user's rights are SQL privileges of the user's database account, the
// same on every table of the main database (and on DOSYA of the documents
// database).
struct Rights {
    bool select = false;
    bool insert = false;
    bool update = false;  // "Düzenleme"
    bool remove = false;  // "Silme"
    friend bool operator==(const Rights&, const Rights&) = default;
};

// The rights operations of the users window. Every grant and revoke runs
// in a transaction of its own, committed at once.
class UserRights {
public:
    explicit UserRights(D_Genel& genel);

    // The main database's own tables, read now: every table but the
    // system tables, the one that holds the administrator's password
    // hash, which no user is ever given, and the member history, which
    // users only read.
    void readTables();
    const QStringList& tables() const { return tables_; }

    Rights GetRights(const QString& userName, const QString& table);
    void ClearRights(const QString& userName, const QString& table);
    void ClearRights_All(const QString& userName);
    void SetRights(bool select, bool insert, bool update, bool remove, const QString& table, const QString& userName);
    // Takes every privilege away (USAGE on the generators too), then gives
    // select and the rights shown on every table, and USAGE on every
    // generator when the user may add or change records (and the right to
    // create a branch's counter when adding). PERSONEL is only
    // ever read by users: they get select there, whatever else is shown.
    void Yetkilendir(const QString& userName, const Rights& shown);

    // The statements as they are sent.
    static QString RightsQuery(const QString& userName, const QString& table);
    static QString RevokeStatement(const QString& userName, const QString& table);
    // Empty when no right is given.
    static QString GrantStatement(bool select, bool insert, bool update, bool remove, const QString& table,
                                  const QString& userName);

private:
    void runMain(const QString& sql);
    void runDocuments(const QString& sql);
    bool documentsReachable() const;

    D_Genel& genel_;
    QStringList tables_;
    bool tablesRead_ = false;
    bool historyPresent_ = false;
};

// "ALI" → "\"ALI\"", with embedded double quotes doubled: one identifier.
QString QuotedAccountName(const QString& userName);

} // namespace tervona
