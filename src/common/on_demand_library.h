#pragma once

#include <QLibrary>
#include <QString>

namespace tervona {

// A shared library opened the first time a feature needs it instead of when
// the program starts, so that starting pays nothing for libraries most
// sessions never use. Once opened it stays open for the life of the process.
class OnDemandLibrary {
public:
    // As QLibrary takes it: a base name with its major version ("freexl", 1
    // is libfreexl.so.1), or a path.
    explicit OnDemandLibrary(const QString& fileName, int majorVersion = -1);

    // Opens the library (once) and resolves `name` into `into`; false when
    // either fails, with the reason in errorString().
    template <typename Function>
    bool resolve(const char* name, Function& into)
    {
        into = reinterpret_cast<Function>(resolveAddress(name));
        return into != nullptr;
    }

    QString errorString() const { return error_; }

private:
    QFunctionPointer resolveAddress(const char* name);

    QLibrary library_;
    QString error_;
};

} // namespace tervona
