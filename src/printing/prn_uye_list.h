#pragma once

#include "data/dataset.h"
#include "printing/report_job.h"

#include <functional>
#include <memory>

namespace tervona {

class D_Genel;
struct SessionState;
namespace fb {
class Connection;
class Transaction;
}

// The fixed member list of the main menu's "Üye Listesi": members sorted
// by branch, workplace and name, with the branch and workplace names as
// headings that appear only where they change.
class PrnUyeListF {
public:
    explicit PrnUyeListF(D_Genel& genel);
    PrnUyeListF(fb::Connection& connection, fb::Transaction& transaction);

    // The list's statement: every member for a head-office user, the own
    // branch's members for a branch user.
    static QString selectSql(const SessionState& session);

    // Opens the query and builds the report over it; the query stays open
    // as long as the builder lives or until close().
    std::unique_ptr<ReportJob> build(const SessionState& session);
    void close() { Uye_Q.close(); }

    // Builds, previews (with a busy cursor while building), then closes
    // the query.
    void Goster(const SessionState& session);

    std::function<void(ReportJob&)> preview;
    QDateTime printedAt = QDateTime::currentDateTime();

    DataSet Uye_Q;

    // The three shapes of the detail row.
    enum class Heading { BranchChanged, WorkplaceChanged, None };
    static Heading headingBefore(const QString& branch, const QString& workplace, const QString& previousBranch,
                                 const QString& previousWorkplace);
};

} // namespace tervona
