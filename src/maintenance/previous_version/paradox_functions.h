#pragma once

#include <paradox.h>

namespace tervona::paradox {

// The pxlib functions the table reader calls, from the library opened at
// the first old table rather than with the program.
struct PxFunctions {
    decltype(&PX_boot) boot = nullptr;
    decltype(&PX_new) create = nullptr;
    decltype(&PX_delete) destroy = nullptr;
    decltype(&PX_get_data_short) getShort = nullptr;
    decltype(&PX_get_data_long) getLong = nullptr;
    decltype(&PX_get_data_double) getDouble = nullptr;
    decltype(&PX_get_data_byte) getByte = nullptr;
};

// Throws TableError when the library or one of its functions is missing.
const PxFunctions& Px();

} // namespace tervona::paradox
