#pragma once

#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tervona::test {

// A fresh database file on the embedded engine, dropped with the object.
class EmbeddedDatabase {
public:
    explicit EmbeddedDatabase(const QString& fileName = QStringLiteral("TEST.FDB"))
    {
        path_ = dir_.filePath(fileName);
        connection.setDatabaseName(path_);
        connection.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=masterkey"),
                              QStringLiteral("lc_ctype=WIN1254")});
        connection.create();
    }
    ~EmbeddedDatabase()
    {
        try {
            transaction.reset();
            connection.close();
        } catch (...) {
        }
    }

    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }

    // Runs a statement in its own transaction and commits it.
    void exec(const QString& sql)
    {
        fb::Transaction t(connection);
        fb::Statement::run(connection, t, sql);
        t.commit();
    }
    QVariant scalar(const QString& sql)
    {
        fb::Transaction t(connection);
        const QVariant v = fb::Statement::scalar(connection, t, sql);
        t.commit();
        return v;
    }

    // A second attachment to the same file, as another workstation.
    std::unique_ptr<fb::Connection> attachAgain() const
    {
        auto c = std::make_unique<fb::Connection>();
        c->setDatabaseName(path_);
        c->setParams(connection.params());
        c->open();
        return c;
    }

    fb::Connection connection;
    std::unique_ptr<fb::Transaction> transaction = std::make_unique<fb::Transaction>(connection);

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace tervona::test
