/*
 * Drives the Firebird service manager for backup, restore and user account actions. Each public
 * action builds a start parameter block with SpbBuilder and calls start(), which attaches on first
 * use with the stored credentials. It then polls the service with query() until the service
 * signals the end of its output. drainOutput forwards verbose text lines to a sink, while
 * listUsers collects user records and parses them. One attachment serves every action and is
 * detached in the destructor.
 */
#include "data/fb/fb_service.h"

#include "data/fb/fb_api.h"

#include <ibase.h>

namespace tervona::fb {

namespace {

class SpbBuilder {
public:
    // Wraps a client-library parameter block builder of the given kind (attach or start). The
    // setters return *this so calls chain, and the destructor disposes of the builder.
    explicit SpbBuilder(unsigned kind)
    {
        builder_ = call([&](auto* st) { return util()->getXpbBuilder(st, kind, nullptr, 0); });
    }
    ~SpbBuilder() { builder_->dispose(); }
    SpbBuilder& tag(unsigned char t)
    {
        call([&](auto* st) { builder_->insertTag(st, t); });
        return *this;
    }
    SpbBuilder& text(unsigned char t, const QByteArray& v)
    {
        call([&](auto* st) { builder_->insertString(st, t, v.constData()); });
        return *this;
    }
    SpbBuilder& number(unsigned char t, int v)
    {
        call([&](auto* st) { builder_->insertInt(st, t, v); });
        return *this;
    }
    // Copies the built buffer, so the bytes stay valid after the builder is disposed of.
    QByteArray bytes() const
    {
        return call([&](auto* st) {
            return QByteArray(reinterpret_cast<const char*>(builder_->getBuffer(st)), int(builder_->getBufferLength(st)));
        });
    }

private:
    Firebird::IXpbBuilder* builder_;
};

QByteArray fileName(const QString& path)
{
    return path.toUtf8();
}

// Reads a 2-byte little-endian length as used in service replies: the bytes 0x10 0x01 give 272.
int readInt16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}

} // namespace

// An empty server name addresses the local "service_mgr"; otherwise the name becomes
// "<server>:service_mgr", for example "db:service_mgr".
ServiceManager::ServiceManager(QString server, QString user, QString password, QString role)
    : serviceName_(server.isEmpty() ? QStringLiteral("service_mgr") : server + QStringLiteral(":service_mgr")),
      user_(std::move(user)),
      password_(std::move(password)),
      role_(std::move(role))
{
}

ServiceManager::~ServiceManager()
{
    if (!service_)
        return;
    // If detaching fails, the interface is released instead, so the destructor does not let
    // FbError escape.
    try {
        call([&](auto* st) { service_->detach(st); });
    } catch (const FbError&) {
        service_->release();
    }
}

void ServiceManager::attach()
{
    // Attaches only once; later actions reuse the same attachment.
    if (service_)
        return;
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_ATTACH);
    spb.tag(isc_spb_utf8_filename);
    spb.text(isc_spb_user_name, user_.toUtf8()).text(isc_spb_password, password_.toUtf8());
    if (!role_.isEmpty())
        spb.text(isc_spb_sql_role_name, role_.toUtf8());
    const QByteArray b = spb.bytes();
    const QByteArray name = serviceName_.toUtf8();
    service_ = call([&](auto* st) {
        return provider()->attachServiceManager(st, name.constData(), unsigned(b.size()),
                                                reinterpret_cast<const unsigned char*>(b.constData()));
    });
}

void ServiceManager::start(const QByteArray& spb)
{
    attach();
    call([&](auto* st) { service_->start(st, unsigned(spb.size()), reinterpret_cast<const unsigned char*>(spb.constData())); });
}

void ServiceManager::drainOutput(const LineSink& onLine)
{
    // Each reply is a tag, a 2-byte length and that many bytes of text. An empty reply that
    // carries isc_info_data_not_ready means poll again; any other empty reply ends the output.
    const unsigned char receive[] = {isc_info_svc_line};
    unsigned char buffer[2048];
    for (;;) {
        call([&](auto* st) { service_->query(st, 0, nullptr, sizeof receive, receive, sizeof buffer, buffer); });
        const unsigned char* p = buffer;
        // Any other leading tag means there is nothing more to read.
        if (*p++ != isc_info_svc_line)
            return;
        const int len = readInt16(p);
        p += 2;
        if (len == 0) {
            if (*p == isc_info_data_not_ready)
                continue;
            return;  // isc_info_end: the service has finished
        }
        // The attachment asked for UTF-8 names, and the server answers in
        // UTF-8 as well: file names and metadata names in these lines.
        if (onLine)
            onLine(QString::fromUtf8(reinterpret_cast<const char*>(p), len));
    }
}

void ServiceManager::backup(const QString& databasePath, const QString& backupFile, const LineSink& onLine)
{
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup)
        .text(isc_spb_dbname, fileName(databasePath))
        .text(isc_spb_bkp_file, fileName(backupFile))
        .tag(isc_spb_verbose);
    start(spb.bytes());
    drainOutput(onLine);
}

void ServiceManager::restore(const QString& backupFile, const QString& databasePath, bool replace, const LineSink& onLine)
{
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore)
        .text(isc_spb_bkp_file, fileName(backupFile))
        .text(isc_spb_dbname, fileName(databasePath))
        .number(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create)
        .tag(isc_spb_verbose);
    start(spb.bytes());
    drainOutput(onLine);
}

void ServiceManager::addUser(const QString& name, const QString& password)
{
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_add_user).text(isc_spb_sec_username, name.toUtf8()).text(isc_spb_sec_password, password.toUtf8());
    start(spb.bytes());
    // Drains with no sink, so the call returns only once the service reports the end of its
    // output.
    drainOutput({});
}

void ServiceManager::changePassword(const QString& name, const QString& password)
{
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_modify_user).text(isc_spb_sec_username, name.toUtf8()).text(isc_spb_sec_password, password.toUtf8());
    start(spb.bytes());
    drainOutput({});
}

void ServiceManager::deleteUser(const QString& name)
{
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_delete_user).text(isc_spb_sec_username, name.toUtf8());
    start(spb.bytes());
    drainOutput({});
}

QStringList ServiceManager::listUsers()
{
    SpbBuilder spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_display_user);
    start(spb.bytes());
    QStringList names;
    const unsigned char receive[] = {isc_info_svc_get_users};
    QByteArray all;
    unsigned char buffer[8192];
    // The list arrives in pieces that may split an entry; it has all come
    // when the service answers with an empty piece and is not still busy.
    for (;;) {
        call([&](auto* st) { service_->query(st, 0, nullptr, sizeof receive, receive, sizeof buffer, buffer); });
        const unsigned char* p = buffer;
        if (*p++ != isc_info_svc_get_users)
            break;
        const int len = readInt16(p);
        p += 2;
        if (len == 0) {
            if (*p == isc_info_data_not_ready)
                continue;
            break;
        }
        all.append(reinterpret_cast<const char*>(p), len);
    }
    // The collected bytes are tag-length-value items. Name and text items carry a 2-byte length,
    // while the numeric ids and the admin flag are a fixed 4 bytes.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(all.constData());
    const unsigned char* end = p + all.size();
    while (p < end) {
        const unsigned char tag = *p++;
        switch (tag) {
        case isc_spb_sec_username: {
            const int n = readInt16(p);
            names << QString::fromUtf8(reinterpret_cast<const char*>(p + 2), n);
            p += 2 + n;
            break;
        }
        case isc_spb_sec_firstname:
        case isc_spb_sec_middlename:
        case isc_spb_sec_lastname:
        case isc_spb_sec_groupname:
        case isc_spb_sec_password: {
            const int n = readInt16(p);
            p += 2 + n;
            break;
        }
        case isc_spb_sec_userid:
        case isc_spb_sec_groupid:
        case isc_spb_sec_admin:
            p += 4;
            break;
        default:
            p = end;  // an item this reader does not know; stop rather than misread
            break;
        }
    }
    return names;
}

} // namespace tervona::fb
