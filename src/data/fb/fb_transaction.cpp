/*
 * Wraps one Firebird transaction handle, started on demand with a fixed parameter buffer picked by
 * the access mode. Commit and rollback clear the handle, while the retaining variants keep it, so
 * isActive stays true after them. raw() starts the transaction on first use, and the destructor
 * rolls back whatever is still open.
 */
#include "data/fb/fb_transaction.h"

#include "data/fb/fb_api.h"
#include "data/fb/fb_connection.h"

#include <ibase.h>

namespace tervona::fb {

Transaction::~Transaction()
{
    if (!transaction_)
        return;
    // Work that was never committed is undone on destruction; when the rollback throws FbError,
    // the handle is released instead, and the error does not leave the destructor.
    try {
        rollback();
    } catch (const FbError&) {
        transaction_->release();  // the connection is gone; nothing left to undo
    }
    transaction_ = nullptr;
}

void Transaction::start()
{
    if (transaction_)
        return;
    static const unsigned char readWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                              isc_tpb_rec_version, isc_tpb_nowait};
    static const unsigned char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                             isc_tpb_rec_version, isc_tpb_nowait};
    const bool writes = access_ == Access::ReadWrite;
    // The length must come from the same buffer as tpb; the two buffers differ only in the
    // read/write flag.
    const unsigned char* tpb = writes ? readWrite : readOnly;
    const unsigned length = writes ? sizeof readWrite : sizeof readOnly;
    Firebird::IAttachment* att = connection_->raw();
    if (!att)
        throw FbError(QStringLiteral("Veritabanı bağlantısı açık değil"), {}, {});
    transaction_ = call([&](auto* st) { return att->startTransaction(st, length, tpb); });
}

bool Transaction::ensureStarted()
{
    if (transaction_)
        return false;
    start();
    return true;
}

void Transaction::commit()
{
    if (!transaction_)
        return;
    call([&](auto* st) { transaction_->commit(st); });
    // The handle is cleared only after commit returns, so a commit that throws leaves the
    // transaction active and still open to rollback.
    transaction_ = nullptr;
}

void Transaction::commitRetaining()
{
    if (!transaction_)
        return;
    call([&](auto* st) { transaction_->commitRetaining(st); });
}

void Transaction::rollback()
{
    if (!transaction_)
        return;
    call([&](auto* st) { transaction_->rollback(st); });
    transaction_ = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!transaction_)
        return;
    call([&](auto* st) { transaction_->rollbackRetaining(st); });
}

Firebird::ITransaction* Transaction::raw()
{
    start();
    return transaction_;
}

} // namespace tervona::fb
