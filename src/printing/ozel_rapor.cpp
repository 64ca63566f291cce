/*
 * Turns a layout path into a paginated job of reports. load resets the per-job state, then reads
 * one layout, or each line of a merged layout, through YukleGenel. YukleGenel adds one report per
 * layout and builds it with DataSetBul as the table lookup. The job, table cache, cancel flag and
 * merged folder are members shared by these steps. Yukle and YukleYaz pass a usable job to preview
 * or print.
 */
#include "printing/ozel_rapor.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/layout_paths.h"
#include "designer/layoutdoc/rap_file.h"
#include "printing/layout_report_builder.h"

#include <QFileInfo>

#include <utility>

namespace tervona {

namespace ld = layoutdoc;

QString MissingLayoutMessage()
{
    return QStringLiteral("Özel rapor dosyası bulunamadı");
}

QString IncompatibleLayoutMessage()
{
    return QStringLiteral("Belirtilen rapor dosyası ile üzerinde bulunduğu rapor veya form uyumsuz. "
                          "Lütfen rapor tasarımınızı kontrol ediniz");
}

OzelRaporF::OzelRaporF(TableResolver resolver, QString layoutsFolder, bool blackAndWhite)
    : resolver_(std::move(resolver)),
      layoutsFolder_(std::move(layoutsFolder)),
      blackAndWhite_(blackAndWhite)
{
}

OzelRaporF::~OzelRaporF() = default;

void OzelRaporF::Yukle(const QString& path)
{
    if (auto job = load(path); job && preview)
        preview(*job);
}

void OzelRaporF::YukleYaz(const QString& path)
{
    if (auto job = load(path); job && print)
        print(*job);
}

std::unique_ptr<ReportJob> OzelRaporF::load(const QString& path)
{
    // tables_ and emptyTable_ point at tables kept by job_, so they are reset together with it on
    // every call.
    job_ = std::make_unique<ReportJob>();
    tables_.clear();
    emptyTable_ = nullptr;
    cancelled_ = false;
    if (ld::isMergedLayoutPath(path))
        loadMerged(path);
    else
        loadInto(path);
    // The built job is moved out and job_ gets an empty one, so the returned job keeps owning the
    // tables its reports use.
    std::unique_ptr<ReportJob> job = std::exchange(job_, std::make_unique<ReportJob>());
    tables_.clear();
    emptyTable_ = nullptr;
    // A job is usable only when nothing cancelled it and it holds at least one report. A merged
    // layout whose first line names a missing file yields nullptr.
    const bool usable = !cancelled_ && job->reportCount() > 0;
    cancelled_ = false;
    if (!usable)
        return nullptr;
    job->paginate();
    return job;
}

void OzelRaporF::loadInto(const QString& path)
{
    if (YukleGenel(job_->reportCount(), path) != LoadResult::Built)
        cancelled_ = true;
}

void OzelRaporF::loadMerged(const QString& path)
{
    const QString mergedPath = ld::findFileIgnoringCase(ld::resolveLayoutPath(path, layoutsFolder_));
    const ld::MergedLayoutReadResult merged = ld::readMergedLayoutFile(mergedPath);
    if (!merged.ok) {
        InfoBox(MissingLayoutMessage());
        cancelled_ = true;
        return;
    }
    // Each line is passed to resolveLayoutPath together with this folder. It is cleared afterwards
    // so that a later single load does not get it.
    mergedFolder_ = QFileInfo(mergedPath).absolutePath();
    for (const QString& line : merged.names) {
        const LoadResult result = YukleGenel(job_->reportCount(), line);
        if (result == LoadResult::FileMissing)
            break; // the job keeps the layouts read before it
        if (result == LoadResult::Cancelled) {
            cancelled_ = true;
            break;
        }
    }
    mergedFolder_.clear();
}

OzelRaporF::LoadResult OzelRaporF::YukleGenel(int report, const QString& path)
{
    // A fifth line of a merged layout (report 4) cancels the whole job rather than being skipped.
    if (report < 0 || report >= kMaxReports)
        return LoadResult::Cancelled;
    const QString file = ld::findFileIgnoringCase(ld::resolveLayoutPath(path, layoutsFolder_, mergedFolder_));
    if (!QFileInfo(file).isFile()) {
        InfoBox(MissingLayoutMessage());
        return LoadResult::FileMissing;
    }
    const ld::LayoutReadResult layout = ld::readLayoutFile(file);
    if (!layout) {
        // a file that is no layout cannot fit the window it is printed from
        InfoBox(IncompatibleLayoutMessage());
        return LoadResult::Cancelled;
    }
    // The report is added before it is built. A failed build still leaves it in the job, but the
    // Cancelled result discards that job.
    ReportDefinition& definition = job_->addReport();
    definition.printedAt = printedAt;
    const bool built = buildReportFromLayout(
        *layout.document, definition, [this](const QString& name) { return DataSetBul(name); }, blackAndWhite_);
    return built ? LoadResult::Built : LoadResult::Cancelled;
}

ReportTable* OzelRaporF::DataSetBul(const QString& tableName)
{
    const ResolvedTable resolved = resolver_(tableName);
    switch (resolved.kind) {
    case ResolvedTable::Found: {
        // The reference creates the cache entry on first use, so each data set gets one wrapper
        // per job however many items name it.
        ReportTable*& table = tables_[resolved.dataSet];
        if (!table)
            table = &job_->keep(std::make_unique<DataSetReportTable>(*resolved.dataSet));
        return table;
    }
    case ResolvedTable::Empty:
        if (!emptyTable_)
            emptyTable_ = &job_->keep(std::make_unique<EmptyReportTable>());
        return emptyTable_;
    // Only this case shows a message. Unknown returns nullptr without one.
    case ResolvedTable::WindowNotOpen:
        InfoBox(IncompatibleLayoutMessage());
        return nullptr;
    case ResolvedTable::Unknown:
        break;
    }
    return nullptr;
}

} // namespace tervona
