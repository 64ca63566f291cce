// The member list window: its filter pages, buttons and grid on the sample
// members of the card tests.
#include "screenshots.h"
#include "listed_values.h"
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
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace tervona;
using tervona::test::ListedValues;
using tervona::test::MemberCardTest;

namespace {

// Each test opens a member list window over the card fixture's sample members. TearDown releases
// the window before the base fixture tears down.
class MemberListWindowTest : public MemberCardTest {
protected:
    void TearDown() override
    {
        window.reset();
        MemberCardTest::TearDown();
    }

    // Drops any earlier window first, so only one list exists at a time. Each opening is captured
    // under a running number: F_UyeF_0, F_UyeF_1 and so on.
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

    // The ADI column of the rows listed so far, in list order.
    QStringList listedNames() { return ListedValues(window->list().query(), "ADI"); }

    QString countShown()
    {
        // The count label is updated through the event loop, so pending events are processed
        // before it is read.
        QCoreApplication::processEvents();
        return child<QLabel>(window.get(), "KayitSayisi")->text();
    }
    QAction* action(const char* name) { return child<QAction>(window.get(), name); }
    void type(const QString& key, const QString& text)
    {
        window->filterForm()->setValue(key, text);
    }

    std::unique_ptr<MemberListWindow> window;
    // Counter behind the numbered screenshot names in open().
    int shots = 0;
};

TEST_F(MemberListWindowTest, OpensEmptyWithTheBranchOfABranchUser)
{
    // With no asUser call the default user is an ANK branch user. The branch fields come preset
    // and locked, and nothing is listed until a button is pressed.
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

    // Hepsi lists only the ANK members. The grid model must hold both rows, not just the query.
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
    // Return in the name box runs the filter without the Filtrele button.
    type("ADI", "a");
    QTest::keyClick(window->filterForm()->widget("ADI"), Qt::Key_Return);
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "AYŞE"}));
    // Reverse order needs another Filtrele to take effect. The names then come back reversed.
    child<QCheckBox>(window.get(), "TersSirala")->setChecked(true);
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(listedNames(), QStringList({"AYŞE", "AHMET"}));
    EXPECT_EQ(countShown(), "2");
    grab("F_UyeF_listed");

    // Temizle empties the branch too, because this user's branch field is not locked.
    child<QPushButton>(window.get(), "Temizle")->click();
    EXPECT_EQ(window->filterForm()->value("ADI").toString(), "");
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "");
}

TEST_F(MemberListWindowTest, ABranchCodeTypedInSmallLettersFindsTheBranch)
{
    asUser(true, true);
    open(kMemberListTitle);
    QWidget* code = window->filterForm()->widget("SUBEKODU");
    code->setFocus();
    // Typed key by key into the focused box, as a user would, so the box's own input handling
    // applies.
    QTest::keyClicks(code, "ist");
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "IST") << "as codes are stored: i gives I";
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(listedNames(), QStringList({"AYŞE"}));
}

TEST_F(MemberListWindowTest, ResignationListPresetsTheStatusWhichCanBeCleared)
{
    asUser(true, true);
    // The resigned list swaps the Excel actions and presets the member status filter. Only AYŞE
    // matches it.
    open(kResignedListTitle);
    EXPECT_FALSE(action("ExcelCiktisi")->isVisible());
    EXPECT_TRUE(action("IstifaExcel")->isVisible());
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(listedNames(), QStringList({"AYŞE"}));
    // Clearing the status and filtering again lists all three sample members.
    type("UYEDURUMU", "");
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(listedNames().size(), 3);
}

TEST_F(MemberListWindowTest, BirthdayModeListsTodaysBirthdaysAtOnce)
{
    asUser(true, true);
    const QDate today = QDate::currentDate();
    // Gives member 3 (MEHMET) a birth date in 1970 with today's day and month, written as
    // day.month.year.
    s.exec(QString("UPDATE UYE SET DOGUMTARIHI = '%1.%2.1970' WHERE BLUYEKODU = 3").arg(today.day()).arg(today.month()));
    // Birthday mode takes no title. It sets the DOGUMGUNU filter and lists as soon as it opens.
    open(QString(), true);
    EXPECT_EQ(child<QLabel>(window.get(), "BaslikPanel")->text(), " Doğum Günü Olan Üyeler");
    EXPECT_TRUE(window->filterForm()->value("DOGUMGUNU").toBool());
    EXPECT_EQ(listedNames(), QStringList({"MEHMET"}));
}

TEST_F(MemberListWindowTest, EmptyListButtonsSayThereIsNothing)
{
    open(kMemberListTitle);
    // Both actions run on an empty list. Each must report its own message, in the order they were
    // triggered.
    action("KartiniAc")->trigger();
    action("SeciliCikti")->trigger();
    EXPECT_EQ(s.dialogs.texts(), QStringList({" Listelenmiş kayıt bulunamadı", "Listelenmiş Kayıt Bulunamadı.."}));
}

TEST_F(MemberListWindowTest, ExcelOutputShowsTheExportSetAndWritesIt)
{
    asUser(true, true);
    QStringList opened;
    // Replaces the shell open with a recorder that reports success, so no outside program starts.
    ScopedShellOpenHandler handler([&](const QString& file, const QString& parameters) {
        opened << file + " " + parameters;
        return true;
    });
    open(kMemberListTitle);
    child<QPushButton>(window.get(), "Hepsi")->click();
    action("ExcelCiktisi")->trigger();

    const GridLayout& layout = window->grid()->gridLayout();
    // After the export, exactly the columns in ExcelExportSet are visible in the grid.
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

TEST_F(MemberListWindowTest, AnImpossibleDateInAFilterIsNamedAndNothingIsListed)
{
    asUser(true, true);
    open(kMemberListTitle);
    child<QPushButton>(window.get(), "Hepsi")->click();
    ASSERT_EQ(listedNames().size(), 3);
    // The birth date start box sits on filter page 3. The test types an impossible date there,
    // then goes back to page 0 before filtering.
    auto* from = static_cast<QLineEdit*>(window->filterForm()->widget("DOGUMTARIHI_BAS"));
    window->filterPages()->setCurrentIndex(3);
    from->setFocus();
    from->selectAll();
    QTest::keyClicks(from, "99999999");
    window->filterPages()->setCurrentIndex(0);
    const QString sqlBefore = window->list().query().selectText();
    // Filtering must name the bad box and return to its page with focus on it. The query text must
    // stay unchanged, so nothing runs with half a filter.
    child<QPushButton>(window.get(), "Filtrele")->click();
    EXPECT_EQ(s.dialogs.texts(), QStringList{"Geçersiz tarih girdiniz: Doğum Tarihi Tarihinden"});
    EXPECT_EQ(window->filterPages()->currentIndex(), 3) << "\"Aralıklar\", where the box is";
    EXPECT_EQ(window->focusWidget(), from);
    EXPECT_EQ(window->list().query().selectText(), sqlBefore) << "nothing filtered by half a filter";
}

TEST_F(MemberListWindowTest, ListsAndTheCardStayWithinTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // 760 + 30 is the lists' own height plus 30. The test only makes sense on a screen lower than
    // that.
    ASSERT_LT(area.height(), 760 + 30) << "the tests' screen: 1366 x 768, too small for the lists' own height";
    // A card made larger than the screen, as a stored size could make it.
    const auto dressed = memberWindows.dressCard;
    // The card is resized 400 by 300 beyond the work area. The original function is put back at
    // the end.
    memberWindows.dressCard = [area](QWidget* w) { w->resize(area.size() + QSize(400, 300)); };
    struct Seen {
        QRect frame;
        bool maximised = false;
        QString status;
    };
    // Returns a callback that records into the given Seen by reference. list, birthdays and card
    // stay alive until the loop below reads them. status is set only where a KayitSayisi label
    // exists.
    auto look = [](Seen& seen) {
        return [&seen](QWidget* w) {
            seen.frame = w->frameGeometry();
            seen.maximised = w->isMaximized();
            if (auto* count = w->findChild<QLabel*>("KayitSayisi"))
                seen.status = count->isVisible() ? "shown" : "hidden";
        };
    };
    Seen list, birthdays, card;
    onNextModal(look(list));
    memberWindows.showMemberList(kMemberListTitle, nullptr);
    onNextModal(look(birthdays));
    memberWindows.showBirthdayList(nullptr);
    onNextModal(look(card));
    memberWindows.showMemberCard(1, nullptr, nullptr);
    // Non-maximised windows must lie wholly inside the work area. Maximised ones are checked only
    // by size.
    for (const auto& [name, seen] : {std::pair{"list", list}, {"birthdays", birthdays}, {"card", card}}) {
        // A maximised window is placed by the window manager; its size is what is ours.
        if (seen.maximised)
            EXPECT_TRUE(seen.frame.width() <= area.width() && seen.frame.height() <= area.height()) << name;
        else
            EXPECT_TRUE(area.contains(seen.frame)) << name << " " << seen.frame.x() << "," << seen.frame.y() << " "
                                               << seen.frame.width() << "x" << seen.frame.height();
    }
    EXPECT_TRUE(list.maximised) << "a list fills the work area";
    EXPECT_TRUE(birthdays.maximised);
    EXPECT_EQ(list.status, "shown");
    memberWindows.dressCard = dressed;
}

TEST_F(MemberListWindowTest, AfterTheCardClosesTheListShowsTheDatabase)
{
    asUser(true, true);
    open(kMemberListTitle);
    child<QPushButton>(window.get(), "Hepsi")->click();
    ASSERT_EQ(listedNames(), QStringList({"AHMET", "AYŞE", "MEHMET"}));
    // Row 1 is AYŞE in the sorted list. Her card deletes her with Yes already queued for the
    // confirmation.
    window->list().query().setCurrentRow(1);
    onNextModal([this](QWidget* card) {
        // AYŞE deleted on her card
        s.dialogs.answer(DialogAnswer::Yes);
        static_cast<MemberCard*>(card)->navigator()->press(RecordNavigator::Delete);
    });
    action("KartiniAc")->trigger();
    // After the card closes, the list is read again from the database and a current row remains.
    EXPECT_EQ(listedNames(), QStringList({"AHMET", "MEHMET"})) << "the list shows the database again";
    EXPECT_EQ(countShown(), "2");
    EXPECT_GE(window->list().query().currentRow(), 0);

    // A member deleted at another workstation: opening the row says so.
    s.exec("DELETE FROM UYE WHERE BLUYEKODU = 3");
    window->list().query().locate("BLUYEKODU", 3);
    s.dialogs.clear();
    action("KartiniAc")->trigger();
    EXPECT_EQ(s.dialogs.texts(), QStringList{kMissingMemberMessage});
    EXPECT_EQ(listedNames(), QStringList({"AHMET"}));
}

TEST_F(MemberListWindowTest, ExcelOutputSaysWhatHappened)
{
    asUser(true, true);
    bool starts = false;
    QStringList opened;
    // The handler records each file and reports whether the program started. `starts` stays false,
    // so every open attempt counts as failed.
    ScopedShellOpenHandler handler([&](const QString& file, const QString&) {
        opened << file;
        return starts;
    });
    open(kMemberListTitle);
    const QString base = ProgramFolder() + "TEMP/Excell";
    // With nothing listed, no file is written and no open is attempted.
    action("ExcelCiktisi")->trigger();
    EXPECT_EQ(s.dialogs.texts(), QStringList{base + " dizinine aktarım yapılamadı."}) << "nothing listed, nothing written";
    EXPECT_TRUE(opened.isEmpty());

    s.dialogs.clear();
    child<QPushButton>(window.get(), "Hepsi")->click();
    // After Hepsi the file is written and opening it is tried once. The message then gives the
    // file's path for opening it by hand.
    action("ExcelCiktisi")->trigger();
    ASSERT_EQ(opened.size(), 1) << "no program to open it";
    EXPECT_TRUE(QFile::exists(opened[0]));
    EXPECT_EQ(s.dialogs.texts(),
              QStringList{opened[0] + " dosyasına aktarım yapılmıştır; ancak onu açacak program başlatılamadı.\r\n"
                                      "Dosyayı bu yoldan kendiniz açabilirsiniz."});
}

} // namespace

namespace {

TEST_F(MemberListWindowTest, PrintPreviewsTheShippedListOverTheListedRows)
{
    QDir().mkpath(ProgramFolder() + "Defdizayn");  // the program folder's own shipped layouts
    // QFile::copy does not overwrite an existing file, so this assertion needs the target to be
    // absent.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/UYELER.RAP"),
                            DefaultLayoutsFolder() + "UYELER.RAP"));
    asUser(true, true);
    open(kMemberListTitle);
    int rows = -1;
    // Catches the job instead of showing a preview. rows stays -1 if no preview happens, and is -2
    // if the first report has no master table.
    window->reportPreview = [&](ReportJob& job) { rows = job.report(0).master ? job.report(0).master->rowCount() : -2; };
    type("ADI", "m");
    child<QPushButton>(window.get(), "Filtrele")->click();
    QApplication::processEvents();
    // F4 on the window starts the print. The shipped layout must receive only the one row the "m"
    // filter listed.
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_EQ(rows, 1) << "the listed member only " << s.dialogs.texts().join("/").toStdString();
}

} // namespace
