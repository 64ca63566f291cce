/*
 * Returns the one program-wide AppContext, created on the first call.
 */
#include "shell/app_context.h"

namespace tervona {

AppContext& app()
{
    static AppContext context;
    return context;
}

} // namespace tervona
