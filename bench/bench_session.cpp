#include "bench_session.h"

#include "common/folders.h"
#include "member_seed.h"

namespace tervona::bench {

BenchSession::ProgramFolderIn::ProgramFolderIn(const QTemporaryDir& dir)
{
    setProgramFolder(dir.path());
}

BenchSession::BenchSession(const QString& database)
{
    genel.Tervona_DB.setDatabaseName(database);
    genel.Tervona_DB.setParams(BenchConnectionParams());
    genel.Tervona_DB.open();
    genel.RefreshSettingsQuery();
}

BenchSession::~BenchSession()
{
    genel.Disconnect();
}

} // namespace tervona::bench
