/*
 * Reads and writes the blobs of a transaction, either whole through readBlob and writeBlob or in
 * pieces through BlobWriter and BlobReader. Every engine call runs inside call(), so a failure
 * arrives as an FbError. A blob interface is released on a failed path and set to null after a
 * successful close, because the close itself frees it. BlobWriter and BlobReader follow that rule
 * through their null blob_.
 */
#include "data/fb/fb_blob.h"

#include "data/fb/fb_api.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_transaction.h"

#include <ibase.h>

namespace tervona::fb {

namespace {

// Releases the blob when an exception leaves the lambda before close, because call() rethrows the
// error as an FbError past this point.
struct BlobGuard {
    Firebird::IBlob* blob = nullptr;
    ~BlobGuard()
    {
        if (blob)
            blob->release();  // an error left it open; closing is no longer possible
    }
};

} // namespace

QByteArray readBlob(Connection& connection, Transaction& transaction, BlobId id)
{
    ISC_QUAD quad;
    quad.gds_quad_high = ISC_LONG(id.high);
    quad.gds_quad_low = id.low;
    QByteArray out;
    call([&](auto* st) {
        BlobGuard g;
        g.blob = connection.raw()->openBlob(st, transaction.raw(), &quad, 0, nullptr);
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            // RESULT_SEGMENT means the chunk filled before the segment ended, so that data is
            // appended too and reading goes on. Any other result ends the loop.
            const int rc = g.blob->getSegment(st, sizeof chunk, chunk, &got);
            if (rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT)
                out.append(chunk, int(got));
            else
                break;
        }
        g.blob->close(st);
        // A successful close has freed the interface, so the guard must not release it again.
        g.blob = nullptr;
    });
    return out;
}

BlobId writeBlob(Connection& connection, Transaction& transaction, const QByteArray& bytes)
{
    ISC_QUAD quad{};
    call([&](auto* st) {
        BlobGuard g;
        g.blob = connection.raw()->createBlob(st, transaction.raw(), &quad, 0, nullptr);
        constexpr int kSegment = 32768;
        // Bytes go out in 32768-byte segments, so 70000 bytes are sent as 32768, 32768 and 4464.
        // An empty array sends no segment and still yields the id of a closed blob.
        for (int at = 0; at < bytes.size(); at += kSegment) {
            const int len = std::min(kSegment, int(bytes.size()) - at);
            g.blob->putSegment(st, unsigned(len), bytes.constData() + at);
        }
        g.blob->close(st);
        g.blob = nullptr;
    });
    // The id is taken from the quad that createBlob filled in.
    return BlobId{quint32(quad.gds_quad_high), quad.gds_quad_low};
}

} // namespace tervona::fb

namespace tervona::fb {

namespace {

// The largest segment the engine takes or gives in one call.
constexpr qsizetype kMaxSegment = 32768;

} // namespace

BlobWriter::BlobWriter(Connection& connection, Transaction& transaction)
{
    ISC_QUAD quad{};
    blob_ = call([&](auto* st) { return connection.raw()->createBlob(st, transaction.raw(), &quad, 0, nullptr); });
    id_ = BlobId{quint32(quad.gds_quad_high), quad.gds_quad_low};
}

// A writer dropped before finish() cancels its blob. If the cancel fails, the interface is only
// released.
BlobWriter::~BlobWriter()
{
    if (!blob_)
        return;
    try {
        call([&](auto* st) { blob_->cancel(st); });
        blob_ = nullptr;
    } catch (const FbError&) {
        // the connection is gone; the engine drops the blob with it
        blob_->release();
    }
}

void BlobWriter::write(const char* data, qsizetype size)
{
    call([&](auto* st) {
        while (size > 0) {
            const qsizetype len = std::min(size, kMaxSegment);
            blob_->putSegment(st, unsigned(len), data);
            data += len;
            size -= len;
            // Each segment is counted as it is sent, so after a failed write, written() still
            // covers the segments sent before the failure.
            written_ += len;
        }
    });
}

BlobId BlobWriter::finish()
{
    // If close throws, blob_ stays set and the destructor cancels the blob.
    call([&](auto* st) { blob_->close(st); });
    blob_ = nullptr;
    return id_;
}

BlobReader::BlobReader(Connection& connection, Transaction& transaction, BlobId id)
{
    ISC_QUAD quad;
    quad.gds_quad_high = ISC_LONG(id.high);
    quad.gds_quad_low = id.low;
    blob_ = call([&](auto* st) { return connection.raw()->openBlob(st, transaction.raw(), &quad, 0, nullptr); });
}

BlobReader::~BlobReader()
{
    if (!blob_)
        return;
    try {
        call([&](auto* st) { blob_->close(st); });
    } catch (const FbError&) {
        blob_->release();  // the connection is gone
    }
}

// Fills data across segments until max bytes are read or the blob ends, so a return below max
// means the end was reached. A max of 0 also returns 0.
qsizetype BlobReader::read(char* data, qsizetype max)
{
    if (!blob_)
        return 0;
    qsizetype got = 0;
    call([&](auto* st) {
        while (got < max) {
            unsigned len = 0;
            const qsizetype room = std::min(max - got, kMaxSegment);
            const int rc = blob_->getSegment(st, unsigned(room), data + got, &len);
            if (rc != Firebird::IStatus::RESULT_OK && rc != Firebird::IStatus::RESULT_SEGMENT)
                break;  // no more data
            got += qsizetype(len);
        }
    });
    return got;
}

} // namespace tervona::fb
