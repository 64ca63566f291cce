// Bringing an older main database up to the current structure.
#include "data/d_genel.h"

#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/member_history_install.h"
#include "data/schema/schema.h"
#include "data/schema/upgrade_steps.h"

#include "common/sql_literal.h"

namespace tervona {

namespace {

// A probe that runs means its step has been applied.
bool probeSucceeds(fb::Connection& db, fb::Transaction& tr, const QString& sql)
{
    try {
        fb::Statement probe(db, tr);
        probe.prepare(sql);
        probe.openCursor()->close();
        return true;
    } catch (const fb::FbError&) {
        return false;
    }
}

} // namespace

void D_Genel::UpdateKontrol()
{
    Update_Tr.ensureStarted();
    for (const schema::UpgradeStep& step : schema::upgradeSteps()) {
        if (probeSucceeds(Tervona_DB, Tervona_Tr, step.probe))
            continue;
        for (const QString& sql : step.statements) {
            try {
                fb::Statement::run(Tervona_DB, Update_Tr, sql);
                if (step.commitEachStatement)
                    Update_Tr.commitRetaining();
            } catch (const fb::FbError&) {
                // A failed statement ends its step; the probe still fails,
                // so the step is tried again at the next administrator
                // login. Upgrade errors are never shown.
                break;
            }
        }
    }
    for (const schema::ProgramIndex& index : schema::programIndexes()) {
        try {
            const bool present = fb::Statement::scalar(Tervona_DB, Update_Tr,
                                                       QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ")
                                                           + SqlText(QString::fromLatin1(index.name)))
                                     .toInt() > 0;
            if (!present) {
                fb::Statement::run(Tervona_DB, Update_Tr, QString::fromLatin1(index.statement));
                Update_Tr.commitRetaining();
            }
        } catch (const fb::FbError&) {
            // like the steps above: tried again at the next administrator login
        }
    }
    try {
        InstallMemberHistory(Tervona_DB, Update_Tr);
    } catch (const fb::FbError&) {
        // like the steps above; a workstation holding UYE open may keep
        // the triggers from being replaced until then.
        Update_Tr.rollbackRetaining();
    }
    if (Update_Tr.isActive())
        Update_Tr.commitRetaining();
}

} // namespace tervona
