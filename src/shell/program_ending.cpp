/*
 * Ends the program without asking: the names of unposted data sets go to the error log, then the
 * caller's closing steps and the disconnection run, each guarded so that a failure is logged and
 * the next step still runs.
 */
#include "shell/program_ending.h"

#include "common/error_log.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/module_data_sets.h"

#include <exception>

namespace tervona {

namespace {

// Rethrows the captured exception only to read its message; anything not derived from
// std::exception gets a fixed text.
QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("bilinmeyen hata");
    }
}

// A step that fails must not keep the others from running.
void run(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        AppendErrorLog(QStringLiteral("Program kapatılırken: ") + describe(std::current_exception()));
    }
}

} // namespace

QStringList PendingEdits(D_Genel& genel)
{
    QStringList names;
    std::vector<DataSet*> all = DataSetsOf(genel);
    // The general module's sets come first, then the documents module's, so the names appear in
    // that order.
    for (DataSet* ds : DataSetsOf(genel.dosya()))
        all.push_back(ds);
    for (DataSet* ds : all)
        if (ds->isEditing())
            names << ds->name();
    return names;
}

void EndWithoutQuestion(D_Genel& genel, const std::function<void()>& closingSteps, const QString& reason)
{
    // Taken before the closing steps run, so the log names the edits as they stood.
    const QStringList pending = PendingEdits(genel);
    if (!pending.isEmpty())
        AppendErrorLog(QStringLiteral("Program %1 ile kapatıldı; kaydedilmemiş değişiklikler kaydedilmedi: %2")
                           .arg(reason, pending.join(QStringLiteral(", "))));
    if (closingSteps)
        run(closingSteps);
    run([&genel] { genel.Disconnect(); });
}

} // namespace tervona
