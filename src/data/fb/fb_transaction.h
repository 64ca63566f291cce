#pragma once

namespace Firebird {
class ITransaction;
}

namespace tervona::fb {

class Connection;

// A transaction with the program's fixed parameters: read committed,
// record version, no wait (a conflicting write fails at once).
class Transaction {
public:
    // A read-only transaction still draws generator values (generators are
    // outside transaction control) and ends without writing the transaction
    // inventory: what key drawing needs, at a fraction of the disk writes.
    enum class Access { ReadWrite, ReadOnly };

    explicit Transaction(Connection& connection, Access access = Access::ReadWrite)
        : connection_(&connection), access_(access)
    {
    }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Connection& connection() const { return *connection_; }

    void start();
    // Starts the transaction when it is not active; true when it did.
    bool ensureStarted();
    bool isActive() const { return transaction_ != nullptr; }

    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    Firebird::ITransaction* raw();

private:
    Connection* connection_;
    Access access_;
    Firebird::ITransaction* transaction_ = nullptr;
};

} // namespace tervona::fb
