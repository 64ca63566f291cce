#pragma once

#include <QString>

namespace tervona {
namespace fb {
class Connection;
}

// Fills UYE with count members made up on the server in large blocks, so
// seeding a million takes a minute, not an hour. Returns the rows added.
long long SeedMembers(fb::Connection& connection, long long count);

} // namespace tervona
