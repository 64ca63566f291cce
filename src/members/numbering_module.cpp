#include "members/numbering_module.h"

#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"

#include <QThread>

#include <memory>

namespace tervona {

namespace {

// The number is drawn inside the update, so a row that meanwhile got a
// number elsewhere leaves no gap in the counter.
const QString kNumberRow =
    QStringLiteral("UPDATE UYE SET UYENO=GEN_ID(UYENO_GEN, 1) WHERE BLUYEKODU=? AND UYENO IS NULL");

// Another workstation holding the row has committed within moments (its
// numbering commits each row at once); after these tries the row counts
// as taken.
constexpr int kConflictTries = 20;
constexpr int kConflictPauseMs = 25;

} // namespace

QString numbering_texts::ClosingMessage(const NumberingOutcome& outcome)
{
    QString text = outcome.stopped ? kStopped + QStringLiteral("\n%1 kayda üye numarası verildi.").arg(outcome.numbered)
                                   : kDone;
    if (outcome.skipped > 0)
        text += QStringLiteral("\nÜye numarası zaten verilmiş %1 kayıt atlandı.").arg(outcome.skipped);
    return text;
}

NumberingModule::NumberingModule(D_Genel& genel) : genel_(genel) {}

NumberingOutcome NumberingModule::numberListed(DataSet& listed, int total)
{
    using namespace numbering_texts;
    if (!listed.isActive() || listed.isEmpty()) {
        InfoBox(kNothingListed);
        return {};
    }
    if (AskYesNo(kQuestion) != DialogAnswer::Yes)
        return {};
    const NumberingOutcome outcome = run(listed, total);
    InfoBox(ClosingMessage(outcome));
    return outcome;
}

NumberingOutcome NumberingModule::run(DataSet& listed, int total, bool dryRun)
{
    NumberingOutcome outcome;
    if (!listed.isActive() || listed.isEmpty())
        return outcome;
    outcome.ran = true;
    std::unique_ptr<fb::Statement> update;
    if (!dryRun) {
        genel_.Tervona_Tr.ensureStarted();
        update = std::make_unique<fb::Statement>(genel_.Tervona_DB, genel_.Tervona_Tr);
        update->prepare(kNumberRow);
    }
    listed.first();
    int done = 0;
    while (!listed.eof()) {
        if (hooks.stopRequested && hooks.stopRequested()) {
            outcome.stopped = true;
            break;
        }
        const bool numbered = dryRun ? listed.value(QStringLiteral("UYENO")).isNull() : numberCurrent(listed, *update);
        ++(numbered ? outcome.numbered : outcome.skipped);
        ++done;
        if (hooks.progress)
            hooks.progress(done, std::max(done, total));
        listed.next();
    }
    return outcome;
}

bool NumberingModule::numberCurrent(DataSet& listed, fb::Statement& update)
{
    // Numbered by this window already (a second press): nothing to ask the
    // server.
    if (!listed.value(QStringLiteral("UYENO")).isNull())
        return false;
    const QVariant key = listed.value(QStringLiteral("BLUYEKODU"));
    fb::Transaction& tr = genel_.Tervona_Tr;
    update.setParam(0, key);
    quint64 written = 0;
    for (int attempt = 1;; ++attempt) {
        try {
            update.execute();
            written = update.affectedRows();
            tr.commitRetaining();
            break;
        } catch (const fb::FbError& e) {
            if (e.facts().kind != DbErrorKind::UpdateConflict)
                throw;
            if (attempt == kConflictTries)
                break;
            QThread::msleep(kConflictPauseMs);
        }
    }
    // The row as stored: the number given, or the one given elsewhere.
    listed.refresh();
    return written > 0;
}

} // namespace tervona
