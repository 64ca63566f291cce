#pragma once

#include <QString>
#include <QStringList>

namespace Firebird {
class IAttachment;
}

namespace tervona::fb {

struct OdsVersion {
    int major = 0;
    int minor = 0;
};

// One attachment to a database. The parameters are "name=value" lines in
// the order the program keeps them ("user_name=…", "password=…",
// "lc_ctype=WIN1254"); other code reads the user name and password back
// from entries 0 and 1.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& name) { databaseName_ = name; }
    QStringList& params() { return params_; }
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& params) { params_ = params; }
    QString paramValue(const QString& key) const;

    void open();
    // Creates the database file with these parameters (WIN1254 default
    // character set, given page size) and stays attached to it.
    void create(int pageSize = 8192);
    void close();
    // Drops the attachment without waiting for a clean detach: for a
    // connection that the server has already lost.
    void abandon();
    void dropDatabase();
    bool isConnected() const { return attachment_ != nullptr; }

    OdsVersion odsVersion();
    // Asks the server something cheap; false when the connection is gone.
    bool ping();

    Firebird::IAttachment* raw() const { return attachment_; }

private:
    QByteArray buildDpb(bool forCreate, int pageSize) const;

    QString databaseName_;
    QStringList params_;
    Firebird::IAttachment* attachment_ = nullptr;
};

} // namespace tervona::fb
