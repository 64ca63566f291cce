// The import window "Excelden Veri Transferi" off-screen on a real
// database: its pages, the mapping grid's keys and colours, the mapping
// and window files, an import, a dry run and an unreadable file.
#include "admin_session.h"
#include "find_child.h"
#include "screenshots.h"

#include "common/open_forms.h"
#include "members/members_module.h"
#include "output/member_import_mapping.h"
#include "output/member_import_settings.h"
#include "output/ui/import_mapping_grid.h"
#include "output/ui/member_import_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace tervona;
using namespace tervona::test;

namespace {

// Joins the fixture folder given at build time by TERVONA_SPREADSHEET_FIXTURES with a file name
// and a slash, so fixture("members.xlsx") yields that folder plus "/members.xlsx".
QString fixture(const char* name)
{
    return QStringLiteral(TERVONA_SPREADSHEET_FIXTURES "/") + QLatin1String(name);
}

// open() must run before any helper here, because the helpers use window and grid without checking
// them. membersModule reads s.genel, so s has to stay declared above it: fields are built in
// declaration order.
class MemberImportWindowTest : public ::testing::Test {
protected:
    // Builds a fresh window and waits until it is exposed, so that key and mouse events reach a
    // laid-out grid. The grid is looked up again on every open because close() destroys the
    // previous window together with its grid.
    void open()
    {
        window = std::make_unique<MemberImportWindow>(s.genel);
        window->show();
        QTest::qWaitForWindowExposed(window.get());
        grid = FindChild<ImportMappingGrid>(window.get(), "AktarimGrid");
    }
    // Rejects before destroying, so the window goes through its own close path; the reopen test
    // depends on what this leaves behind for the next open().
    void close()
    {
        window->reject();
        window.reset();
    }
    // Finds the row by a linear search over the model's mapping entries. An unknown field records
    // a failure and returns -1, and the test then goes on.
    int rowOf(const QString& field)
    {
        const ImportMapping& m = window->mappingModel()->mapping();
        for (size_t i = 0; i < m.size(); ++i)
            if (m[i].field == field)
                return int(i);
        ADD_FAILURE() << field.toStdString();
        return -1;
    }
    QModelIndex cell(const QString& field, int column) { return window->mappingModel()->index(rowOf(field), column); }
    // Sends only KeyPress events, with key code 0 and the character as text, so the grid sees
    // plain typed text; no release events follow. The input is read as UTF-8, so "ç" arrives as
    // one character.
    void type(const QString& field, const char* keys)
    {
        // Typing goes to the letter column, so the current index is moved there first.
        grid->setCurrentIndex(cell(field, ImportMappingModel::Letter));
        for (const QChar c : QString::fromUtf8(keys)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(grid, &press);
        }
    }
    // Moves to the given cell and clicks one key there; the tests use it for Space and Delete in
    // either column.
    void press(const QString& field, int column, Qt::Key key)
    {
        grid->setCurrentIndex(cell(field, column));
        QTest::keyClick(grid, key);
    }
    QString shown(const QString& field, int column) { return cell(field, column).data().toString(); }
    // Reads the background brush of the field-name cell; the tests use it to tell a marked field
    // with a letter from a marked field without one.
    QColor colour(const QString& field)
    {
        return cell(field, ImportMappingModel::Field).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    // Counts the rows of UYE; the import tests expect zero before any import.
    int members() { return s.scalar("SELECT COUNT(*) FROM UYE").toInt(); }
    QTabWidget* pages() { return FindChild<QTabWidget>(window.get(), "Sayfalar"); }

    AdminSession s;
    MembersModule membersModule{s.genel};
    OpenFormScope importMode{QLatin1String(kMemberImportWindowName)};
    std::unique_ptr<MemberImportWindow> window;
    ImportMappingGrid* grid = nullptr;
};

} // namespace

// Checks only the state before any input; the later tests rely on the error page starting hidden
// and on the first-row-header box starting checked.
TEST_F(MemberImportWindowTest, ShowsTheFirstPageWithEveryMemberFieldAndHidesTheErrors)
{
    open();
    EXPECT_EQ(window->objectName(), "K_ExcelAktarF");
    EXPECT_EQ(pages()->tabText(0), "Excel Bilgileri");
    EXPECT_EQ(pages()->tabText(1), "Hatalar");
    EXPECT_FALSE(pages()->isTabVisible(1));
    auto* operations = FindChild<QComboBox>(window.get(), "IslemTuru");
    EXPECT_EQ(operations->count(), 1);
    EXPECT_EQ(operations->currentText(), "UyeDs");
    // One row per member field, so any change to the member fields changes this count.
    EXPECT_EQ(window->mappingModel()->rowCount(), 84);
    const QStringList headers = {"Alan", "Aciklama", "Excel Sutunu", "Aktar"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(window->mappingModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headers[c]);
    EXPECT_EQ(FindChild<QSpinBox>(window.get(), "SayfaNo")->value(), 1);
    EXPECT_EQ(FindChild<QSpinBox>(window.get(), "SayfaNo")->maximum(), 100);
    EXPECT_TRUE(FindChild<QCheckBox>(window.get(), "IlkSatirBaslik")->isChecked());
    EXPECT_FALSE(FindChild<QCheckBox>(window.get(), "OpenOfficeKullan")->isChecked());
}

TEST_F(MemberImportWindowTest, TheGridsKeysMarkFieldsOnlyWithAColumnAndColourThem)
{
    open();
    const int Letter = ImportMappingModel::Letter, Mark = ImportMappingModel::Mark;
    // Space on a field without a column letter marks nothing
    press("ADI", Mark, Qt::Key_Space);
    EXPECT_EQ(shown("ADI", Mark), "");

    type("ADI", "b");
    EXPECT_EQ(shown("ADI", Letter), "B") << "typed letters become capitals";
    press("ADI", Mark, Qt::Key_Space);
    EXPECT_EQ(shown("ADI", Mark), "X");
    EXPECT_EQ(colour("ADI"), QColor(0xEA, 0xF5, 0xFB));
    press("ADI", Letter, Qt::Key_Space);
    EXPECT_EQ(shown("ADI", Mark), "") << "Space in the column toggles too";
    // The second Space restores the mark, so ADI ends up marked for the screenshot.
    press("ADI", Letter, Qt::Key_Space);

    // The expected values follow the messages: a letter that cannot extend the text to an existing
    // column replaces the text, and a digit changes nothing.
    type("SOYADI", "ab");
    EXPECT_EQ(shown("SOYADI", Letter), "AB") << "two letters typed quickly";
    type("SOYADI", "ç");
    EXPECT_EQ(shown("SOYADI", Letter), "C") << "Turkish letters lose their marks; there is no column ABC";
    type("SOYADI", "1");
    EXPECT_EQ(shown("SOYADI", Letter), "C") << "no column has a digit";
    type("SOYADI", "dz");
    EXPECT_EQ(shown("SOYADI", Letter), "Z") << "there is no column DZ";

    // a click on "Aktar" toggles as Space does
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell("SOYADI", Mark)).center());
    EXPECT_EQ(shown("SOYADI", Mark), "X");

    // Delete empties the letter and keeps the mark: light red
    type("TCKIMLIKNO", "a");
    press("TCKIMLIKNO", Mark, Qt::Key_Space);
    press("TCKIMLIKNO", Letter, Qt::Key_Delete);
    EXPECT_EQ(shown("TCKIMLIKNO", Letter), "");
    EXPECT_EQ(shown("TCKIMLIKNO", Mark), "X");
    EXPECT_EQ(colour("TCKIMLIKNO"), QColor(0xFF, 0xE6, 0xE6));
    // and then Space clears the mark of a field without a letter
    press("TCKIMLIKNO", Mark, Qt::Key_Space);
    EXPECT_EQ(shown("TCKIMLIKNO", Mark), "");

    // for the picture: one field marked without a column, two with one
    type("TCKIMLIKNO", "a");
    press("TCKIMLIKNO", Mark, Qt::Key_Space);
    press("TCKIMLIKNO", Letter, Qt::Key_Delete);

    // The current cell and the scroll position only decide what the screenshot shows.
    grid->setCurrentIndex(cell("IL", ImportMappingModel::Field));
    grid->scrollTo(cell("SUBEADI", 0), QAbstractItemView::PositionAtTop);
    SaveScreenshot(window.get(), "member_import_mapping");
}

// Only the mapping saved by YerlesimiKaydet comes back. ADI and DOGUMTARIHI return marked, CEPTEL
// returns with its letter and no mark, and SOYADI, marked after the save, returns unmarked. The
// file name and both check boxes come back even though the test triggers no save for them.
TEST_F(MemberImportWindowTest, TheMappingAndTheWindowsStateSurviveCloseAndReopen)
{
    open();
    type("ADI", "b");
    press("ADI", ImportMappingModel::Mark, Qt::Key_Space);
    type("DOGUMTARIHI", "f");
    press("DOGUMTARIHI", ImportMappingModel::Mark, Qt::Key_Space);
    type("CEPTEL", "c");
    window->findChild<QAction*>("YerlesimiKaydet")->trigger();
    // The save action is expected to have written the file at ImportMappingPath(0).
    EXPECT_TRUE(QFile::exists(ImportMappingPath(0)));
    FindChild<QLineEdit>(window.get(), "DosyaAdi")->setText("/tmp/uyeler.ods");
    FindChild<QCheckBox>(window.get(), "IlkSatirBaslik")->setChecked(false);
    FindChild<QCheckBox>(window.get(), "OpenOfficeKullan")->setChecked(true);
    // a mark given after saving the mapping is not kept
    type("SOYADI", "c");
    press("SOYADI", ImportMappingModel::Mark, Qt::Key_Space);
    close();

    open();
    EXPECT_EQ(shown("ADI", ImportMappingModel::Letter), "B");
    EXPECT_EQ(shown("ADI", ImportMappingModel::Mark), "X");
    EXPECT_EQ(shown("DOGUMTARIHI", ImportMappingModel::Mark), "X");
    EXPECT_EQ(shown("CEPTEL", ImportMappingModel::Letter), "C");
    EXPECT_EQ(shown("CEPTEL", ImportMappingModel::Mark), "");
    EXPECT_EQ(shown("SOYADI", ImportMappingModel::Mark), "");
    EXPECT_EQ(FindChild<QLineEdit>(window.get(), "DosyaAdi")->text(), "/tmp/uyeler.ods");
    EXPECT_FALSE(FindChild<QCheckBox>(window.get(), "IlkSatirBaslik")->isChecked());
    EXPECT_TRUE(FindChild<QCheckBox>(window.get(), "OpenOfficeKullan")->isChecked());
    EXPECT_TRUE(QFile::exists(ImportWindowStatePath()));
}

// The check (KontrolEt) only lists errors. The import (BilgileriAktar) saves members, reports the
// same single error, shows a dialog and switches to the error page. A second import without the
// date column adds the same rows again and hides the page.
TEST_F(MemberImportWindowTest, ImportsTheSheetAndShowsTheErrorPage)
{
    open();
    // Maps four fields to columns B, C, F and E and marks each one; column F holds the birth
    // dates, which produce the single error.
    for (const auto& [field, letter] : {std::pair{"ADI", "b"}, {"SOYADI", "c"}, {"DOGUMTARIHI", "f"}, {"IL", "e"}}) {
        type(field, letter);
        press(field, ImportMappingModel::Mark, Qt::Key_Space);
    }
    FindChild<QLineEdit>(window.get(), "DosyaAdi")->setText(fixture("members.xlsx"));

    FindChild<QPushButton>(window.get(), "KontrolEt")->click();
    EXPECT_EQ(members(), 0) << "the check saves nothing";
    EXPECT_TRUE(pages()->isTabVisible(1));
    auto* errors = FindChild<QListWidget>(window.get(), "HataListesi");
    ASSERT_EQ(errors->count(), 1);
    // The error names sheet row 7 and column F, with the value 31.02.1985, a day February never
    // has.
    EXPECT_EQ(errors->item(0)->text(), "7.Satir : F '31.02.1985' geçerli bir tarih değil");

    pages()->setCurrentIndex(0);
    // Clears the recorded dialogs, so that only the import's message is counted.
    s.dialogs.clear();
    FindChild<QPushButton>(window.get(), "BilgileriAktar")->click();
    // The import still saves ten members while it reports the bad date, so one bad cell does not
    // stop it.
    EXPECT_EQ(members(), 10);
    EXPECT_EQ(s.dialogs.texts(), QStringList{"Aktarim sirasinda bazi problemler meydana geldi. Hatalar sayfasinda bu "
                                             "hatalari gorebilirsiniz."});
    EXPECT_TRUE(pages()->isTabVisible(1));
    EXPECT_EQ(pages()->currentIndex(), 1);
    ASSERT_EQ(errors->count(), 1);
    EXPECT_TRUE(errors->item(0)->text().startsWith("7.Satir : F"));
    // When the import ends, the window is usable again and its progress panel is hidden.
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(FindChild<QWidget>(window.get(), "IlerlemePaneli")->isVisible());
    // Checks that column E landed in IL for one known row.
    EXPECT_EQ(s.scalar("SELECT IL FROM UYE WHERE ADI = 'Oğuz'").toString(), "VAN");
    SaveScreenshot(window.get(), "member_import_errors");

    // a sheet without errors hides the page again
    pages()->setCurrentIndex(0);
    s.dialogs.clear();
    // Unmarking DOGUMTARIHI leaves column F unread, so the bad date no longer counts. The same ten
    // rows are added again, giving 20, and no error page appears.
    press("DOGUMTARIHI", ImportMappingModel::Mark, Qt::Key_Space);
    FindChild<QPushButton>(window.get(), "BilgileriAktar")->click();
    EXPECT_EQ(members(), 20);
    EXPECT_EQ(s.dialogs.texts(), QStringList{"Excel den bilgi alma islemi tamamlandi"});
    EXPECT_FALSE(pages()->isTabVisible(1));
}

// A damaged workbook, read with the OpenOffice box checked, gives one dialog that starts with the
// read failure. It saves no member and leaves the window enabled with the error page hidden.
TEST_F(MemberImportWindowTest, AnUnreadableFileLeavesTheWindowUsable)
{
    open();
    type("ADI", "b");
    press("ADI", ImportMappingModel::Mark, Qt::Key_Space);
    QTemporaryDir dir;
    const QString path = dir.filePath("bozuk.xlsx");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes four fixed leading bytes and 100 filler bytes, which the reader has to reject as a
    // damaged workbook.
    f.write(QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'));
    f.close();
    FindChild<QLineEdit>(window.get(), "DosyaAdi")->setText(path);
    FindChild<QCheckBox>(window.get(), "OpenOfficeKullan")->setChecked(true);
    FindChild<QPushButton>(window.get(), "BilgileriAktar")->click();
    ASSERT_EQ(s.dialogs.texts().size(), 1);
    EXPECT_TRUE(s.dialogs.texts()[0].startsWith("OpenOffice den bilgi alma islemi tamamlanamadı !\r\nÇalışma kitabı bozuk"))
        << s.dialogs.texts()[0].toStdString();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(pages()->isTabVisible(1));
    EXPECT_EQ(members(), 0);

    // the file box's button empties the name before asking
    window->askFileName = [](const QString& filter) {
        EXPECT_TRUE(filter.contains("*.xlsx"));
        EXPECT_TRUE(filter.contains("*.ods"));
        return QString();
    };
    // Only checks that the DosyaSec button exists. chooseFile() is called directly, so no real
    // file dialog opens and askFileName answers with an empty name.
    FindChild<QWidget>(window.get(), "DosyaSec");
    window->chooseFile();
    // The empty answer leaves the box empty, because the name was cleared before asking.
    EXPECT_EQ(FindChild<QLineEdit>(window.get(), "DosyaAdi")->text(), "");
    SaveScreenshot(window.get(), "member_import_settings");
}
