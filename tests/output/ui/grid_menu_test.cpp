/*
 * Tests the context menu of list grids. GridMenuFor(grid) returns a menu bound to that grid, and
 * its visible entries and left margin depend on whether the grid carries the statistics name.
 * Triggering entries by object name saves or loads layouts for the grid's form name, or exports
 * the rows to a tab-separated text file or an HTML page under TEMP in the program folder. The file
 * is then handed to the shell opener, and a message goes through the scripted dialogs. The fixture
 * replaces the opener with one that records each file and reports success or failure according to
 * openerStarts.
 */
#include "output/ui/grid_menu.h"

#include "common/cp1254.h"
#include "common/shell_open.h"
#include "grid_fixture.h"
#include "output/ui/list_grid.h"
#include "output/window_layouts.h"
#include "output/export_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

using namespace tervona;
using tervona::test::GridFixture;

namespace {

class GridMenuTest : public GridFixture {
protected:
    // The captions of the entries shown, "-" for a separator.
    static QStringList ShownEntries(QMenu* menu)
    {
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (action->isVisible())
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return entries;
    }

    static void Trigger(QMenu* menu, const char* objectName)
    {
        // Actions are looked up by object name among the menu's children; if one is missing, the
        // test fails and names it.
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(objectName));
        ASSERT_NE(action, nullptr) << objectName;
        action->trigger();
    }

    // Export files are named from this base: the text export appends a number and .txt, and the
    // HTML export appends .html.
    QString exportBase() const { return folder.path() + QStringLiteral("/TEMP/Temp"); }

    QStringList opened;
    bool openerStarts = true;
    // For the fixture's life, this replaces opening files through the shell: each file is
    // recorded, and openerStarts decides whether the open reports success.
    ScopedShellOpenHandler opener{[this](const QString& file, const QString&) {
        opened << file;
        return openerStarts;
    }};
};

TEST_F(GridMenuTest, OffersTheLayoutExportAndViewCommandsWithItsMargin)
{
    ListGrid grid(*data, Design());
    // GridMenuFor returns a QMenu; the cast is needed to reach GridMenu's margin and target
    // accessors.
    auto* menu = static_cast<GridMenu*>(GridMenuFor(grid));
    EXPECT_EQ(menu->objectName(), QStringLiteral("PopupGrid1"));
    EXPECT_EQ(ShownEntries(menu), QStringList({QStringLiteral("Tablo Yerleşimini Kaydet"),
                                               QStringLiteral("Kayıtlı Tablo Yerleşimini Yükle"),
                                               QStringLiteral("-"),
                                               QStringLiteral("Orjinal Tablo Yerleşimini Yükle"),
                                               QStringLiteral("-"),
                                               QStringLiteral("Excel' e Aktar"),
                                               QStringLiteral("HTML' ye Aktar"),
                                               QStringLiteral("-"),
                                               QStringLiteral("Özelleştir"),
                                               QStringLiteral("Tam Ekran")}));
    // The margin takes up kMarginWidth as the menu's left contents margin, where the gradient and
    // writing are painted.
    EXPECT_TRUE(menu->hasMargin());
    EXPECT_EQ(menu->contentsMargins().left(), GridMenu::kMarginWidth);
    EXPECT_EQ(menu->marginText(), QStringLiteral("Tervona s5.05.03"));
    EXPECT_EQ(menu->target(), &grid);
}

TEST_F(GridMenuTest, TheMarginRunsFromBlueToGreenWithWhiteWriting)
{
    ListGrid grid(*data, Design());
    QMenu* menu = GridMenuFor(grid);
    // grab() renders the menu to an image without showing it; the image must be more than 100 rows
    // high so the top and bottom samples are far apart.
    const QImage image = menu->grab().toImage();
    ASSERT_GT(image.height(), 100);
    // Pixel (1,1) and the pixel two rows above the bottom sample the two ends of the margin's
    // gradient.
    const QColor top = image.pixelColor(1, 1);
    const QColor bottom = image.pixelColor(1, image.height() - 2);
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.green(), 60);
    EXPECT_GT(bottom.green(), 200);
    EXPECT_LT(bottom.blue(), 60);
    // the writing: white pixels on the margin, none in the last 20 rows
    int whiteAbove = 0;
    int whiteBelow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < GridMenu::kMarginWidth; ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as white when all three channels are above 230; pixels in the last 20
            // rows are counted separately.
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                ++(y < image.height() - 20 ? whiteAbove : whiteBelow);
        }
    }
    EXPECT_GT(whiteAbove, 100);
    EXPECT_EQ(whiteBelow, 0);

    // A grid with the statistics name gets no margin, so the same bottom-left pixel no longer has
    // the gradient's colour.
    ListGrid statistics(*data, Design());
    statistics.setObjectName(kStatisticsGridName);
    const QImage plain = GridMenuFor(statistics)->grab().toImage();
    EXPECT_NE(plain.pixelColor(1, plain.height() - 2), bottom);
}

TEST_F(GridMenuTest, OnTheStatisticsGridOffersOnlyTheExports)
{
    ListGrid statistics(*data, Design());
    statistics.setObjectName(kStatisticsGridName);
    auto* menu = static_cast<GridMenu*>(GridMenuFor(statistics));
    EXPECT_EQ(ShownEntries(menu), QStringList({QStringLiteral("Excel' e Aktar"), QStringLiteral("HTML' ye Aktar")}));
    EXPECT_FALSE(menu->hasMargin());
    EXPECT_EQ(menu->contentsMargins().left(), 0);

    // the same menu opened on a list grid again shows everything
    ListGrid list(*data, Design());
    // The menu fetched for the statistics grid is checked after another call, so the test expects
    // one menu instance that is reconfigured on each call.
    EXPECT_EQ(ShownEntries(GridMenuFor(list)).size(), 10);
    EXPECT_TRUE(menu->hasMargin());
}

TEST_F(GridMenuTest, ActsOnTheGridItWasOpenedOn)
{
    ListGrid members(*data, Design());
    members.setFormName(QStringLiteral("F_UyeF"));
    ListGrid dues(*data, Design());
    dues.setFormName(QStringLiteral("F_AidatF"));

    // Opening the menu on members and then on dues leaves it bound to dues, so saving writes only
    // F_AidatF.agr.
    GridMenuFor(members);
    QMenu* menu = GridMenuFor(dues);
    Trigger(menu, "TabloYerlesiminiKaydet");
    EXPECT_TRUE(QFile::exists(folder.iniPath() + QStringLiteral("/F_AidatF.agr")));
    EXPECT_FALSE(QFile::exists(folder.iniPath() + QStringLiteral("/F_UyeF.agr")));
}

TEST_F(GridMenuTest, SavedAndOriginalLayoutsComeBackThroughTheMenu)
{
    ListGrid grid(*data, Design());
    grid.setFormName(QStringLiteral("F_UyeF"));
    RaporGridSakla(grid);  // the design is stored when the window opens
    QMenu* menu = GridMenuFor(grid);

    // ADI is hidden before the save and ADRES after it, so loading the saved layout must keep the
    // first change and undo the second; loading the original layout then shows ADI again.
    grid.SetGridColumnVisible(QStringLiteral("ADI"), false);
    Trigger(menu, "TabloYerlesiminiKaydet");
    grid.SetGridColumnVisible(QStringLiteral("ADRES"), false);

    Trigger(menu, "KayitliYerlesimiYukle");
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_FALSE(grid.isColumnHidden(2));  // hidden after saving: shown again

    Trigger(menu, "OrjinalYerlesimiYukle");
    EXPECT_FALSE(grid.isColumnHidden(1));
}

TEST_F(GridMenuTest, ASettingsFileOfTheSameNameOutlivesTheLayoutCommands)
{
    // the search dialogs keep their settings in <form>.ini, the name of an
    // older-form layout; only a file of whole older-form records is retired
    struct Case {
        const char* what;
        QByteArray content;
        bool kept;
    };
    QByteArray older(492 * 2, '\0');  // two records, the grid has five columns
    older[0] = 13;
    // Each case writes A_SubeAraF.ini, then loads the saved layout and saves it. A settings file
    // must stay byte for byte, while the file of older-form records is expected to be removed. In
    // both cases an .agr is written, and the grid keeps its five design columns and captions.
    const Case cases[] = {
        {"settings", QByteArray("[Ayar]\r\nRadioButton2=1\r\nLeft=10\r\n"), true},
        {"older layout", older, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString ini = folder.iniPath() + QStringLiteral("/A_SubeAraF.ini");
        // The .agr from the previous case is removed, so each case starts with only the .ini
        // present.
        QFile::remove(folder.iniPath() + QStringLiteral("/A_SubeAraF.agr"));
        {
            // The inner block closes the file before the grid reads it.
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        ListGrid grid(*data, Design());
        grid.setFormName(QStringLiteral("A_SubeAraF"));
        QMenu* menu = GridMenuFor(grid);
        Trigger(menu, "KayitliYerlesimiYukle");
        Trigger(menu, "TabloYerlesiminiKaydet");
        EXPECT_EQ(QFile::exists(ini), c.kept);
        if (c.kept) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.content);
        }
        EXPECT_TRUE(QFile::exists(folder.iniPath() + QStringLiteral("/A_SubeAraF.agr")));
        EXPECT_EQ(grid.gridLayout().columns.size(), 5u);
        EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Adı"));
    }
}

TEST_F(GridMenuTest, TextExportWritesTheFileOpensItAndTellsWhere)
{
    GridLayout layout = Design();
    layout.columns[2].visible = false;  // no address
    ListGrid grid(*data, layout);
    grid.show();
    Settle();
    // Row 1 is made current before the export, so the checks can show the export leaves both the
    // data set and the grid on it.
    data->setCurrentRow(1);
    Trigger(GridMenuFor(grid), "ExceleAktar");
    EXPECT_EQ(data->currentRow(), 1);  // where the user was, not on the last row
    EXPECT_EQ(grid.currentIndex().row(), 1);

    const QString file = exportBase() + QStringLiteral("1.txt");
    ASSERT_TRUE(QFile::exists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written in code page 1254, with tab-separated fields and CRLF line ends. Its
    // caption line leaves out the hidden address, dates are shown as day.month.year, and nulls
    // become empty fields.
    EXPECT_EQ(fromCp1254(f.readAll()),
              QStringLiteral("Üye No\tAdı\tAidat\tGiriş\r\n"
                             "1\tAyşe\t1250.5\t01.03.2020\r\n"
                             "2\tÖmer\t75\t30.11.2021\r\n"
                             "3\tİpek\t\t\r\n"));
    // The written file is passed once to the shell opener, and the done message is the only dialog
    // text.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(opened[0]), QDir::cleanPath(file));
    EXPECT_EQ(dialogs.texts(), QStringList{ExportDoneMessage()});

    // a second export while the first file is open in a spreadsheet
    // program (its lock file beside it) goes to the next number
    QFile lock(QFileInfo(file).dir().filePath(QStringLiteral(".~lock.") + QFileInfo(file).fileName() + QLatin1Char('#')));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    Trigger(GridMenuFor(grid), "ExceleAktar");
    EXPECT_TRUE(QFile::exists(exportBase() + QStringLiteral("2.txt")));
}

TEST_F(GridMenuTest, HtmlExportWritesThePageAndOpensIt)
{
    ListGrid grid(*data, Design());
    Trigger(GridMenuFor(grid), "HtmlyeAktar");

    // Unlike the text export, the HTML export has no number in its name.
    const QString file = exportBase() + QStringLiteral(".html");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = fromCp1254(f.readAll());
    // Spaces in captions and empty cells become &nbsp, and right-aligned columns get class
    // ALIGNRIGHT; row 2's null address shows as &nbsp.
    EXPECT_TRUE(page.contains(QStringLiteral("<TD><strong>Üye&nbspNo</strong></TD>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TR><TD class=ALIGNRIGHT>2</TD><TD>Ömer</TD><TD>&nbsp</TD>")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(opened[0]), QDir::cleanPath(file));
    EXPECT_EQ(dialogs.texts(), QStringList{ExportDoneMessage()});
}

TEST_F(GridMenuTest, AnExportNothingCanOpenSaysWhereTheFileIs)
{
    // With the opener reporting failure, both exports still write their files. Each message then
    // starts with the file's path and lacks the text used when the file was opened.
    openerStarts = false;
    ListGrid grid(*data, Design());
    Trigger(GridMenuFor(grid), "ExceleAktar");
    Trigger(GridMenuFor(grid), "HtmlyeAktar");
    const QString text = QDir::toNativeSeparators(exportBase() + QStringLiteral("1.txt"));
    const QString page = QDir::toNativeSeparators(exportBase() + QStringLiteral(".html"));
    ASSERT_EQ(dialogs.texts().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString file = i == 0 ? text : page;
        EXPECT_TRUE(QFile::exists(file));
        // Paths are compared after converting to forward separators and cleaning, because the
        // messages use native separators.
        EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(opened[i])), QDir::cleanPath(QDir::fromNativeSeparators(file)));
        EXPECT_EQ(dialogs.texts()[i], ExportOutcomeMessage(ExportBaseName(), opened[i], false));
        EXPECT_TRUE(dialogs.texts()[i].startsWith(opened[i] + " dosyasına aktarım yapılmıştır; ancak"))
            << dialogs.texts()[i].toStdString();
        EXPECT_FALSE(dialogs.texts()[i].contains("Kontrol ediniz")) << "the export does not claim it was opened";
    }
}

TEST_F(GridMenuTest, ExportOfAClosedListWritesNothingAndSaysNothing)
{
    ListGrid grid(*data, Design());
    // With the data set closed, neither export writes a file under TEMP, calls the opener or shows
    // a message.
    data->close();
    Trigger(GridMenuFor(grid), "ExceleAktar");
    Trigger(GridMenuFor(grid), "HtmlyeAktar");
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/TEMP")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(GridMenuTest, ExportThatCannotWriteItsFileSaysSo)
{
    QFile blocker(folder.path() + QStringLiteral("/TEMP"));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ListGrid grid(*data, Design());
    // Neither export can create its folder, so each shows ExportFailedMessage once and the opener
    // is never called.
    Trigger(GridMenuFor(grid), "ExceleAktar");
    Trigger(GridMenuFor(grid), "HtmlyeAktar");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList({ExportFailedMessage(), ExportFailedMessage()}));
}

// What the status bar showed while the export read the rows.
struct Seen {
    bool barShown = false;
    QRect barGeometry;
    // Starts at -1, so a bar that was never seen cannot match the expected maximum of 3.
    int barMaximum = -1;
    QString firstPanel;
};

TEST_F(GridMenuTest, ExportShowsItsProgressOnTheStatusBar)
{
    // A separate data set with a calculated field IZLE. Its onCalcFields runs for each row the
    // export reads, which lets the test look at the status bar while the export is running.
    DataSet watched(db.connection, *db.transaction, QStringLiteral("Uye_Ds"));
    watched.setSelectSql(QStringLiteral("SELECT BLUYEKODU, ADI FROM UYE ORDER BY BLUYEKODU"));
    watched.addCalculatedField(QStringLiteral("IZLE"));
    QStatusBar bar;
    auto* first = new QLabel(QStringLiteral("Hazır"), &bar);
    auto* count = new QLabel(QStringLiteral("3"), &bar);
    bar.addWidget(first);
    bar.addWidget(count);
    // The bar is 800 pixels wide; the expected progress-bar geometry below is computed from that
    // width, with its right edge at 800 - 2 - 1 = 797.
    bar.resize(800, 24);
    bar.show();
    Seen seen;
    watched.onCalcFields = [&](DataSet&) {
        auto* progress = bar.findChild<QProgressBar*>();
        // Only the first sighting is recorded, so later rows cannot overwrite it.
        if (progress && !seen.barShown) {
            seen.barShown = progress->isVisible();
            seen.barGeometry = progress->geometry();
            seen.barMaximum = progress->maximum();
            seen.firstPanel = first->text();
        }
    };
    watched.open();
    GridLayout layout;
    layout.columns = {Column("ADI", QStringLiteral("Adı"), 100), Column("IZLE", QStringLiteral("İzle"), 40)};
    ListGrid grid(watched, layout);
    grid.setStatusBar(&bar, first, count);

    struct Case {
        const char* entry;
        QString statement;
    };
    // Each export runs in turn. While it reads, the first panel should show that export's
    // statement and the bar's maximum should equal the table's 3 rows. Afterwards the progress bar
    // should be deleted and the panel should show its earlier text again.
    for (const Case& c : {Case{"ExceleAktar", TextExportStatement()}, Case{"HtmlyeAktar", HtmlExportStatement()}}) {
        SCOPED_TRACE(c.entry);
        seen = Seen{};
        Trigger(GridMenuFor(grid), c.entry);
        EXPECT_TRUE(seen.barShown);
        EXPECT_EQ(seen.barGeometry.left(), 230);
        EXPECT_EQ(seen.barGeometry.right(), 800 - 2 - 1);
        EXPECT_EQ(seen.barMaximum, 3);
        EXPECT_EQ(seen.firstPanel, c.statement);
        EXPECT_EQ(bar.findChild<QProgressBar*>(), nullptr);  // gone afterwards
        EXPECT_EQ(first->text(), QStringLiteral("Hazır"));
    }
}

} // namespace
