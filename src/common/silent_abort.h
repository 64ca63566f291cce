#pragma once

namespace tervona {

// Thrown to stop the operation in progress after the user has already been
// told why (AbortWithInfo). Whoever catches it shows nothing and logs
// nothing; a save in progress is cancelled.
//
// Deliberately not derived from std::exception or from the database error
// type, so that handlers for real errors never take it for one.
struct SilentAbort {};

} // namespace tervona
