// F1 in a window opens the guide at that window's place, through the
// desktop's opener (here a stand-in that records what it was given).
#include "guide_links.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "shell/help/help_key.h"
#include "shell/help/help_opener.h"
#include "shell/help/help_topics.h"
#include "temp_program_folder.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// Each test gets its own temporary program folder and scripted dialogs. HelpKey is installed as an
// application-wide event filter, and the shell's opener is replaced by a lambda that records each
// file it is given and reports success.
class HelpKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(program.path());
        setUserDialogs(&dialogs);
        // Filtering on qApp lets F1 pressed in any widget reach the key handler, whichever window
        // holds the focus.
        qApp->installEventFilter(&key);
    }
    void TearDown() override
    {
        // Removed before the members are destroyed, so the application does not keep an event
        // filter that no longer exists.
        qApp->removeEventFilter(&key);
        setProgramFolder({});
    }

    // Presses F1 in the widget; what the opener was given.
    QStringList pressF1(QWidget* widget)
    {
        // Cleared first so the returned list holds only what this one key press opened.
        opened.clear();
        QTest::keyClick(widget, Qt::Key_F1);
        return opened;
    }

    TempProgramFolder program;
    ScriptedDialogs dialogs;
    HelpKey key;
    QStringList opened;
    // Declared after opened, which the lambda captures through this, so the list already exists
    // when the handler is set up. The second argument is ignored.
    ScopedShellOpenHandler opener{[this](const QString& file, const QString&) {
        opened << file;
        return true;
    }};
};

TEST_F(HelpKeyTest, F1InEveryWindowTheGuideKnowsOpensItsPlace)
{
    // Each window name the guide lists gets a dialog with that object name, and F1 is pressed in a
    // child field. Exactly one address must open, with the window name as its fragment and the
    // topic's page as its file.
    for (const QString& name : HelpTopicWindows()) {
        QDialog window;
        window.setObjectName(name);
        auto* field = new QLineEdit(&window);
        const QStringList got = pressF1(field);
        ASSERT_EQ(got.size(), 1) << name.toStdString();
        const QUrl address(got[0]);
        EXPECT_EQ(address.fragment(), name);
        EXPECT_EQ(QFileInfo(address.toLocalFile()).fileName(), HelpTopicOf(name).page);
        EXPECT_EQ(WhyNotThere(got[0]), QString()) << name.toStdString();
    }
    // No dialog was shown for any of the windows, so every page was found.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(HelpKeyTest, TheWindowIsTheNearestOneTheGuideKnows)
{
    QMainWindow main;
    main.setObjectName("AnaF");
    auto* mainField = new QLineEdit(&main);
    QDialog card(&main);
    card.setObjectName("K_UyeF");
    auto* page = new QWidget(&card);
    page->setObjectName("GenelBilgiler");
    auto* field = new QLineEdit(page);
    // The message box has no object name and is parented to the card, yet it must resolve to the
    // card's name.
    QMessageBox box(&card);
    QDialog unknown(&main);
    unknown.setObjectName("AraclarDuzenleF");
    auto* unknownField = new QLineEdit(&unknown);
    QDialog loose;

    struct Case {
        const char* what;
        QWidget* widget;
        QString window;
    };
    // A named dialog the guide does not know yields an empty name rather than the main window's,
    // even though its parent is the main window.
    for (const Case& c : {Case{"a field on a page of the card", field, "K_UyeF"},
                          Case{"a message box over the card", &box, "K_UyeF"},
                          Case{"the main window", mainField, "AnaF"},
                          Case{"a window the guide does not know, over the main window", unknownField, ""},
                          Case{"a window of nobody", &loose, ""}}) {
        EXPECT_EQ(HelpWindowOf(c.widget), c.window) << c.what;
        const QStringList got = pressF1(c.widget);
        ASSERT_EQ(got.size(), 1) << c.what;
        // For an empty name, the expected address comes from the same HelpAddress and HelpTopicOf
        // that the key handler's result is compared against.
        EXPECT_EQ(got[0], HelpAddress(HelpTopicOf(c.window), HelpFolder())) << c.what;
        EXPECT_EQ(WhyNotThere(got[0]), QString()) << c.what;
    }
    // A window the guide does not know opens HelpFolder() followed by kHelpIndexPage, with no
    // fragment.
    EXPECT_EQ(pressF1(&loose), QStringList{HelpFolder() + kHelpIndexPage});
}

TEST_F(HelpKeyTest, OnlyPlainF1OpensTheGuideAndOtherKeysGoOnToTheWindow)
{
    QDialog window;
    window.setObjectName("K_UyeF");
    auto* field = new QLineEdit(&window);
    // Shift+F1 comes first, so the test shows that neither it nor the letters typed afterwards
    // open the guide. The text "ab" shows the letters still reached the field.
    QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClicks(field, "ab");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(field->text(), "ab");
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(HelpKeyTest, TheHelpItemOpensTheFirstPageAndTheGuideOfTheProgramFolderComesFirst)
{
    EXPECT_TRUE(OpenHelpIndex());
    ASSERT_EQ(opened.size(), 1);
    // With no guide in the program folder, the Yardim folder beside the executable is used,
    // written with native separators.
    EXPECT_EQ(opened[0], QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/Yardim/index.html"));
    EXPECT_EQ(WhyNotThere(opened[0]), QString());

    // A program folder with a guide of its own (a newer one put there by hand).
    QDir(program.path()).mkpath("yardim");
    // An empty file is enough here for the program folder's guide to be chosen.
    QFile own(program.filePath("yardim/index.html"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    opened.clear();
    EXPECT_TRUE(OpenHelpIndex());
    EXPECT_EQ(opened, QStringList{program.filePath("yardim/index.html")});
}

TEST_F(HelpKeyTest, AGuideWithoutTheWindowsPageSaysTheFileIsMissing)
{
    QDir(program.path()).mkpath("Yardim");
    // The Yardim folder exists but holds no uye-karti.html, the page of K_UyeF, so nothing opens.
    // A single dialog names the missing file.
    EXPECT_FALSE(OpenHelpForWindow("K_UyeF"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, program.filePath("Yardim/uye-karti.html")
                                           + " dosyası bulunamadı...\r\nYetkili satıcınızla irtibat kurunuz...");
}

} // namespace
