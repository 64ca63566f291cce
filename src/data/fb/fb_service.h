#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace Firebird {
class IService;
}

namespace tervona::fb {

// The server's service manager: backup, restore and account calls.
// An empty server name means the local engine; otherwise "host" or
// "host/port" as in a connection string.
class ServiceManager {
public:
    using LineSink = std::function<void(const QString& line)>;

    // A role (RDB$ADMIN) gives an account other than SYSDBA the rights
    // of the server's administrator where it holds that role.
    ServiceManager(QString server, QString user, QString password, QString role = {});
    ~ServiceManager();
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // Each line of the verbose output goes to onLine as it arrives.
    void backup(const QString& databasePath, const QString& backupFile, const LineSink& onLine);
    void restore(const QString& backupFile, const QString& databasePath, bool replace, const LineSink& onLine);

    // Account calls of the service manager; the SQL statements of
    // AccountAdmin are preferred where an attachment can use them.
    void addUser(const QString& name, const QString& password);
    void changePassword(const QString& name, const QString& password);
    void deleteUser(const QString& name);
    QStringList listUsers();

private:
    void attach();
    void start(const QByteArray& spb);
    void drainOutput(const LineSink& onLine);

    QString serviceName_;
    QString user_;
    QString password_;
    QString role_;
    Firebird::IService* service_ = nullptr;
};

} // namespace tervona::fb
