// The statistics window and its chart off-screen over members on the
// embedded engine: the buttons and keys, the printed list, the chart's
// bars, labels and files.
#include "admin_session.h"
#include "find_child.h"
#include "screenshots.h"

#include "output/ui/chart_window.h"
#include "output/ui/grid_menu.h"
#include "output/ui/list_grid.h"
#include "output/ui/statistics_window.h"
#include "printing/report_job.h"
#include "printing/report_output.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::FindChild;

namespace {

// open() replaces any earlier window, so one test may open several entries in turn.
class StatisticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The loop runs six times, and the sixth pass inserts UNVANI as NULL. That gives six
        // members in five title groups: two ÖĞRETMEN, one each of the other three titles, and one
        // empty.
        const char* const titles[] = {"ÖĞRETMEN", "ÖĞRETMEN", "MEMUR", "ŞUBE MÜDÜR YARDIMCISI VEKİLİ",
                                      "HEMŞİRE", nullptr};
        int key = 0;
        for (const char* title : titles) {
            ++key;
            // Keys 1 to 6 give the names Ü1 to Ü6. Odd keys are KADIN and even keys ERKEK, so the
            // gender statistic has two rows of three.
            s.exec(QString("INSERT INTO UYE (BLUYEKODU, ADI, SUBEKODU, SUBEADI, UYEDURUMU, KURUMADI, UNVANI, CINSIYET) "
                           "VALUES (%1, 'Ü%1', 'ANK', 'ANKARA', 'AKTİF', 'MEB', %2, '%3')")
                       .arg(key)
                       .arg(title ? "'" + QString::fromUtf8(title) + "'" : QString("NULL"))
                       .arg(key % 2 ? "KADIN" : "ERKEK"));
        }
    }

    // The window is made active and pending events are processed, so keyboard shortcuts reach it.
    StatisticsWindow* open(int entry)
    {
        window = std::make_unique<StatisticsWindow>(s.genel, StatisticsEntries()[size_t(entry)]);
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        return window.get();
    }
    // Processes events after the click, so the window's handlers have run before the test checks
    // anything.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), Qt::Key(k), m);
        QApplication::processEvents();
    }

    AdminSession s;
    std::unique_ptr<StatisticsWindow> window;
};

TEST_F(StatisticsWindowTest, GosterFillsTheGridAndGrafikIsForTwoColumnsOnly)
{
    open(3);  // Meslek Gruplarına Göre Üyelerimiz
    EXPECT_EQ(window->objectName(), "F_IstatistikF");
    EXPECT_EQ(FindChild<QLabel>(window.get(), "BaslikPanel")->text(), "Meslek Gruplarına Göre Üyelerimiz");
    EXPECT_EQ(window->grid()->objectName(), kStatisticsGridName);
    EXPECT_FALSE(s.genel.IstatistikQ.isActive()) << "the query waits for Göster";
    EXPECT_FALSE(window->printAction()->isEnabled());
    EXPECT_FALSE(window->chartAction()->isEnabled());

    // F4 and Alt+G before F2 do nothing
    bool previewed = false;
    // Both hooks record the call instead of showing anything, and they must be set before the keys
    // are sent.
    window->reportPreview = [&](ReportJob&) { previewed = true; };
    int charts = 0;
    window->showChartWindow = [&](QDialog&) { ++charts; };
    key(Qt::Key_F4);
    key(Qt::Key_G, Qt::AltModifier);
    EXPECT_FALSE(previewed);
    EXPECT_EQ(charts, 0);
    EXPECT_TRUE(s.dialogs.texts().isEmpty());

    // F2 runs the query, and only then are print and chart enabled.
    key(Qt::Key_F2);
    EXPECT_TRUE(window->printAction()->isEnabled());
    EXPECT_TRUE(window->chartAction()->isEnabled());
    const GridLayout& layout = window->grid()->gridLayout();
    ASSERT_EQ(layout.columns.size(), 2u);
    EXPECT_EQ(layout.columns[0].caption, "UNVANI");
    EXPECT_EQ(layout.columns[1].caption, "ADET");
    // The count is 5 because it counts title groups, not the six members.
    EXPECT_EQ(FindChild<QLabel>(window.get(), "KayitSayisi")->text(), "5");
    window->resize(760, 420);
    tervona::test::SaveScreenshot(window.get(), "F_IstatistikF_results");

    key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(charts, 1);

    // Entry 0 yields three columns, so print turns on while chart stays off.
    open(0);  // three columns
    key(Qt::Key_F2);
    EXPECT_TRUE(window->printAction()->isEnabled());
    EXPECT_FALSE(window->chartAction()->isEnabled());
}

TEST_F(StatisticsWindowTest, YazdirPreviewsThePlainListTitledWithTheWindowTitle)
{
    // Gender gives two rows; the title band holds the window title and the header band holds the
    // two column captions.
    open(4);  // Cinsiyete Göre Dağılım
    key(Qt::Key_F2);
    int rows = -1;
    QStringList words;
    window->reportPreview = [&](ReportJob& job) {
        rows = job.report(0).master ? job.report(0).master->rowCount() : -2;
        const QString folder = qEnvironmentVariable("TERVONA_SCREENSHOT_DIR");
        // The page image is saved only when TERVONA_SCREENSHOT_DIR is set and the job has at least
        // one page.
        if (!folder.isEmpty() && job.pageCount() > 0)
            renderJobPage(job, 0, 1.0).save(QDir(folder).filePath("F_IstatistikF_print.png"));
        for (const ReportItem& item : job.report(0).band(ReportBandKind::Title).items)
            words << item.text;
        for (const ReportItem& item : job.report(0).band(ReportBandKind::ColumnHeader).items)
            words << item.text;
    };
    key(Qt::Key_F4);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(words, (QStringList{"Cinsiyete Göre Dağılım", "CINSIYET", "ADET"}));
}

// Expects one red bar set with five values that add up to the six members. The empty title group
// is labelled (Boş), and no label is longer than 40 characters.
TEST_F(StatisticsWindowTest, TheChartHasOneRedBarPerRowWithReadableLabels)
{
    open(3);
    key(Qt::Key_F2);
    std::unique_ptr<ChartWindow> chart;
    window->showChartWindow = [&](QDialog& shown) {
        auto& c = static_cast<ChartWindow&>(shown);
        EXPECT_EQ(c.objectName(), "Grafik_F");
        EXPECT_EQ(c.chart()->title(), "Meslek Gruplarına Göre Üyelerimiz");
        auto* series = qobject_cast<QBarSeries*>(c.chart()->series().value(0));
        ASSERT_NE(series, nullptr);
        ASSERT_EQ(series->count(), 1);
        QBarSet* set = series->barSets().first();
        EXPECT_EQ(set->color(), QColor(Qt::red));
        EXPECT_EQ(set->count(), 5);
        EXPECT_TRUE(series->isLabelsVisible());
        double sum = 0;
        for (int i = 0; i < set->count(); ++i)
            sum += set->at(i);
        EXPECT_EQ(sum, 6);
        const QStringList labels = c.axisLabels();
        EXPECT_EQ(labels.size(), 5);
        EXPECT_TRUE(labels.contains("(Boş)")) << "the group without a title";
        for (const QString& l : labels)
            EXPECT_LE(l.size(), 40) << l.toStdString();
        c.show();
        QApplication::processEvents();
        c.resize(700, 600);
        QApplication::processEvents();
        EXPECT_EQ(c.labelAngle(), -90) << "long labels stand upright";
        tervona::test::SaveScreenshot(&c, "Grafik_F");

        QTemporaryDir dir;
        const QString png = dir.filePath("grafik.png");
        const QString pdf = dir.filePath("grafik.pdf");
        // The same call is expected to write both an image and a PDF, told apart only by the
        // suffix. The PNG must load wider than 300 pixels, and the PDF must begin with its file
        // signature.
        EXPECT_TRUE(c.saveTo(png));
        EXPECT_TRUE(c.saveTo(pdf));
        const QImage picture(png);
        EXPECT_FALSE(picture.isNull());
        EXPECT_GT(picture.width(), 300);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5).startsWith("%PDF-"));

        QPointer<QDialog> guard(&c);
        QTest::keyClick(&c, Qt::Key_Escape);
        EXPECT_FALSE(c.isVisible()) << "Esc closes it";
    };
    key(Qt::Key_G, Qt::AltModifier);
}

TEST_F(StatisticsWindowTest, ShortLabelsStayLevelAndABranchUserSeesOneBranch)
{
    // Adds one member in IST. A branch user for IST then sees only that branch: one row with count
    // 1.
    s.exec("INSERT INTO UYE (BLUYEKODU, ADI, SUBEKODU, SUBEADI, UYEDURUMU) VALUES (50, 'X', 'IST', 'İSTANBUL', 'AKTİF')");
    session().HeadOfficeUser = false;
    session().UserBranchCode = "IST";
    open(7);  // Şubelere Göre Üye Sayısı
    key(Qt::Key_F2);
    DataSet& q = s.genel.IstatistikQ;
    ASSERT_EQ(q.fetchedCount(), 1);
    EXPECT_EQ(q.valueAt(0, 0).toString(), "İSTANBUL");
    EXPECT_EQ(q.valueAt(0, 1).toInt(), 1);
    // Builds the chart directly from the query's bars; with a short label the angle stays at 0,
    // unlike the long titles in the previous test.
    ChartWindow chart("Şubelere Göre Üye Sayısı", ChartBars(q));
    chart.show();
    QApplication::processEvents();
    EXPECT_EQ(chart.labelAngle(), 0);
}

TEST_F(StatisticsWindowTest, TheGridMenuOffersTheTwoExportsOnly)
{
    open(4);
    key(Qt::Key_F2);
    // Counts only visible actions that are not separators; exactly the two export actions are
    // expected.
    auto* menu = static_cast<GridMenu*>(GridMenuFor(*window->grid()));
    QStringList shown;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            shown << a->text();
    EXPECT_EQ(shown, (QStringList{"Excel' e Aktar", "HTML' ye Aktar"}));
}

} // namespace
