#pragma once

namespace tervona {

// What every tervona-admin command returns: 0 when all was done, 2 when
// anything failed (the message is on standard error).
constexpr int kDone = 0;
constexpr int kFailed = 2;

} // namespace tervona
