/*
 * Hands out one shared SessionState, built on the first call.
 */
#include "data/session_state.h"

namespace tervona {

SessionState& session()
{
    static SessionState state;
    return state;
}

} // namespace tervona
