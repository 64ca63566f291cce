// The search dialogs, driven off-screen against a real database.
#include "reference_window_fixture.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "dataui/dataset_grid.h"
#include "dataui/record_navigator.h"
#include "common/cp1254.h"
#include "common/shell_open.h"
#include "output/ui/list_grid.h"
#include "reference/ui/lookup_card.h"
#include "reference/ui/lookup_search_dialog.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <memory>

using namespace tervona;
using tervona::test::ReferenceWindowTest;

namespace {

// Fixture for the search dialogs. The branch table is seeded for every test.
class LookupSearchDialogTest : public ReferenceWindowTest {
protected:
    void SetUp() override
    {
        ReferenceWindowTest::SetUp();
        // Keys 1 to 4 go to IST, ANK, ANT and IZM in that order, so key order differs from code
        // order.
        const std::pair<const char*, const char*> branches[] = {
            {"IST", "İSTANBUL"}, {"ANK", "ANKARA"}, {"ANT", "ANTALYA"}, {"IZM", "İZMİR"}};
        int key = 0;
        for (const auto& [code, name] : branches)
            s.exec(QString("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (%1, '%2', '%3', 'X')")
                       .arg(++key)
                       .arg(code, name));
        // A key 0 row without a special code. The search lists only keys above 0, so this row is
        // missing from the count of 4 and from the exported page.
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (0, 'GIZLI', 'GİZLİ')");
    }
    // The dialog leaves the branch query open for its caller, so the fixture closes it after the
    // dialog.
    void TearDown() override
    {
        dialog.reset();
        s.genel.SubeAra_Q.close();
        ReferenceWindowTest::TearDown();
    }
    LookupSearchDialog& open(LookupKind kind = LookupKind::Branch)
    {
        dialog = std::make_unique<LookupSearchDialog>(reference, kind);
        present(dialog.get());
        return *dialog;
    }
    template <typename T>
    T* part(const QString& name) { return child<T>(dialog.get(), name); }
    QString count() { return part<QLabel>("KayitSayisi")->text(); }
    QStringList column(int c)
    {
        auto* grid = part<QTableView>("AramaGrid");
        QStringList out;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out << grid->model()->index(row, c).data().toString();
        return out;
    }
    // The settings file sits in the ini folder and is named after the branch search form.
    QString settingsFile() const { return IniFolder() + "A_SubeAraF.ini"; }

    std::unique_ptr<LookupSearchDialog> dialog;
};

} // namespace

TEST_F(LookupSearchDialogTest, ShowingListsEveryRowByTheDefaultFieldAndCountsThem)
{
    // The flag is set first, so the test can show that opening the dialog clears it.
    LookupChosen() = true;
    open();
    EXPECT_FALSE(LookupChosen()) << "cleared when the dialog opens";
    EXPECT_EQ(part<QLabel>("KayitSayisiBaslik")->text(), " Kayıt sayısı");
    EXPECT_EQ(count(), "4") << "keys above 0 only";
    EXPECT_TRUE(part<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(part<QRadioButton>("RadioButton2")->text(), "Şube Kodu");
    // For branches, the fourth field button is visible while the fifth to seventh are hidden.
    EXPECT_TRUE(part<QRadioButton>("RadioButton4")->isVisible());
    for (const char* hidden : {"RadioButton5", "RadioButton6", "RadioButton7"})
        EXPECT_FALSE(part<QRadioButton>(hidden)->isVisible()) << hidden;
    // Column 3 holds SUBEKODU.
    EXPECT_EQ(column(3).join('|'), "ANK|ANT|IST|IZM") << "ordered by the checked field";
    EXPECT_EQ(QApplication::focusWidget(), part<QLineEdit>("AramaBilgisi"));
    EXPECT_EQ(part<QLineEdit>("AramaBilgisi")->toolTip(), "Arama Bilgisi");
}

TEST_F(LookupSearchDialogTest, FilterSearchesTheCheckedFieldInTurkishUpperCase)
{
    open();
    // The first radio button searches the name, which is shown in column 1.
    part<QRadioButton>("RadioButton1")->click();
    type(part<QLineEdit>("AramaBilgisi"), "iz");
    // F2 runs the filter. The dialog's SQL equals BuildSearchLines with zero-based slot 0 and the
    // raw text "iz", so the upper-casing happens inside that builder.
    QTest::keyClick(dialog.get(), Qt::Key_F2);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(column(1), QStringList{"İZMİR"});
    EXPECT_EQ(dialog->query().selectSql(), BuildSearchLines(dialog->parameters(), 0, "iz"));
    EXPECT_TRUE(part<QLineEdit>("AramaBilgisi")->hasSelectedText()) << "typing replaces the search text";

    type(part<QLineEdit>("AramaBilgisi"), "an");
    part<QPushButton>("FiltreleBtn")->click();
    // "an" is searched as AN anywhere in the name, so İSTANBUL matches too.
    EXPECT_EQ(column(1).join('|'), "ANKARA|ANTALYA|İSTANBUL") << "İSTANBUL holds AN too";
    type(part<QLineEdit>("AramaBilgisi"), "yok");
    part<QPushButton>("FiltreleBtn")->click();
    EXPECT_EQ(count(), "0");
}

TEST_F(LookupSearchDialogTest, BranchCodesTypedInSmallLettersAreFound)
{
    open();
    ASSERT_TRUE(part<QRadioButton>("RadioButton2")->isChecked()) << "\"Şube Kodu\"";
    // For the code field, "ist" is searched as IST.
    type(part<QLineEdit>("AramaBilgisi"), "ist");
    QTest::keyClick(dialog.get(), Qt::Key_F2);
    EXPECT_EQ(column(3), QStringList{"IST"}) << "codes are stored with I, never İ";
    // For the name field, the same "ist" is searched as İST.
    part<QRadioButton>("RadioButton1")->click();
    type(part<QLineEdit>("AramaBilgisi"), "ist");
    QTest::keyClick(dialog.get(), Qt::Key_F2);
    EXPECT_EQ(column(1), QStringList{"İSTANBUL"}) << "names keep the Turkish capitals";
}

TEST_F(LookupSearchDialogTest, TamamHandsBackTheCurrentRowOnlyWhenThereIsOne)
{
    // Each case gives the search text, how the dialog is closed, whether a row counts as chosen,
    // and the expected code, or nullptr to skip that check.
    struct Case {
        const char* search;
        std::function<void(LookupSearchDialog&)> close;
        bool chosen;
        const char* code;  // SUBEKODU of the query's row afterwards
    } cases[] = {
        {"", [](LookupSearchDialog& d) { QTest::keyClick(d.findChild<QTableView*>("AramaGrid"), Qt::Key_Down);
                                         // The empty search lists ANK, ANT, IST, IZM by code, so
                                         // Down moves from ANK to ANT.
                                         QTest::keyClick(d.findChild<QTableView*>("AramaGrid"), Qt::Key_Return); },
         true, "ANT"},
        // Enter chooses and never filters: the text typed after the search is not searched
        {"IST", [](LookupSearchDialog& d) { auto* text = d.findChild<QLineEdit*>("AramaBilgisi");
                                            ReferenceWindowTest::type(text, "ank");
                                            QTest::keyClick(text, Qt::Key_Return); },
         true, "IST"},
        {"", [](LookupSearchDialog& d) { d.findChild<QPushButton*>("VazgecBtn")->click(); }, false, nullptr},
        {"", [](LookupSearchDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, nullptr},
        {"yok", [](LookupSearchDialog& d) { d.findChild<QPushButton*>("TamamBtn")->click(); }, false, nullptr},
    };
    // Each case opens a fresh dialog and runs the filter directly, then closes it in its own way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        open();
        type(part<QLineEdit>("AramaBilgisi"), c.search);
        dialog->filter();
        c.close(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(LookupChosen(), c.chosen);
        EXPECT_TRUE(s.genel.SubeAra_Q.isActive()) << "the query stays open for the caller";
        if (c.code) {
            EXPECT_EQ(s.genel.SubeAra_Q.value("SUBEKODU").toString(), c.code);
        }
        dialog.reset();
    }
}

TEST_F(LookupSearchDialogTest, TheSettingsFileKeepsTheCheckedFieldAndThePlacement)
{
    open();
    part<QRadioButton>("RadioButton4")->click();
    // Closing after these changes writes the checked field and the window placement to the
    // settings file.
    dialog->setGeometry(120, 90, 700, 460);
    dialog->reject();
    IniFile ini;
    ASSERT_TRUE(ini.load(settingsFile()));
    EXPECT_TRUE(ini.boolValue("RadioButtons", "RadioButton4", false));
    EXPECT_FALSE(ini.boolValue("RadioButtons", "RadioButton2", true));

    open();
    EXPECT_TRUE(part<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_EQ(dialog->geometry(), QRect(120, 90, 700, 460));
    // Column 4 is the long name. No seeded branch has one, so the first row shows "".
    EXPECT_EQ(column(4).first(), "") << "ordered by the long name, which none has";
    part<QPushButton>("VarsayilanBtn")->click();
    EXPECT_FALSE(QFile::exists(settingsFile())) << "\"...\" removes the file";
    part<QRadioButton>("RadioButton1")->click();
    dialog->reject();
    EXPECT_FALSE(QFile::exists(settingsFile())) << "and nothing is stored afterwards";
    open();
    EXPECT_TRUE(part<QRadioButton>("RadioButton2")->isChecked()) << "the design default";

    // a file naming no usable button, or several, leaves the default
    for (const char* text : {"[RadioButtons]\r\nRadioButton6=1\r\n",
                             "[RadioButtons]\r\nRadioButton1=1\r\nRadioButton3=1\r\n"}) {
        dialog.reset();
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        open();
        EXPECT_EQ(dialog->checkedSlot(), 1) << text;
    }
}

TEST_F(LookupSearchDialogTest, KayitOpensTheTablesCardAndSearchesAgain)
{
    // Only branches are seeded, so the institution search starts empty.
    open(LookupKind::Institution);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(part<QLabel>("BaslikPanel")->text(), "Kurum Arama");
    bool cardWasOpen = false;
    // Runs when the institution card opens from KayitBtn. It types a name and posts the row, then
    // the dialog searches again and lists the new row in upper case.
    onNextModal([&](QWidget* modal) {
        cardWasOpen = modal->objectName() == "K_KurumKayitF" && isFormOpen("K_KurumKayitF");
        auto* name = modal->findChild<QLineEdit*>("KURUMADI");
        type(name, "sağlık bakanlığı");
        modal->findChild<RecordNavigator*>("Navigator")->button(RecordNavigator::Post)->click();
    });
    part<QPushButton>("KayitBtn")->click();
    EXPECT_TRUE(cardWasOpen);
    EXPECT_EQ(count(), "1") << "the new row is found";
    EXPECT_EQ(column(0), QStringList{"SAĞLIK BAKANLIĞI"});
    dialog.reset();

    open(LookupKind::WorkplaceType);
    EXPECT_EQ(part<QRadioButton>("RadioButton1")->text(), "İşyeri Tipi");
    EXPECT_FALSE(part<QRadioButton>("RadioButton2")->isVisible());
    dialog.reset();
    // TearDown closes only the branch query, so the queries used here are closed by the test.
    s.genel.KurumAra_Q.close();
    s.genel.IsyeriTipiAra_Q.close();
}

TEST_F(LookupSearchDialogTest, RunLookupSearchShowsTheDialogModallyUnderItsHeading)
{
    QString heading;
    bool open = false;
    // The form counts as open only while the modal dialog is shown. Tamam returns true with the
    // query on ANK, the first row by code.
    onNextModal([&](QWidget* modal) {
        heading = modal->findChild<QLabel*>("BaslikPanel")->text();
        open = isFormOpen("A_SubeAraF");
        modal->findChild<QPushButton*>("TamamBtn")->click();
    });
    EXPECT_TRUE(referenceWindows.runLookupSearch(LookupKind::Branch, nullptr, "Şube Seçiniz"));
    EXPECT_EQ(heading, "Şube Seçiniz");
    EXPECT_TRUE(open);
    EXPECT_FALSE(isFormOpen("A_SubeAraF"));
    EXPECT_EQ(s.genel.SubeAra_Q.value("SUBEKODU").toString(), "ANK");

    // Vazgeç closes the dialog without a choice, so runLookupSearch returns false.
    onNextModal([](QWidget* modal) { modal->findChild<QPushButton*>("VazgecBtn")->click(); });
    EXPECT_FALSE(referenceWindows.runLookupSearch(LookupKind::Branch, nullptr));
}

TEST_F(LookupSearchDialogTest, TheGridsContextMenuExportsTheRowsFound)
{
    open();
    auto* grid = dialog->findChild<ListGrid*>("AramaGrid");
    ASSERT_NE(grid, nullptr);
    QString opened;
    // Records the exported file's path instead of opening it. Returning true reports the open as
    // done.
    ScopedShellOpenHandler opener([&](const QString& file, const QString&) {
        opened = file;
        return true;
    });
    // Triggers the HTML export from the grid's context menu.
    GridMenuFor(*grid)->findChild<QAction*>("HtmlyeAktar")->trigger();
    QFile page(opened);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << opened.toStdString();
    // The page is decoded from code page 1254 before the text is searched.
    const QString html = fromCp1254(page.readAll());
    EXPECT_TRUE(html.contains("<TD>ANKARA</TD>"));
    EXPECT_FALSE(html.contains("GİZLİ"));
    // The export shows exactly one dialog.
    EXPECT_EQ(s.dialogs.texts().size(), 1);
}
