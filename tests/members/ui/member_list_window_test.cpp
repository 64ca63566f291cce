// The member list window: its filter pages, buttons and grid on the sample
// members of the card tests.
#include "screenshots.h"
#include "member_card_fixture.h"

#include "common/folders.h"
#include "common/shell_open.h"
#include "common/ui/filter_form.h"
#include "members/member_list_columns.h"
#include "members/ui/member_list_window.h"
#include "output/ui/list_grid.h"
#include "printing/report_definition.h"
#include "printing/report_job.h"
#include "printing/report_table.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

class MemberListWindowTest : public MemberCardTest {
protected:
    void TearDown() override
    {
        window.reset();
        MemberCardTest::TearDown();
    }

    MemberListWindow* open(const QString& title, bool birthday = false)
    {
        window.reset();
        window = std::make_unique<MemberListWindow>(memberWindows, title, birthday);
        present(window.get());
        grab("F_UyeF_" + QString::number(shots++));
        return window.get();
    }

    // Pictures of the window for looking at it, when asked for.
    void grab(const QString& name) { tervona::test::SaveScreenshot(window.get(), name); }

    QStringList listedNames()
    {
        QStringList names;
        DataSet& q = window->list().query();
        if (!q.isActive())
            return names;
        q.fetchAll();
        for (int row = 0; row < q.fetchedCount(); ++row)
            names << q.valueAt(row, q.fieldIndex("ADI")).toString();
        return names;
    }

    QString countShown()
    {
        QCoreApplication::processEvents();
        return child<QLabel>(window.get(), "KayitSayisi")->text();
    }
    QAction* action(const char* name) { return child<QAction>(window.get(), name); }
    void type(const QString& key, const QString& text)
    {
        window->filterForm()->setValue(key, text);
    }

    std::unique_ptr<MemberListWindow> window;
    int shots = 0;
};

TEST_F(MemberListWindowTest, OpensEmptyWithTheBranchOfABranchUser)
{
    open(kMemberListTitle);
    EXPECT_EQ(window->filterPages()->currentIndex(), 0);
    EXPECT_FALSE(window->list().query().isActive());
    EXPECT_FALSE(window->filterForm()->widget("SUBEADI")->isEnabled());
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "ANK");
    EXPECT_TRUE(action("ExcelCiktisi")->isVisible());
    EXPECT_FALSE(action("IstifaExcel")->isVisible());
    for (int page = 0; page < window->filterPages()->count(); ++page) {
        window->filterPages()->setCurrentIndex(page);
        grab("F_UyeF_page" + QString::number(page));
    }

    child<QPushButton>(window.get(), "Hepsi")->click();
    EXPECT_EQ(countShown(), "2");
    QApplication::processEvents();
    EXPECT_EQ(window->grid()->model()->rowCount(), 2) << "every listed row is on the screen";
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "MEHMET"}));
}

TEST_F(MemberListWindowTest, FilterRunsOnEnterAndKeepsTheSort)
{
    asUser(true, true);
    open(kMemberListTitle);
    EXPECT_TRUE(window->filterForm()->widget("SUBEADI")->isEnabled());
    type("ADI", "a");
    QTest::keyClick(window->filterForm()->widget("ADI"), Qt::Key_Return);
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "AYŞE"}));
    child<QCheckBox>(window.get(), "TersSirala")->setChecked(true);
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(listedNames(), QStringList({"AYŞE", "AHMET"}));
    EXPECT_EQ(countShown(), "2");
    grab("F_UyeF_listed");

    child<QPushButton>(window.get(), "Temizle")->click();
    EXPECT_EQ(window->filterForm()->value("ADI").toString(), "");
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "");
}

TEST_F(MemberListWindowTest, ResignationListPresetsTheStatusWhichCanBeCleared)
{
    asUser(true, true);
    open(kResignedListTitle);
    EXPECT_FALSE(action("ExcelCiktisi")->isVisible());
    EXPECT_TRUE(action("IstifaExcel")->isVisible());
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(listedNames(), QStringList({"AYŞE"}));
    type("UYEDURUMU", "");
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(listedNames().size(), 3);
}

TEST_F(MemberListWindowTest, BirthdayModeListsTodaysBirthdaysAtOnce)
{
    asUser(true, true);
    const QDate today = QDate::currentDate();
    s.exec(QString("UPDATE UYE SET DOGUMTARIHI = '%1.%2.1970' WHERE BLUYEKODU = 3").arg(today.day()).arg(today.month()));
    open(QString(), true);
    EXPECT_EQ(child<QLabel>(window.get(), "BaslikPanel")->text(), " Doğum Günü Olan Üyeler");
    EXPECT_TRUE(window->filterForm()->value("DOGUMGUNU").toBool());
    EXPECT_EQ(listedNames(), QStringList({"MEHMET"}));
}

TEST_F(MemberListWindowTest, EmptyListButtonsSayThereIsNothing)
{
    open(kMemberListTitle);
    action("KartiniAc")->trigger();
    action("SeciliCikti")->trigger();
    EXPECT_EQ(s.dialogs.texts(), QStringList({" Listelenmiş kayıt bulunamadı", "Listelenmiş Kayıt Bulunamadı.."}));
}

TEST_F(MemberListWindowTest, ExcelOutputShowsTheExportSetAndWritesIt)
{
    asUser(true, true);
    QStringList opened;
    ScopedShellOpenHandler handler([&](const QString& file, const QString& parameters) {
        opened << file + " " + parameters;
        return true;
    });
    open(kMemberListTitle);
    child<QPushButton>(window.get(), "Hepsi")->click();
    action("ExcelCiktisi")->trigger();

    const GridLayout& layout = window->grid()->gridLayout();
    for (const GridColumn& c : layout.columns)
        EXPECT_EQ(c.visible, ExcelExportSet().contains(c.fieldName)) << c.fieldName.toStdString();
    const QString file = ProgramFolder() + "TEMP/Excell1.txt";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(s.dialogs.texts(),
              QStringList({ProgramFolder() + "TEMP/Excell dizinine aktarım yapılmıştır. Kontrol ediniz."}));
    EXPECT_EQ(opened.size(), 1);

    // The next opening shows the saved layout again.
    open(kMemberListTitle);
    EXPECT_FALSE(window->grid()->gridLayout().columns[0].visible);
    EXPECT_TRUE(window->grid()->gridLayout().columns[3].visible);
}

} // namespace

namespace {

TEST_F(MemberListWindowTest, PrintPreviewsTheShippedListOverTheListedRows)
{
    QDir().mkpath(ProgramFolder() + "Defdizayn");  // the program folder's own shipped layouts
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/UYELER.RAP"),
                            DefaultLayoutsFolder() + "UYELER.RAP"));
    asUser(true, true);
    open(kMemberListTitle);
    int rows = -1;
    window->reportPreview = [&](ReportJob& job) { rows = job.report(0).master ? job.report(0).master->rowCount() : -2; };
    type("ADI", "m");
    child<QPushButton>(window.get(), "Filtrele")->click();
    QApplication::processEvents();
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_EQ(rows, 1) << "the listed member only " << s.dialogs.texts().join("/").toStdString();
}

} // namespace
