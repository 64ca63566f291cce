#include "data/fb/fb_blob.h"

#include "data/fb/fb_api.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_transaction.h"

#include <ibase.h>

namespace tervona::fb {

namespace {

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
            const int rc = g.blob->getSegment(st, sizeof chunk, chunk, &got);
            if (rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT)
                out.append(chunk, int(got));
            else
                break;
        }
        g.blob->close(st);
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
        for (int at = 0; at < bytes.size(); at += kSegment) {
            const int len = std::min(kSegment, int(bytes.size()) - at);
            g.blob->putSegment(st, unsigned(len), bytes.constData() + at);
        }
        g.blob->close(st);
        g.blob = nullptr;
    });
    return BlobId{quint32(quad.gds_quad_high), quad.gds_quad_low};
}

} // namespace tervona::fb
