/*
 * Opens a benchmark session: the program folder set to the temporary folder, the database opened
 * and its settings read, then disconnected when destroyed.
 */
#include "bench_session.h"

#include "common/folders.h"
#include "member_seed.h"

namespace tervona::bench {

BenchSession::BenchSession(const QString& database)
{
    setProgramFolder(work.path());
    OpenBenchDatabase(genel.Tervona_DB, database);
    genel.RefreshSettingsQuery();
}

BenchSession::~BenchSession()
{
    genel.Disconnect();
}

} // namespace tervona::bench
