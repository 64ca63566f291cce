/*
 * Builds the fixed member list. selectSql picks the members the session may see, and build opens
 * Uye_Q with it. build then lays out the title, column header and page footer, plus a detail band
 * over one table kept by the job. The detail row takes one of three shapes, chosen by comparing
 * each row's branch and workplace names with the previous row's. Goster wraps build with a busy
 * cursor and previews the job.
 */
#include "printing/prn_uye_list.h"

#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "printing/report_items.h"
#include "printing/report_preview.h"

#include <QScopeGuard>
#include <QGuiApplication>

namespace tervona {

namespace {

// Column positions in the detail band and the column header.
struct Column {
    const char* field;
    const char* title;
    double left;
    double width;
};
// The same positions place the header titles and the detail values, so each title sits over its
// column.
const Column kColumns[] = {
    {"UYENO", "ÜyeNo", 0, 70},        {"ADI", "Adı", 80, 150},       {"SOYADI", "Soyadı", 240, 150},
    {"ISTEL", "Tel-İş", 400, 120},    {"UNVANKODU", "KadroÜnvanKodu", 530, 180},
};

// One shape of the detail band: the headings where they are shown, then
// the five columns.
ReportBand detailBand(ReportTable& table, PrnUyeListF::Heading heading)
{
    ReportBand band;
    band.present = true;
    // columnsTop moves the five columns below the heading lines the shape prints, and the band
    // height grows with it.
    double columnsTop = 6;
    switch (heading) {
    case PrnUyeListF::Heading::BranchChanged:
        band.height = 66;
        columnsTop = 48;
        // A branch change prints both names, since a new branch also starts a new workplace
        // heading.
        band.items.push_back(ColumnItem(table, QStringLiteral("SUBEADI"), QRectF(0, 6, 700, 20), ReportFont(11, true)));
        band.items.push_back(ColumnItem(table, QStringLiteral("ISYERIADI"), QRectF(330, 30, 380, 18), ReportFont(10, true)));
        break;
    case PrnUyeListF::Heading::WorkplaceChanged:
        band.height = 52;
        columnsTop = 37;
        band.items.push_back(ColumnItem(table, QStringLiteral("ISYERIADI"), QRectF(330, 9, 380, 18), ReportFont(10, true)));
        break;
    case PrnUyeListF::Heading::None:
        band.height = 23;
        columnsTop = 6;
        break;
    }
    for (const Column& c : kColumns)
        band.items.push_back(ColumnItem(table, QString::fromLatin1(c.field), QRectF(c.left, columnsTop, c.width, 17), ReportFont(9)));
    return band;
}

QString textAt(ReportTable& table, int row, int column)
{
    return table.value(row, column).toString();
}

} // namespace

PrnUyeListF::PrnUyeListF(D_Genel& genel) : PrnUyeListF(genel.Tervona_DB, genel.Tervona_Tr) {}

PrnUyeListF::PrnUyeListF(fb::Connection& connection, fb::Transaction& transaction)
    : Uye_Q(connection, transaction, QStringLiteral("Uye_Q"))
{
}

QString PrnUyeListF::selectSql(const SessionState& s)
{
    QString sql = QStringLiteral("SELECT SUBEADI,ISYERIADI,UYENO,ADI,SOYADI,ISTEL,UNVANKODU FROM UYE");
    // A branch user sees only rows whose upper-cased SUBEKODU equals the user's branch code,
    // upper-cased by TrUpper and given as an SQL literal.
    if (!s.HeadOfficeUser)
        sql += QStringLiteral(" WHERE UPPER(SUBEKODU)=") + SqlText(TrUpper(s.UserBranchCode));
    // This order keeps each branch's workplaces together. The heading choice depends on it,
    // because it only compares a row with the one before.
    sql += QStringLiteral(" ORDER BY SUBEADI,ISYERIADI,ADI,SOYADI");
    return sql;
}

PrnUyeListF::Heading PrnUyeListF::headingBefore(const QString& branch, const QString& workplace,
                                                const QString& previousBranch, const QString& previousWorkplace)
{
    // Rows (A,X), (A,X), (A,Y), (B,Y) give BranchChanged (compared with empty names), None,
    // WorkplaceChanged, BranchChanged. Names compare after TrUpper.
    if (TrUpper(branch) != TrUpper(previousBranch))
        return Heading::BranchChanged;
    if (TrUpper(workplace) != TrUpper(previousWorkplace))
        return Heading::WorkplaceChanged;
    return Heading::None;
}

std::unique_ptr<ReportJob> PrnUyeListF::build(const SessionState& session)
{
    // Closing before replacing the statement lets build run again on the same builder.
    Uye_Q.close();
    Uye_Q.setSelectSql(selectSql(session));
    Uye_Q.open();

    auto job = std::make_unique<ReportJob>();
    // The job keeps the table, so the pointers to it in the report and in detailFor stay valid for
    // as long as the job lives.
    ReportTable& table = job->keep(std::make_unique<DataSetReportTable>(Uye_Q));
    ReportDefinition& r = job->addReport();
    r.title = QStringLiteral("Baskı Önizleme");
    r.printedAt = printedAt;
    r.paperMm = QSizeF(210, 297);
    r.marginsMm = QMarginsF(10, 10, 10, 10);
    r.master = &table;

    ReportBand& title = r.band(ReportBandKind::Title);
    title.present = true;
    title.height = 40;
    title.items.push_back(FixedTextItem(QStringLiteral("Şube - İşyeri Sıralı Üye Listesi"), QRectF(0, 6, 718, 26),
                               ReportFont(14, true), Qt::AlignHCenter));

    ReportBand& header = r.band(ReportBandKind::ColumnHeader);
    header.present = true;
    header.height = 24;
    header.frame.bottom = true;
    for (const Column& c : kColumns)
        header.items.push_back(FixedTextItem(QString::fromUtf8(c.title), QRectF(c.left, 4, c.width, 17), ReportFont(9, true)));

    ReportBand& footer = r.band(ReportBandKind::PageFooter);
    footer.present = true;
    footer.height = 26;
    footer.items.push_back(FixedTextItem(QStringLiteral("Sayfa"), QRectF(600, 6, 50, 17), ReportFont(9)));
    footer.items.push_back(PageNumberItem(QRectF(650, 6, 60, 17), ReportFont(9)));

    // the three shapes, chosen row by row against the row before; the
    // first row compares with empty names
    auto shapes = std::make_shared<std::array<ReportBand, 3>>(std::array<ReportBand, 3>{
        detailBand(table, Heading::BranchChanged), detailBand(table, Heading::WorkplaceChanged),
        detailBand(table, Heading::None)});
    r.band(ReportBandKind::Detail) = (*shapes)[2];
    const int branch = table.columnIndex(QStringLiteral("SUBEADI"));
    const int workplace = table.columnIndex(QStringLiteral("ISYERIADI"));
    // The shapes are held through the shared pointer, so the references detailFor returns stay
    // valid after build has returned.
    r.detailFor = [shapes, &table, branch, workplace](int row) -> const ReportBand& {
        const QString previousBranch = row > 0 ? textAt(table, row - 1, branch) : QString();
        const QString previousWorkplace = row > 0 ? textAt(table, row - 1, workplace) : QString();
        const Heading h = headingBefore(textAt(table, row, branch), textAt(table, row, workplace), previousBranch,
                                        previousWorkplace);
        // The index relies on the enum order matching the array: BranchChanged 0, WorkplaceChanged
        // 1, None 2.
        return (*shapes)[size_t(h)];
    };
    job->paginate();
    return job;
}

void PrnUyeListF::Goster(const SessionState& session)
{
    // The query is closed when Goster ends, after the preview call has returned.
    const auto closeQuery = qScopeGuard([this] { Uye_Q.close(); });
    std::unique_ptr<ReportJob> job;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The cursor comes back at the end of this block, before the preview opens, even if build
        // throws.
        const auto cursorBack = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        job = build(session);
    }
    (preview ? preview : ShowReportPreview)(*job);
}

} // namespace tervona
