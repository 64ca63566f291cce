// The layout lists of the windows, the choice dialog and starting the
// designer.
#include "file_bytes.h"
#include "qstring_printer.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "designer/layoutdoc/brp_file.h"
#include "printing/layout_choice.h"
#include "printing/rapor_sec.h"
#include "printing/rapor_sec_form.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tervona;

using tervona::test::writeBytes;

namespace {

// Returns the marker "<missing>" when the file cannot be opened, so a deleted list can be compared
// like any other content.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class LayoutChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ReportsFolder and IniFolder follow the program folder, so both lie in the temporary
        // folder; the reports folder is created because the tests write layouts into it.
        setProgramFolder(folder.path());
        QDir().mkpath(ReportsFolder());
        list = IniFolder() + "F_UyeFOZR.ini";
    }
    void TearDown() override { setProgramFolder({}); }

    TempProgramFolder folder;
    // Declared before scoped, so the recorder exists when the scope routes user dialogs to it and
    // still exists when that scope ends.
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    QString list;
};

TEST_F(LayoutChoiceTest, ListFileLinesAndTheDefault)
{
    // A star marks the default. Saving writes CRLF lines with the star back before the default and
    // drops empty lines. It deletes the file when no items are left, which readBytes shows as
    // "<missing>". The bytes of the last case come back unchanged.
    struct Case {
        const char* name;
        QByteArray file;
        QStringList items;
        QString defaultLayout;
        QByteArray saved;
    } cases[] = {
        {"default marked", "A.rap\r\n*B.rap\r\nC.brp\r\n", {"A.rap", "B.rap", "C.brp"}, "B.rap",
         "A.rap\r\n*B.rap\r\nC.brp\r\n"},
        {"a lone star goes", "*\r\n", {}, "", "<missing>"},
        {"line feeds alone and empty lines", "A.rap\n\n*B.rap", {"A.rap", "B.rap"}, "B.rap", "A.rap\r\n*B.rap\r\n"},
        {"code page 1254", "\xDC\xFE" "E.rap\r\n", {"ÜşE.rap"}, "", "\xDC\xFE" "E.rap\r\n"},
    };
    for (const Case& c : cases) {
        writeBytes(list, c.file);
        LayoutChoiceList l;
        l.load(list);
        EXPECT_EQ(l.items, c.items) << c.name;
        EXPECT_EQ(l.defaultLayout, c.defaultLayout) << c.name;
        EXPECT_TRUE(l.save(list)) << c.name;
        EXPECT_EQ(readBytes(list), c.saved) << c.name;
    }
}

TEST_F(LayoutChoiceTest, DefaultLayoutIsPrintedOrTheUserIsTold)
{
    // With the dialog flag off, ChooseLayout must settle on the default alone; this chooser fails
    // the test if it is ever called.
    const auto never = [](LayoutChoiceList&, const QString&) -> QString {
        ADD_FAILURE() << "no dialog expected";
        return {};
    };
    // No list file means no default, so nothing is returned and the user gets that one message.
    EXPECT_FALSE(ChooseLayout(list, false, ReportsFolder(), never));
    EXPECT_EQ(dialogs.texts(), QStringList({"Varsayılan özel rapor dosyası tanımlanmamış."}));

    writeBytes(list, "*UYE.rap\r\n");
    EXPECT_EQ(ChooseLayout(list, false, ReportsFolder(), never), ReportsFolder() + "UYE.rap");
    // The "[pf]" prefix is dropped and the rest is joined to the reports folder as written.
    writeBytes(list, "*[pf]ALT/UYE.rap\r\n");
    EXPECT_EQ(ChooseLayout(list, false, ReportsFolder(), never), ReportsFolder() + "ALT/UYE.rap");
}

TEST_F(LayoutChoiceTest, DialogEditsAreSavedWhateverClosesIt)
{
    writeBytes(list, "A.rap\r\n*B.rap\r\n");
    const struct {
        const char* name;
        QString closedWith;
        bool chosen;
    } cases[] = {{"Vazgeç", RaporSecForm::kBos, false}, {"Tamam", RaporSecForm::kTamam, false}, {"Yazdır", "A.rap", true}};
    for (const auto& c : cases) {
        // The chooser moves the default to A.rap, and each way of closing saves that edit.
        const auto chosen = ChooseLayout(list, true, ReportsFolder(), [&](LayoutChoiceList& l, const QString&) {
            l.defaultLayout = "A.rap";
            return c.closedWith;
        });
        EXPECT_EQ(chosen.has_value(), c.chosen) << c.name;
        EXPECT_EQ(readBytes(list), "*A.rap\r\nB.rap\r\n") << c.name;
    }
    // Emptying the list and cancelling deletes the list file.
    ChooseLayout(list, true, ReportsFolder(), [](LayoutChoiceList& l, const QString&) {
        l.items.clear();
        return QString(RaporSecForm::kBos);
    });
    EXPECT_FALSE(QFile::exists(list));
}

TEST_F(LayoutChoiceTest, DialogButtons)
{
    const QString a = ReportsFolder() + "A.rap";
    const QString b = ReportsFolder() + "B RAPOR.rap";
    const QString merged = ReportsFolder() + "BIRLESIK.brp";
    writeBytes(a, "x");
    writeBytes(b, "x");
    // The designer is looked for under this name in the program folder; the lookup test below
    // covers that.
    writeBytes(ProgramFolder() + "Design_tervona", "x");
    ASSERT_TRUE(layoutdoc::writeMergedLayoutFile(merged, {a, b}));
    QStringList started;
    ScopedShellOpenHandler opener([&](const QString& file, const QString& parameters) {
        started << file + "|" + parameters;
        return true;
    });

    LayoutChoiceList l;
    RaporSecForm form(l, ReportsFolder());
    // The picker returns a, a file that does not exist, and the merged layout. The expected list
    // has b after the merged entry although b was not picked. The missing file costs one message.
    form.askForFiles = [&](QWidget*, const QString& start) {
        EXPECT_EQ(start, ReportsFolder());
        return QStringList{a, ReportsFolder() + "YOK.rap", merged};
    };
    form.findChild<QPushButton*>("EkleBtn")->click();
    EXPECT_EQ(l.items, QStringList({a, merged, b}));
    EXPECT_EQ(dialogs.texts().size(), 1);

    auto* items = form.findChild<QListWidget*>("RaporListesi");
    // Row 2 is b. It becomes the default, Edit starts the designer with its quoted path, and New
    // starts it with no parameters.
    items->setCurrentRow(2);
    form.findChild<QPushButton*>("VarsayilanYapBtn")->click();
    EXPECT_EQ(form.findChild<QLineEdit*>("VarsayilanRapor")->text(), b);
    form.findChild<QPushButton*>("DuzenleBtn")->click();
    form.findChild<QPushButton*>("YeniRaporBtn")->click();
    const QString designer = ProgramFolder() + "Design_tervona";
    EXPECT_EQ(started, QStringList({designer + "|\"" + b + "\"", designer + "|"}));

    dialogs.clear();
    // Row 1 is the merged layout; editing it tells the user the file names of the layouts it was
    // built from.
    items->setCurrentRow(1);
    form.findChild<QPushButton*>("DuzenleBtn")->click();
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Bu rapor dosyası diğer rapor dosyalarının birleşmesinden oluşmuştur.\r\n"
                           "Bu raporu düzenlemek için aşağıdaki rapor dosyalarını seçip düzenlemeniz gerekmektedir."
                           "\r\n\r\nA.rap\r\nB RAPOR.rap"}));

    // Delete removes the current row, the merged entry, and Print makes row 0 the chosen layout.
    form.findChild<QPushButton*>("SilBtn")->click();
    EXPECT_EQ(l.items, QStringList({a, b}));
    items->setCurrentRow(0);
    form.findChild<QPushButton*>("YazdirBtn")->click();
    EXPECT_EQ(form.chosen(), a);
}

TEST_F(LayoutChoiceTest, TheDesignerIsLookedForInTheProgramFolderThenBesideTheProgram)
{
    // The program folder wins when the designer is there. Otherwise the folder passed in is tried.
    // When the designer is found in neither, or no folder is passed, the program-folder path is
    // returned anyway.
    TempProgramFolder programs;
    const QString inProgramFolder = ProgramFolder() + "Design_tervona";
    const QString beside = programs.path() + "/Design_tervona";
    EXPECT_EQ(LayoutDesignerProgram(programs.path()), inProgramFolder) << "found nowhere";
    writeBytes(beside, "x");
    EXPECT_EQ(LayoutDesignerProgram(programs.path()), beside);
    EXPECT_EQ(LayoutDesignerProgram(QString()), inProgramFolder);
    writeBytes(inProgramFolder, "x");
    EXPECT_EQ(LayoutDesignerProgram(programs.path()), inProgramFolder);
}

TEST_F(LayoutChoiceTest, TheDesignerIsStartedWithTheProgramFolderInItsEnvironment)
{
    // During the start the variable must hold the native program folder, and afterwards this
    // earlier value must be back.
    qputenv("TERVONA_PROGRAM_DIR", "/baska/klasor");
    QByteArray given;
    {
        ScopedShellOpenHandler opener([&](const QString&, const QString&) {
            given = qgetenv("TERVONA_PROGRAM_DIR");
            return true;
        });
        EXPECT_TRUE(StartLayoutDesigner(ReportsFolder() + "Üye Listesi.rap"));
    }
    EXPECT_EQ(QString::fromLocal8Bit(given), QDir::toNativeSeparators(ProgramFolder()));
    EXPECT_EQ(qgetenv("TERVONA_PROGRAM_DIR"), QByteArray("/baska/klasor"));
    qunsetenv("TERVONA_PROGRAM_DIR");
}

} // namespace
