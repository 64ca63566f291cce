/*
 * Holds the process-wide Firebird interfaces and turns an engine status vector into an FbError.
 * master() is fetched once, and util() and provider() are taken from it; each is kept in a
 * function-local static that is set on first use. errorFromStatus collects the codes, arguments
 * and SQL state, then asks util() for the formatted message.
 */
#include "data/fb/fb_api.h"

#include "common/cp1254.h"

#include <ibase.h>

namespace tervona::fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider* provider()
{
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

FbError errorFromStatus(Firebird::IStatus* status)
{
    std::vector<intptr_t> codes;
    QStringList arguments;
    QString sqlState;
    const intptr_t* v = status->getErrors();
    // The vector holds kind/value pairs ended by isc_arg_end, and each case uses its value.
    while (v && *v != isc_arg_end) {
        const intptr_t kind = *v++;
        const intptr_t value = *v++;
        switch (kind) {
        case isc_arg_gds:
            codes.push_back(value);
            break;
        case isc_arg_string:
        case isc_arg_interpreted:
            arguments << fromCp1254(QByteArray(reinterpret_cast<const char*>(value)));
            break;
        // isc_arg_cstring takes three slots, so the pointer is read here and v is moved past it.
        case isc_arg_cstring:
            // length, then the pointer
            arguments << fromCp1254(QByteArray(reinterpret_cast<const char*>(*v), int(value)));
            ++v;
            break;
        case isc_arg_number:
            arguments << QString::number(value);
            break;
        case isc_arg_sql_state:
            sqlState = QString::fromLatin1(reinterpret_cast<const char*>(value));
            break;
        default:
            break;
        }
    }
    char buffer[4096];
    // formatStatus returns the length it wrote, which bounds the message bytes.
    const unsigned n = util()->formatStatus(buffer, sizeof buffer, status);
    QString message = fromCp1254(QByteArray(buffer, int(n)));
    return FbError(message.trimmed(), std::move(codes), std::move(arguments), sqlState);
}

unsigned clientVersion()
{
    return util()->getClientVersion();
}

QString clientVersionText()
{
    // The buffer is zeroed so the text stays terminated.
    char text[128] = {};
    isc_get_client_version(text);
    return QString::fromLatin1(text);
}

} // namespace tervona::fb
