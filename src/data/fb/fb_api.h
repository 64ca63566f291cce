#pragma once

#include "data/fb/fb_error.h"

#include <firebird/Interface.h>

#include <utility>

namespace tervona::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Turns a status vector into an FbError.
FbError errorFromStatus(Firebird::IStatus* status);

// Runs one or more API calls with a throwing status wrapper and turns a
// Firebird exception into an FbError:
//   fb::call([&](auto* st) { tra->commit(st); });
template <typename F>
decltype(auto) call(F&& f)
{
    Firebird::IStatus* raw = master()->getStatus();
    Firebird::ThrowStatusWrapper status(raw);
    struct Dispose {
        Firebird::IStatus* s;
        ~Dispose() { s->dispose(); }
    } dispose{raw};
    try {
        return std::forward<F>(f)(&status);
    } catch (const Firebird::FbException& e) {
        throw errorFromStatus(e.getStatus());
    }
}

// Client library version as major * 256 + minor (768 for 3.0).
unsigned clientVersion();
QString clientVersionText();

} // namespace tervona::fb
