/*
 * Checks the selected-output form over a list grid. Fields move between the available list
 * ListMevcut and the chosen list ListSecilen with the buttons, and the preview builds a list
 * report from the chosen fields in their chosen order. Each test sets the form's showReport to
 * lookAtReport. It records the first report's title and heading texts, its detail items with their
 * first-row values, the row count and the page count. The last test calls BuildListReport directly
 * to check that columns too wide for the paper are dropped.
 */
#include "output/ui/selected_output_form.h"

#include "grid_fixture.h"
#include "output/field_choice.h"
#include "output/ui/list_grid.h"
#include "printing/report_job.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace tervona;
using tervona::test::GridFixture;

namespace {

// The recorded members only accumulate, so each test makes at most one preview and reads them once
// afterwards.
class SelectedOutputTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        // Runs once per preview. Each detail item's text is taken from row 0 of the master data at
        // that item's column, so cellTexts holds the first data row as the report would print it.
        lookAtReport = [this](ReportJob& job) {
            ++previews;
            const ReportDefinition& report = job.report(0);
            for (const ReportItem& item : report.band(ReportBandKind::Title).items)
                titles << item.text;
            for (const ReportItem& item : report.band(ReportBandKind::ColumnHeader).items)
                headings << item.text;
            for (const ReportItem& item : report.band(ReportBandKind::Detail).items) {
                cells.push_back(item);
                cellTexts << report.master->value(0, item.column).toString();
            }
            rows = report.master->rowCount();
            pages = job.pageCount();
        };
    }

    // Records a failure when the name is missing but does not stop the test, and the caller then
    // uses the result.
    template <typename T>
    static T* Child(QWidget& form, const char* name)
    {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QStringList Items(QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // Selects the named field in the list and presses the button.
    static void Move(QWidget& form, const char* list, const QString& field, const char* button)
    {
        auto* widget = Child<QListWidget>(form, list);
        // The exact match has to find one item. An ASSERT inside a void helper only returns from
        // the helper, so the calling test still continues.
        const auto found = widget->findItems(field, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << field.toStdString();
        // Clearing first makes the button move only this item, not one left selected by an earlier
        // call.
        widget->clearSelection();
        widget->setCurrentItem(found[0]);
        found[0]->setSelected(true);
        Child<QPushButton>(form, button)->click();
    }

    // Takes the place of the preview window.
    std::function<void(ReportJob&)> lookAtReport;
    int previews = 0;
    QStringList titles, headings, cellTexts;
    std::vector<ReportItem> cells;
    int rows = 0;
    int pages = 0;
};

// The available list is alphabetical rather than in grid order, and with nothing chosen the two
// buttons that move fields back are off.
TEST_F(SelectedOutputTest, ListsTheFieldsSortedWithNothingChosen)
{
    ListGrid grid(*data, Design());
    SelectedOutputForm form(grid);
    form.showReport = lookAtReport;
    EXPECT_EQ(Items(Child<QListWidget>(form, "ListMevcut")),
              QStringList({QStringLiteral("ADI"), QStringLiteral("ADRES"), QStringLiteral("AIDAT"),
                           QStringLiteral("BLUYEKODU"), QStringLiteral("GIRIS")}));
    EXPECT_EQ(Child<QListWidget>(form, "ListSecilen")->count(), 0);
    EXPECT_EQ(Child<QLabel>(form, "LabelBaslik")->text(), QStringLiteral("Seçili Çıktı"));
    EXPECT_EQ(Child<QLabel>(form, "LabelNot")->text(),
              QStringLiteral("  Not Alan Uzunlukları, Tabloda ayarlanan uzunluktan \r\n  otomatik olarak alınır."));
    EXPECT_TRUE(Child<QPushButton>(form, "BtnSec")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, "BtnGeri")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, "BtnHepsiniGeri")->isEnabled());
}

// displayWidth turns a grid column's pixel width into characters using the grid font's average
// character width; the expected values assume 200 pixels for ADRES and 60 for BLUYEKODU.
TEST_F(SelectedOutputTest, WidthsComeFromTheGridColumns)
{
    ListGrid grid(*data, Design());
    SelectedOutputForm form(grid);
    form.showReport = lookAtReport;
    const int average = QFontMetrics(grid.font()).averageCharWidth();
    EXPECT_EQ(form.displayWidth(QStringLiteral("ADRES")), DisplayWidthInCharacters(200, average, 0));
    EXPECT_EQ(form.displayWidth(QStringLiteral("BLUYEKODU")), DisplayWidthInCharacters(60, average, 0));
    EXPECT_GT(form.displayWidth(QStringLiteral("ADRES")), form.displayWidth(QStringLiteral("ADI")));
}

TEST_F(SelectedOutputTest, PreviewListsTheChosenFieldsInTheChosenOrder)
{
    ListGrid grid(*data, Design());
    SelectedOutputForm form(grid);
    form.showReport = lookAtReport;
    Move(form, "ListMevcut", QStringLiteral("ADRES"), "BtnSec");
    Move(form, "ListMevcut", QStringLiteral("BLUYEKODU"), "BtnSec");
    Move(form, "ListMevcut", QStringLiteral("ADI"), "BtnSec");
    Move(form, "ListSecilen", QStringLiteral("ADI"), "BtnGeri");  // changed his mind
    // ADI was chosen and then sent back, so only ADRES and BLUYEKODU remain, in the order they
    // were chosen.
    EXPECT_EQ(Items(Child<QListWidget>(form, "ListSecilen")),
              QStringList({QStringLiteral("ADRES"), QStringLiteral("BLUYEKODU")}));
    Child<QPushButton>(form, "BtnOnIzleme")->click();

    ASSERT_EQ(previews, 1);
    EXPECT_TRUE(titles.contains(QStringLiteral("Liste")));
    // Headings are captions, not field names: ADRES prints as Adres and BLUYEKODU as Üye No.
    EXPECT_EQ(headings, QStringList({QStringLiteral("Adres"), QStringLiteral("Üye No")}));
    EXPECT_EQ(cellTexts, QStringList({QStringLiteral("Çankaya Ankara"), QStringLiteral("1")}));
    ASSERT_EQ(cells.size(), 2u);
    // Each detail item's width is its display width in characters times the average width of its
    // own 8-point font, and the second item begins to the right of the first.
    const double average = QFontMetricsF(cells[0].font).averageCharWidth();
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].font.pointSize(), 8);
        EXPECT_EQ(cells[i].source, ReportItem::Column);
    }
    EXPECT_DOUBLE_EQ(cells[0].rect.width(), form.displayWidth(QStringLiteral("ADRES")) * average);
    EXPECT_LT(cells[0].rect.right(), cells[1].rect.left());
    EXPECT_EQ(rows, 3);
    EXPECT_GE(pages, 1);
}

// With no chosen field no report is built; an information dialog appears instead.
TEST_F(SelectedOutputTest, PreviewWithoutAChosenFieldTellsTheUser)
{
    ListGrid grid(*data, Design());
    SelectedOutputForm form(grid);
    form.showReport = lookAtReport;
    Child<QPushButton>(form, "BtnOnIzleme")->click();
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Bilgi"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Seçili çıktı için en az 1 alan seçilmelidir"));
}

TEST_F(SelectedOutputTest, AllAndBackAgainEnableTheButtonsOfTheFullList)
{
    ListGrid grid(*data, Design());
    SelectedOutputForm form(grid);
    form.showReport = lookAtReport;
    Child<QPushButton>(form, "BtnHepsiniSec")->click();
    EXPECT_EQ(Child<QListWidget>(form, "ListMevcut")->count(), 0);
    EXPECT_EQ(Child<QListWidget>(form, "ListSecilen")->count(), 5);
    EXPECT_FALSE(Child<QPushButton>(form, "BtnSec")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, "BtnHepsiniSec")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(form, "BtnGeri")->isEnabled());

    Child<QPushButton>(form, "BtnHepsiniGeri")->click();
    EXPECT_EQ(Child<QListWidget>(form, "ListMevcut")->count(), 5);
    EXPECT_FALSE(Child<QPushButton>(form, "BtnHepsiniGeri")->isEnabled());
}

// Six columns of 40 characters cannot all fit. The report keeps at least one and fewer than six,
// and the last kept column ends inside the body width.
TEST_F(SelectedOutputTest, ColumnsBeyondThePaperWidthAreLeftOff)
{
    std::vector<ListReportColumn> columns;
    for (int i = 0; i < 6; ++i)
        columns.push_back({QStringLiteral("ADRES"), QStringLiteral("Adres %1").arg(i), 40});
    std::unique_ptr<ReportJob> job = BuildListReport(*data, columns);
    const ReportDefinition& report = job->report(0);
    const auto& detail = report.band(ReportBandKind::Detail).items;
    EXPECT_GT(detail.size(), 0u);
    EXPECT_LT(detail.size(), columns.size());
    EXPECT_LE(detail.back().rect.right(), report.bodyLayout().width());
}

} // namespace
