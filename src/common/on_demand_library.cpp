/*
 * Wraps a QLibrary that loads on the first resolve; a failed load is tried again on the next
 * resolve, because the library is still not loaded.
 */
#include "common/on_demand_library.h"

namespace tervona {

OnDemandLibrary::OnDemandLibrary(const QString& fileName, int majorVersion)
{
    // A negative major version uses the name as given.
    if (majorVersion >= 0)
        library_.setFileNameAndVersion(fileName, majorVersion);
    else
        library_.setFileName(fileName);
}

QFunctionPointer OnDemandLibrary::resolveAddress(const char* name)
{
    if (!library_.isLoaded() && !library_.load()) {
        error_ = library_.errorString();
        return nullptr;
    }
    const QFunctionPointer address = library_.resolve(name);
    if (!address)
        error_ = QStringLiteral("%1 içinde %2 bulunamadı").arg(library_.fileName(), QLatin1String(name));
    return address;
}

} // namespace tervona
