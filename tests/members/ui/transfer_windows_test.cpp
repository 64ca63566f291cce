// The transfer dialog from the member card, the transfer list and the
// change-log window, off-screen on the sample members of the card tests.
#include "screenshots.h"
#include "listed_values.h"
#include "member_card_fixture.h"

#include "common/folders.h"
#include "common/ui/filter_form.h"
#include "members/ui/change_log_window.h"
#include "members/ui/transfer_dialog.h"
#include "members/ui/transfer_list_window.h"
#include "members/ui/transfer_windows.h"
#include "output/ui/list_grid.h"
#include "printing/report_job.h"
#include "printing/report_output.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>

using namespace tervona;
using tervona::test::ListedValues;
using tervona::test::MemberCardTest;

namespace {

class TransferWindowsTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        // The card's transfer button is routed through transferWindows.
        memberWindows.cardActions.transfer = [this](QWidget* c) { transferWindows.showTransferDialog(c); };
        // The program folder's own shipped layouts.
        QDir().mkpath(DefaultLayoutsFolder());
        for (const char* file : {"NAKILLISTESI.rap", "DEGISIKLIKLISTESI.rap"})
            QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/") + file, DefaultLayoutsFolder() + file);
        // A third branch, IZM, gives the transfer list a destination outside ANK and IST.
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, UYENOYETKI) VALUES "
               "(3, 'IZM', 'İZMİR', 'Z', '0')");
        // IZM gets a generator named after its branch code.
        s.exec("CREATE GENERATOR SUBE_IZM_GEN");
        // The MERNIS_NO text reappears later as the caption of the TCKIMLIKNO column in the
        // transfer list.
        s.exec("UPDATE AYAR SET MERNIS_NO = 'T.C. Kimlik No', SENDIKAADI = 'TÜM ÇALIŞANLAR SENDİKASI'");
        // The settings query is refreshed so the window reads the values just written.
        s.genel.RefreshSettingsQuery();
    }
    void TearDown() override
    {
        // The list window is deleted before the base teardown.
        list.reset();
        MemberCardTest::TearDown();
    }

    // A branch user of the given branch, its row in Sube_Q as the login
    // leaves it.
    void branchUser(const QString& code)
    {
        asUser(false, true);
        session().UserBranchCode = code;
        DataSet& own = s.genel.Sube_Q;
        own.close();
        own.setSelectSql("SELECT BLSUBEKODU,SUBEADI,SUBEKODU, SUBEOZELKODU FROM SUBE WHERE SUBEKODU='" + code + "'");
        own.open();
        // The branch name is taken from the reopened Sube_Q row, the same place the window reads
        // it from.
        session().UserBranchName = own.value("SUBEADI").toString();
    }

    // Transfers a member through the card and the dialog as a user would.
    void transferOnCard(double member, const char* to, const QString& date)
    {
        asUser(true, true);
        openCard(member);
        // Handlers are nested. The outer one drives the transfer dialog, and the inner one is
        // registered before the search button is clicked, because the search opens modally inside
        // the dialog.
        onNextModal([&](QWidget* dialog) {
            onNextModal([&](QWidget* search) {
                s.genel.SubeAra_Q.locate("SUBEKODU", to);
                search->findChild<QPushButton*>("TamamBtn")->click();
            });
            dialog->findChild<QToolButton*>("SubeAraBtn")->click();
            dialog->findChild<QLineEdit*>("NakilTarihi")->setText(date);
            // Yes is queued for the confirmation that the transfer button asks.
            s.dialogs.answer(DialogAnswer::Yes);
            dialog->findChild<QPushButton*>("TayinEtBtn")->click();
        });
        field<QPushButton>("TayinEtBtn")->click();
        // The card is closed, so the next call can open another member.
        closeCard();
    }

    QStringList listed(DataSet& q) { return ListedValues(q, "ADI"); }

    void shoot(QWidget* w, const QString& name) { tervona::test::SaveScreenshot(w, name); }

    // "Yazdır" on the window: the rows the report reads, its first page kept
    // as a picture for looking at.
    int printed(FilteredListWindow* window, const QString& picture)
    {
        int rows = -1;
        // The hook records the master data set's row count. It gives -2 if the report has no
        // master and -1 if the preview never runs.
        window->reportPreview = [&](ReportJob& job) {
            rows = job.report(0).master ? job.report(0).master->rowCount() : -2;
            const QString folder = qEnvironmentVariable("TERVONA_SCREENSHOT_DIR");
            // A page picture is saved only when TERVONA_SCREENSHOT_DIR is set and the job has at
            // least one page.
            if (!folder.isEmpty() && job.pageCount() > 0)
                renderJobPage(job, 0, 1.0).save(QDir(folder).filePath(picture + ".png"));
        };
        // The window is made active so that F4 reaches it and starts the print.
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        QTest::keyClick(window, Qt::Key_F4);
        return rows;
    }

    TransferWindows transferWindows{transfers, memberWindows};
    TransfersModule transfers{s.genel};
    // Holds the list window of the current test. Resetting it deletes that window.
    std::unique_ptr<FilteredListWindow> list;
};

} // namespace

TEST_F(TransferWindowsTest, TheCardsTransferDialogMovesTheMember)
{
    asUser(true, true);
    openCard(1);
    ASSERT_TRUE(field("TayinEtBtn")->isEnabled());
    QStringList active;
    bool stayedAfterEnter = false;
    QStringList afterChecks;
    onNextModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "K_TayinF");
        EXPECT_EQ(dialog->findChild<QLabel*>("BaslikPanel")->text(), "Üye Tayin İşlemleri");
        active << dialog->findChild<QLineEdit*>("AktifSubeKodu")->text()
               << dialog->findChild<QLineEdit*>("AktifSubeAdi")->text();
        // The mask's dots and spaces are stripped, so this checks that no date digits are set.
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("NakilTarihi")->text().remove('.').trimmed().isEmpty());
        shoot(dialog, "K_TayinF_empty");
        // Pressed with no branch and no date, it must only show the first check message.
        dialog->findChild<QPushButton*>("TayinEtBtn")->click();
        onNextModal([&](QWidget* search) {
            s.genel.SubeAra_Q.locate("SUBEKODU", "IST");
            search->findChild<QPushButton*>("TamamBtn")->click();
        });
        dialog->findChild<QToolButton*>("SubeAraBtn")->click();
        EXPECT_EQ(dialog->findChild<QLineEdit*>("TayinSubeAdi")->text(), "İSTANBUL");
        EXPECT_FALSE(s.genel.SubeAra_Q.isActive()) << "the search query is closed afterwards";
        // Pressed with a branch but no date, it must show the date message. Both messages are read
        // later through afterChecks.
        dialog->findChild<QPushButton*>("TayinEtBtn")->click();
        // Enter in the code field must not close the dialog.
        QTest::keyClick(dialog->findChild<QLineEdit*>("TayinSubeKodu"), Qt::Key_Return);
        stayedAfterEnter = dialog->isVisible();
        dialog->findChild<QLineEdit*>("NakilTarihi")->setText("06.05.2024");
        shoot(dialog, "K_TayinF_filled");
        afterChecks = s.dialogs.texts();
        s.dialogs.clear();
        s.dialogs.answer(DialogAnswer::Yes);
        dialog->findChild<QPushButton*>("TayinEtBtn")->click();
    });
    field<QPushButton>("TayinEtBtn")->click();
    EXPECT_EQ(active, QStringList({"ANK", "ANKARA"}));
    EXPECT_TRUE(stayedAfterEnter) << "Enter in the code field is swallowed";
    EXPECT_EQ(afterChecks, QStringList({"Tayin edilecek şubeyi seçiniz...", "Tayin Tarihini Giriniz..."}));
    EXPECT_EQ(s.dialogs.texts(), QStringList({"Tayin işlemine devam edilsin mi?", "Tayin işlemi tamamlandı..."}));
    // The date typed as 06.05.2024 is stored as 2024-05-06. The old branch ANKARA goes into
    // TAYINYERI and the new branch number becomes I2.
    EXPECT_EQ(s.scalar("SELECT SUBEKODU || '/' || SUBEUYENO || '/' || TAYINYERI || '/' || NAKILTARIHI FROM UYE "
                       "WHERE BLUYEKODU = 1")
                  .toString(),
              "IST/I2/ANKARA/2024-05-06");
    EXPECT_EQ(shown("SUBEKODU"), "IST") << "the card shows the member as saved";
    EXPECT_EQ(shown("TAYINYERKODU"), "ANK");
    shoot(card.get(), "K_UyeF_after_transfer");
}

TEST_F(TransferWindowsTest, EscAndIptalCloseTheDialogWithoutAChange)
{
    asUser(true, true);
    openCard(3);
    for (bool esc : {true, false}) {
        bool closed = false;
        onNextModal([&](QWidget* dialog) {
            // QPointer becomes null if closing deletes the dialog, so the check holds whether it
            // is hidden or deleted.
            QPointer<QWidget> guard(dialog);
            if (esc)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->findChild<QPushButton*>("IptalBtn")->click();
            closed = !guard || !guard->isVisible();
        });
        field<QPushButton>("TayinEtBtn")->click();
        EXPECT_TRUE(closed) << esc;
    }
    EXPECT_EQ(s.scalar("SELECT SUBEKODU FROM UYE WHERE BLUYEKODU = 3").toString(), "ANK");
    EXPECT_TRUE(s.dialogs.texts().isEmpty());
}

TEST_F(TransferWindowsTest, TheTransferListOfABranchUserAndOfTheHeadOffice)
{
    // After these three transfers, ANK has one member coming in (AYŞE) and two going out (AHMET to
    // IST, MEHMET to IZM).
    transferOnCard(1, "IST", "06.05.2024");  // AHMET leaves Ankara
    transferOnCard(2, "ANK", "07.06.2024");  // AYŞE comes to Ankara
    transferOnCard(3, "IZM", "08.07.2024");  // MEHMET leaves Ankara

    branchUser("ANK");
    auto* window = new TransferListWindow(memberWindows);
    list.reset(window);
    present(window);
    EXPECT_EQ(window->objectName(), "F_NakilListesiF");
    EXPECT_EQ(window->titleLabel()->text(), "Tayin Listesi");
    EXPECT_FALSE(window->filterForm()->widget("SUBEKODU")->isEnabled());
    // A branch user's SUBEKODU is locked to ANK. The previous-branch field TAYINYERKODU stays
    // free.
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "ANK");
    EXPECT_TRUE(window->filterForm()->widget("TAYINYERKODU")->isEnabled());
    const QStringList pageTitles{"Filtre1", "Filtre2", "Aralıklar", "Sıralama"};
    ASSERT_EQ(window->filterPages()->count(), pageTitles.size());
    for (int page = 0; page < pageTitles.size(); ++page) {
        EXPECT_EQ(window->filterPages()->tabText(page), pageTitles[page]);
        window->filterPages()->setCurrentIndex(page);
        shoot(window, "F_NakilListesiF_page" + QString::number(page));
    }
    window->filterPages()->setCurrentIndex(0);
    EXPECT_EQ(child<QComboBox>(window, "Siralama")->count(), 18);

    QTest::keyClick(window, Qt::Key_F3);
    // The list matches on the current branch, so only AYŞE appears.
    EXPECT_EQ(listed(window->list().query()), QStringList({"AYŞE"})) << "came into the own branch; the others left it";
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(window, "KayitSayisi")->text(), "1");
    const GridLayout& layout = window->grid()->gridLayout();
    const int branchName = layout.indexOf("SUBEADI");
    // The two columns right after SUBEADI hold the branch before the transfer.
    EXPECT_EQ(layout.columns[branchName + 1].caption, "Tayinden Önc.Şb.Kd.");
    EXPECT_EQ(layout.columns[branchName + 2].caption, "Tayinden Önc.Şb.Adı");
    EXPECT_EQ(layout.columns[layout.indexOf("TCKIMLIKNO")].caption, "T.C. Kimlik No");
    shoot(window, "F_NakilListesiF_branch");

    asUser(true, true);
    // The old window is deleted before the head-office window is built.
    list.reset();
    window = new TransferListWindow(memberWindows);
    list.reset(window);
    present(window);
    EXPECT_TRUE(window->filterForm()->widget("SUBEKODU")->isEnabled());
    child<QAction>(window, "KartiniAc")->trigger();
    // With nothing listed yet, "Kartını Aç" only shows this message.
    EXPECT_EQ(s.dialogs.texts().last(), " Listelenmiş kayıt bulunamadı");
    child<QPushButton>(window, "Hepsi")->click();
    EXPECT_EQ(listed(window->list().query()), QStringList({"AHMET", "AYŞE", "MEHMET"}));
    // The lowercase "ank" still matches ANK, leaving the two members who left Ankara.
    window->filterForm()->setValue("TAYINYERKODU", "ank");
    QTest::keyClick(window->filterForm()->widget("TAYINYERKODU"), Qt::Key_Return);
    EXPECT_EQ(listed(window->list().query()), QStringList({"AHMET", "MEHMET"}));
    QApplication::processEvents();
    // The count label shows the last run's 2 rows, not the 3 listed before.
    EXPECT_EQ(child<QLabel>(window, "KayitSayisi")->text(), "2") << "the count of the last run only";
    shoot(window, "F_NakilListesiF_head_office");
    // The report's master must hold the same 2 filtered rows as the grid.
    EXPECT_EQ(printed(window, "NAKILLISTESI_preview"), 2) << s.dialogs.texts().join('/').toStdString();

    // "Kartını Aç" walks the listed members on the card
    onNextModal([&](QWidget* c) {
        EXPECT_EQ(c->findChild<QLineEdit*>("ADI")->text(), "AHMET");
        c->close();
    });
    // F8 opens the card on the first listed member, AHMET.
    QTest::keyClick(window, Qt::Key_F8);
}

TEST_F(TransferWindowsTest, TheChangeLogWindowShowsTodaysChangesOfTheOwnBranch)
{
    // Two changes of AHMET and one of MEHMET today, an old one of MEHMET.
    asUser(true, true);
    openCard(1);
    DataSet& member = s.genel.Uye_Ds;
    // Each post with a new KARARSAYISI and DEGISIKLIKACIKLAMA adds one change row, which is why
    // the count below reaches 4 with only two rows inserted directly.
    for (int number : {50, 51}) {
        member.edit();
        member.setValue("KARARSAYISI", number);
        member.setValue("DEGISIKLIKACIKLAMA", QString("KURUL DÜZELTMESİ %1").arg(number));
        member.post();
    }
    closeCard();
    // Fills columns the window shows for AHMET.
    s.exec("UPDATE UYE SET TCKIMLIKNO = '12345678901', UNVANI = 'ÖĞRETMEN' WHERE BLUYEKODU = 1");
    // Row 90 is dated today, so it counts as today's change for MEHMET. Row 91 from 2020 must stay
    // out of the list.
    s.exec(QString("INSERT INTO DEGISTIRLENLER (BLDGKODU, TARIHI, BLUYKODU, KABULTARIHI, KABULSAYISI, ACIKLAMA) "
                   "VALUES (90, '%1', 3, DATE '2024-01-02', 9, 'YENİ KARAR')")
               .arg(QDate::currentDate().toString("dd.MM.yyyy")));
    s.exec("INSERT INTO DEGISTIRLENLER (BLDGKODU, TARIHI, BLUYKODU, KABULTARIHI, KABULSAYISI, ACIKLAMA) "
           "VALUES (91, DATE '2020-01-02', 3, DATE '2020-01-02', 8, 'ESKİ')");
    ASSERT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 4);

    branchUser("ANK");
    // In Today mode the filter area is hidden and the list is loaded as soon as the window opens.
    auto* window = new ChangeLogWindow(memberWindows, ChangeLogWindow::Mode::Today);
    list.reset(window);
    present(window);
    EXPECT_EQ(window->objectName(), "F_DegisF");
    EXPECT_FALSE(window->filterArea()->isVisible());
    EXPECT_EQ(window->titleLabel()->text(), "Yön. Kur. Kabul Tarihi ve Karar Sayısı Değişiklik Listesi (Bugün)");
    EXPECT_EQ(listed(window->list().query()), QStringList({"AHMET", "AHMET", "MEHMET"}));
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(window, "KayitSayisi")->text(), "3");
    const GridLayout& layout = window->grid()->gridLayout();
    QStringList titles;
    for (const GridColumn& c : layout.columns)
        if (c.visible)
            titles << c.caption;
    EXPECT_EQ(titles, QStringList({"Uye No", "Şube Üye No", "Sube Kodu", "Şube Adı", "Değiştirilme Tarihi",
                                   "Kabul Tarihi", "Karar Sayısı", "Adı", "Soyadı", "Değişiklik Açıklaması", "Ünvanı",
                                   "T.C. Kimlik No", "Özel Kod 1", "Özel Kod 2"}));
    shoot(window, "F_DegisF_today");
    // The report must print the same three rows as the grid.
    EXPECT_EQ(printed(window, "DEGISIKLIKLISTESI_preview"), 3);

    QTest::keyClick(window, Qt::Key_F3);
    EXPECT_EQ(listed(window->list().query()).size(), 3) << "no filter to run in this mode";
}

TEST_F(TransferWindowsTest, TheHeadOfficeSearchesTheWholeChangeLog)
{
    s.exec("INSERT INTO DEGISTIRLENLER (BLDGKODU, TARIHI, BLUYKODU, KABULTARIHI, KABULSAYISI, ACIKLAMA) "
           "VALUES (1, DATE '2024-03-05', 1, DATE '2024-03-01', 5, 'BİR')");
    s.exec("INSERT INTO DEGISTIRLENLER (BLDGKODU, TARIHI, BLUYKODU, KABULTARIHI, KABULSAYISI, ACIKLAMA) "
           "VALUES (2, DATE '2024-04-05', 2, DATE '2024-04-01', 6, 'İKİ')");
    asUser(true, true);
    auto* window = new ChangeLogWindow(memberWindows, ChangeLogWindow::Mode::Search);
    list.reset(window);
    present(window);
    EXPECT_TRUE(window->filterArea()->isVisible());
    EXPECT_EQ(window->titleLabel()->text(), "Yön. Kur. Kabul Tarihi ve Karar Sayısı Değişiklik Listesi");
    // In Search mode nothing is listed until the user filters.
    EXPECT_FALSE(window->list().query().isActive()) << "empty until the user filters";
    const QStringList pageTitles{"Filtre1", "Aralıklar", "Sıralama"};
    for (int page = 0; page < window->filterPages()->count(); ++page) {
        EXPECT_EQ(window->filterPages()->tabText(page), pageTitles.value(page));
        window->filterPages()->setCurrentIndex(page);
        shoot(window, "F_DegisF_search_page" + QString::number(page));
    }
    child<QPushButton>(window, "Hepsi")->click();
    EXPECT_EQ(listed(window->list().query()), QStringList({"AHMET", "AYŞE"}));
    // A start date of 2024-04-01 drops the March 5 change, leaving only AYŞE's change of April 5.
    window->filterForm()->setValue("TARIHI_BAS", QDate(2024, 4, 1));
    child<QPushButton>(window, "Filtrele")->click();
    EXPECT_EQ(listed(window->list().query()), QStringList({"AYŞE"}));
    shoot(window, "F_DegisF_search");
}
