#pragma once

namespace tervona::fb {

// Character set numbers as the server reports them in message metadata.
inline constexpr unsigned kCharSetOctets = 1;
inline constexpr unsigned kCharSetUnicodeFss = 3;
inline constexpr unsigned kCharSetUtf8 = 4;
inline constexpr unsigned kCharSetWin1254 = 53;

inline bool isUtf8CharSet(unsigned charSet)
{
    return charSet == kCharSetUnicodeFss || charSet == kCharSetUtf8;
}

} // namespace tervona::fb
