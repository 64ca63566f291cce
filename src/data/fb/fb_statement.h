#pragma once

#include "data/fb/fb_row.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

namespace tervona::fb {

class FbError;

class Connection;
class Transaction;

// An open result set of a statement; rows are fetched one at a time as
// the caller asks for them.
class Cursor {
public:
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Reads the next row into the message buffer; false at the end.
    bool fetch();
    bool isOpen() const { return resultSet_ != nullptr; }
    void close();

    const RowLayout& layout() const { return *layout_; }
    const unsigned char* message() const { return buffer_.data(); }
    QVariant value(int column) const { return decodeMessageValue(layout_->at(column), buffer_.data()); }
    QVariant value(const QString& name) const;

private:
    friend class Statement;
    Cursor(Firebird::IResultSet* rs, std::shared_ptr<const RowLayout> layout);

    Firebird::IResultSet* resultSet_;
    std::shared_ptr<const RowLayout> layout_;
    std::vector<unsigned char> buffer_;
};

// A prepared statement. Parameters are "?" markers or ":NAME" words; a
// value is bound as a parameter and never becomes part of the SQL text.
class Statement {
public:
    Statement(Connection& connection, Transaction& transaction);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void prepare(const QString& sql);
    bool isPrepared() const { return statement_ != nullptr; }
    const QString& sql() const { return sql_; }
    void free();

    int paramCount() const { return int(params_.size()); }
    const QStringList& paramNames() const { return paramNames_; }
    void setParam(int index, const QVariant& value);
    // Sets every marker of that name (case-insensitive); false when none.
    bool setParam(const QString& name, const QVariant& value);
    void clearParams();

    // Runs the statement; a select or a statement with output keeps its
    // first row, read with value().
    void execute();
    std::unique_ptr<Cursor> openCursor();

    const RowLayout& columns() const { return *layout_; }
    QVariant value(int column) const;
    quint64 affectedRows();
    unsigned type();
    bool isSelect();

    Transaction& transaction() const { return *transaction_; }

    // One-line conveniences.
    static void run(Connection& c, Transaction& t, const QString& sql, const QVariantList& params = {});
    static QVariant scalar(Connection& c, Transaction& t, const QString& sql, const QVariantList& params = {});

private:
    Firebird::IMessageMetadata* inputMessage(std::vector<unsigned char>& buffer);
    void afterRefusal(const FbError& e);

    Connection* connection_;
    Transaction* transaction_;
    Firebird::IStatement* statement_ = nullptr;
    QString sql_;
    QStringList paramNames_;
    std::vector<QVariant> params_;
    Firebird::IMessageMetadata* declaredInput_ = nullptr;
    Firebird::IMessageMetadata* cachedInput_ = nullptr;
    QByteArray cachedSignature_;
    Firebird::IMessageMetadata* output_ = nullptr;
    std::shared_ptr<const RowLayout> layout_;
    std::vector<unsigned char> outputBuffer_;
    bool hasOutputRow_ = false;
};

} // namespace tervona::fb
