/*
 * Manages one attachment to a database. The name=value parameter lines are turned into a database
 * parameter block, which open() and create() pass to the provider. close(), abandon() and
 * dropDatabase() each end the attachment and clear the pointer. odsVersion() needs an open
 * attachment. Every engine call goes through call(), so a failure comes out as an FbError.
 */
#include "data/fb/fb_connection.h"

#include "data/fb/fb_api.h"

#include <ibase.h>

namespace tervona::fb {

Connection::~Connection()
{
    try {
        close();
    } catch (const FbError&) {
        abandon();  // a destructor must not throw; the server side is gone anyway
    }
}

// Returns the text after the first line that begins with the key and '=', ignoring case, so
// "lc_ctype=WIN1254" gives WIN1254 for LC_CTYPE. An absent key gives an empty string.
QString Connection::paramValue(const QString& key) const
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString& p : params_)
        if (p.startsWith(prefix, Qt::CaseInsensitive))
            return p.mid(prefix.size());
    return {};
}

QByteArray Connection::buildDpb(bool forCreate, int pageSize) const
{
    return call([&](auto* st) {
        Firebird::IXpbBuilder* dpb = util()->getXpbBuilder(st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        struct Dispose {
            Firebird::IXpbBuilder* b;
            ~Dispose() { b->dispose(); }
        } dispose{dpb};
        dpb->insertTag(st, isc_dpb_utf8_filename);
        for (const QString& p : params_) {
            const int eq = p.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            // Keys are matched trimmed and lower-cased. Lines without '=' and keys other than
            // these four are skipped.
            const QString key = p.left(eq).trimmed().toLower();
            // isc_dpb_utf8_filename makes every string of the block UTF-8
            const QByteArray value = p.mid(eq + 1).toUtf8();
            if (key == QLatin1String("user_name"))
                dpb->insertString(st, isc_dpb_user_name, value.constData());
            else if (key == QLatin1String("password"))
                dpb->insertString(st, isc_dpb_password, value.constData());
            else if (key == QLatin1String("lc_ctype"))
                dpb->insertString(st, isc_dpb_lc_ctype, value.constData());
            else if (key == QLatin1String("sql_role_name"))
                dpb->insertString(st, isc_dpb_sql_role_name, value.constData());
        }
        // Only a new database gets a page size, the WIN1254 default character set and dialect 3.
        if (forCreate) {
            dpb->insertInt(st, isc_dpb_page_size, pageSize);
            dpb->insertString(st, isc_dpb_set_db_charset, "WIN1254");
            dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        }
        // The buffer is copied into the QByteArray because the builder that owns it is disposed
        // when the lambda returns, and that happens on a throw too.
        return QByteArray(reinterpret_cast<const char*>(dpb->getBuffer(st)), int(dpb->getBufferLength(st)));
    });
}

void Connection::open()
{
    // Attaching twice does nothing, while create() first closes an open attachment.
    if (attachment_)
        return;
    const QByteArray dpb = buildDpb(false, 0);
    const QByteArray name = databaseName_.toUtf8();
    attachment_ = call([&](auto* st) {
        return provider()->attachDatabase(st, name.constData(), unsigned(dpb.size()),
                                          reinterpret_cast<const unsigned char*>(dpb.constData()));
    });
}

void Connection::create(int pageSize)
{
    if (attachment_)
        close();
    const QByteArray dpb = buildDpb(true, pageSize);
    const QByteArray name = databaseName_.toUtf8();
    attachment_ = call([&](auto* st) {
        return provider()->createDatabase(st, name.constData(), unsigned(dpb.size()),
                                          reinterpret_cast<const unsigned char*>(dpb.constData()));
    });
}

void Connection::close()
{
    if (!attachment_)
        return;
    // If detach throws, the assignment below is skipped and attachment_ stays set, so the
    // destructor can still abandon it.
    call([&](auto* st) { attachment_->detach(st); });
    attachment_ = nullptr;  // detach released the interface
}

void Connection::abandon()
{
    if (!attachment_)
        return;
    attachment_->release();
    attachment_ = nullptr;
}

void Connection::dropDatabase()
{
    if (!attachment_)
        return;
    call([&](auto* st) { attachment_->dropDatabase(st); });
    // Dropping the database also ends the attachment, so the pointer is cleared as after a detach.
    attachment_ = nullptr;
}

namespace {

// Reads len bytes as a little-endian number: the bytes 0x0C, 0x00 give 12.
int readInfoInt(const unsigned char* p, int len)
{
    int value = 0;
    for (int i = len - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

} // namespace

OdsVersion Connection::odsVersion()
{
    const unsigned char items[] = {isc_info_ods_version, isc_info_ods_minor_version, isc_info_end};
    unsigned char buffer[64] = {};
    call([&](auto* st) { attachment_->getInfo(st, sizeof items, items, sizeof buffer, buffer); });
    OdsVersion v;
    const unsigned char* p = buffer;
    const unsigned char* end = buffer + sizeof buffer;
    // Each reply entry is an item byte, a two-byte little-endian length and that many value bytes.
    // The walk stops at isc_info_end or at the end of the buffer.
    while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        const int len = p[0] | (p[1] << 8);
        p += 2;
        if (item == isc_info_ods_version)
            v.major = readInfoInt(p, len);
        else if (item == isc_info_ods_minor_version)
            v.minor = readInfoInt(p, len);
        p += len;
    }
    return v;
}

// Returns false both when there is no attachment and when the server call fails. The attachment is
// kept in either case.
bool Connection::ping()
{
    if (!attachment_)
        return false;
    try {
        call([&](auto* st) { attachment_->ping(st); });
        return true;
    } catch (const FbError&) {
        return false;
    }
}

} // namespace tervona::fb
