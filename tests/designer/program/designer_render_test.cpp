// A layout drawn in the designer prints where it was drawn: drawn through
// the designer's session, saved, read back and laid out by the main
// program's report engine, then rendered at 96 pixels per inch.
#include "scripted_prompts.h"

#include "designer/layoutdoc/rap_file.h"
#include "designer/model/designer_files.h"
#include "designer/model/inspector_rows.h"
#include "designer/model/surface_gestures.h"
#include "printing/layout_report_builder.h"
#include "printing/report_job.h"
#include "printing/report_output.h"
#include "printing/report_table.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::designer;
using namespace tervona::designer::test;
namespace ld = tervona::layoutdoc;

namespace {

// Members in memory: one column ADI.
class MemberRows : public ReportTable {
public:
    QStringList names;
    int rowCount() override { return int(names.size()); }
    int currentRow() override { return names.isEmpty() ? -1 : 0; }
    int columnIndex(const QString& column) override { return column == QStringLiteral("ADI") ? 0 : -1; }
    QVariant value(int row, int) override { return names.value(row); }
};

// The box around the dark pixels of a rendered page near where an item
// is expected.
QRect inkAround(const QImage& page, QRect expected, int slack)
{
    const QRect area = expected.adjusted(-slack, -slack, slack, slack).intersected(page.rect());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void expectNear(QRect actual, QRect expected, int tolerance, const char* what)
{
    EXPECT_LE(std::abs(actual.left() - expected.left()), tolerance) << what << " left " << actual.left() << " vs " << expected.left();
    EXPECT_LE(std::abs(actual.top() - expected.top()), tolerance) << what << " top " << actual.top() << " vs " << expected.top();
    EXPECT_LE(std::abs(actual.width() - expected.width()), 2) << what << " width " << actual.width() << " vs " << expected.width();
    EXPECT_LE(std::abs(actual.height() - expected.height()), 2) << what << " height " << actual.height() << " vs " << expected.height();
}

} // namespace

TEST(DesignerToReport, ItemsPrintWhereTheyWereDrawn)
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    DesignSession session;
    SurfaceGestures mouse(session);
    InspectorRows rows(session, prompts);
    DesignerFiles files(session, prompts, folder.path());
    files.startUp(QString());

    // the page: the member list, a title and a detail band
    rows.apply(row::Table, QStringLiteral("Üye Listesi"));
    rows.apply(row::TitleBand, QStringLiteral("Var"));
    rows.apply(row::DetailBand, QStringLiteral("Var"));
    const auto frameAll = [&] {
        for (int r = row::LeftLine; r <= row::TopLine; ++r)
            rows.apply(r, QStringLiteral("Var"));
        rows.apply(row::LineWidth, QStringLiteral("2"));
    };
    const auto placeWith = [&](Tool tool, QPoint pagePos) {
        session.setTool(tool);
        mouse.press(pagePos, false);
        mouse.release();
        return session.focusItem();
    };

    // a heading in the title band, a name in the detail band, a text on the page
    const int heading = placeWith(Tool::Text, bandRect(session.document(), ld::Band::Title).topLeft() + QPoint(40, 10));
    rows.apply(row::Caption, QStringLiteral("ÜYE LİSTESİ"));
    rows.apply(row::Width, QStringLiteral("60"));
    frameAll();
    const int name = placeWith(Tool::Data, bandRect(session.document(), ld::Band::Detail).topLeft() + QPoint(300, 5));
    rows.apply(row::Table, QStringLiteral("Üye Listesi"));
    rows.apply(row::Field, QStringLiteral("ADI-Adı"));
    frameAll();
    const int footnote = placeWith(Tool::Text, {500, 1000});
    frameAll();
    // moved by dragging, and one more pixel to the right with the keys
    const QRect before = itemRect(session.document(), session.item(footnote));
    mouse.press(before.center(), false);
    mouse.move(before.center() + QPoint(-100, 20));
    mouse.release();
    session.nudgeSelected(1, 0);

    const std::map<int, QRect> drawn = {
        {heading, itemRect(session.document(), session.item(heading))},
        {name, itemRect(session.document(), session.item(name))},
        {footnote, itemRect(session.document(), session.item(footnote))},
    };
    EXPECT_EQ(drawn.at(footnote).topLeft(), QPoint(401, 1020));

    prompts.files = {folder.filePath(QStringLiteral("liste.rap"))};
    ASSERT_TRUE(files.save());
    const ld::LayoutReadResult read = ld::readLayoutFile(files.currentPath());
    ASSERT_TRUE(read);

    ReportJob job;
    MemberRows members;
    members.names = {QStringLiteral("ALİ"), QStringLiteral("AYŞE")};
    ReportDefinition& report = job.addReport();
    ASSERT_TRUE(buildReportFromLayout(*read.document, report,
                                      [&](const QString& table) -> ReportTable* {
                                          return table == QStringLiteral("Üye Listesi") ? &members : nullptr;
                                      },
                                      false));
    job.paginate();
    ASSERT_EQ(job.pageCount(), 1);
    const QImage page = renderJobPage(job, 0, 1.0);
    ASSERT_EQ(page.size(), QSize(794, 1123));

    // On the design surface bands sit 3 pixels right of the left margin line
    // and absent bands keep a pixel each; printed bands start at the margin.
    constexpr int kTolerance = 5;
    expectNear(inkAround(page, drawn.at(heading), 12), drawn.at(heading), kTolerance, "heading");
    const QRect firstName = inkAround(page, drawn.at(name), 12);
    expectNear(firstName, drawn.at(name), kTolerance, "first detail row");
    const QRect secondRow = drawn.at(name).translated(0, session.document().band(ld::Band::Detail).height);
    expectNear(inkAround(page, secondRow, 12), secondRow, kTolerance, "second detail row");
    expectNear(inkAround(page, drawn.at(footnote), 12), drawn.at(footnote), 1, "item on the page");
}
