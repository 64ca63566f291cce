// The main window driven off-screen: the tree, the menu panel, the menu's
// enabled state, the toolbar and its layout file, closing and log-off.
#include "screenshots.h"
#include "shell/mainwindow/main_window.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/text_rules.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "common/shell_open.h"
#include "shell/mainwindow/form_ayar.h"
#include "shell/mainwindow/menu_icons.h"
#include "uicore/wait_form.h"
#include "shell/mainwindow/menu_panel.h"
#include "shell/mainwindow/menu_panel_layout.h"
#include "shell/mainwindow/navigation_tree.h"
#include "shell/mainwindow/speed_bar.h"
#include "shell/mainwindow/speed_bar_customize.h"
#include "shell/mainwindow/speed_bar_file.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Drives the main window off-screen to check how the menu model becomes the navigation tree, the
// menu panel, the menu actions and the toolbar buttons. It also checks how closing, log-off and
// the help items behave. Each case builds a window through makeWindow, with the global program
// folder set to a temporary folder and the session's toolbar layout file placed inside its Ini
// folder, so layouts are written and read there. Scripted dialogs answer the questions, and the
// action handlers, the shell-open handler and the window's replaceable steps observe what happens.
// SetUp and TearDown reset the process-wide session and folder between cases.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session() = SessionState{};
        setProgramFolder(dir.path());
        // The window reads and writes its toolbar layout at this path when it is built, so the
        // path is set first; cases that need a stored layout save to it before making the window.
        session().SpeedBarFile = IniFolder() + "Speed_YETKILI.Ini";
    }
    void TearDown() override
    {
        setProgramFolder({});
        session() = SessionState{};
    }

    // Takes the menu by value, so a case can pass a menu already changed by visibility rules;
    // otherwise it uses the program's own menu.
    std::unique_ptr<MainWindow> makeWindow(MainMenu menu = BuildMainMenu())
    {
        auto w = std::make_unique<MainWindow>(genel, StartArguments{}, std::move(menu));
        return w;
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    D_Dosya dosya;
    D_Genel genel{dosya};
};

// Top-level node texts in order, used to compare the tree before and after a change.
QStringList nodeTexts(QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

} // namespace

TEST_F(MainWindowTest, EveryTreeNodeShowsItsPanelAndHeader)
{
    MainMenu menu = BuildMainMenu();
    // Both flags true make every guarded item visible; reference is a separate copy that supplies
    // the expected entries for each node.
    ApplyVisibilityRules(menu, true, true);
    const MainMenu reference = menu;
    auto w = makeWindow(menu);
    EXPECT_EQ(w->windowTitle(), "Kavrelon Tervona s5.05 (Beta-03)");
    QTreeWidget* tree = w->tree();
    // Only visible top items with a nonzero tag become nodes, which gives eight for the program's
    // menu.
    ASSERT_EQ(tree->topLevelItemCount(), 8);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)) << "the first node is selected at start";
    auto* header = w->findChild<QLabel*>("RxLabelBaslik");
    ASSERT_NE(header, nullptr);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QString text = tree->topLevelItem(i)->text(0);
        tree->setCurrentItem(tree->topLevelItem(i));
        // The header is the node text indented by five spaces.
        EXPECT_EQ(header->text(), "     " + text);
        const auto expected = MenuPanelEntries(*TopItemForNode(reference, text));
        const auto shown = w->menuPanel()->entries();
        ASSERT_EQ(shown.size(), qsizetype(expected.size())) << text.toStdString();
        // Right-column entries are placed after the widest left entry, so that width is measured
        // first from the laid-out panel.
        int widestLeft = 0;
        for (const PanelEntry& e : expected)
            if (e.column == 0)
                widestLeft = std::max(widestLeft, w->menuPanel()->findChild<MenuPanelEntry*>(e.item->name)->width());
        for (const PanelEntry& e : expected) {
            auto* entry = w->menuPanel()->findChild<MenuPanelEntry*>(e.item->name);
            ASSERT_NE(entry, nullptr) << e.item->name.toStdString();
            // Rows start at 10 and step by 33 pixels, so row 2 is at 76.
            EXPECT_EQ(entry->y(), 10 + 33 * e.row) << e.item->name.toStdString();
            EXPECT_EQ(entry->x(), e.column == 0 ? 10 : RightColumnLeft(widestLeft)) << e.item->name.toStdString();
            // Whatever the left width, the right column starts no further left than 310.
            EXPECT_GE(entry->x(), e.column == 0 ? 10 : 310);
            // Entries show the caption without its ampersand.
            EXPECT_EQ(entry->text(), StripAmpersand(e.item->caption));
        }
    }
}

TEST_F(MainWindowTest, AHiddenTopItemNeverGetsANode)
{
    MainMenu menu = BuildMainMenu();
    // The item is hidden before the window is built, so it never gets a node.
    menu.find("Notlar1")->visible = false;
    auto w = makeWindow(menu);
    const QStringList before = nodeTexts(w->tree());
    EXPECT_FALSE(before.contains("Notlar"));
    EXPECT_TRUE(before.contains("Yetkili Kişi"));
    // Making it visible later changes only its menu action; the tree is not rebuilt, even after
    // the first node is selected again.
    w->setMenuItemVisible("Notlar1", true);
    w->selectFirstTreeNode();
    EXPECT_EQ(nodeTexts(w->tree()), before) << "the tree is built once";
    EXPECT_TRUE(w->menuAction("Notlar1")->isVisible()) << "the menu bar shows it again";
}

TEST_F(MainWindowTest, PanelFollowsVisibilityAtEachSelection)
{
    auto w = makeWindow();
    QTreeWidget* tree = w->tree();
    tree->setCurrentItem(tree->findItems("Yetkili Kişi", Qt::MatchExactly).first());
    // The panel is built from current visibility when a node is selected, so before login
    // PersonelKayt1 is absent.
    EXPECT_EQ(w->menuPanel()->findChild<MenuPanelEntry*>("PersonelKayt1"), nullptr) << "hidden before the login";
    for (const char* name : {"PersonelKayt1", "GenelAyarlar1", "ifreAyarlar2", "Yedek2", "ubeKayt1"})
        w->setMenuItemVisible(name, true);
    // Moving away and back rebuilds the panel with the items made visible above.
    w->selectFirstTreeNode();
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    tree->setCurrentItem(tree->findItems("Yetkili Kişi", Qt::MatchExactly).first());
    EXPECT_NE(w->menuPanel()->findChild<MenuPanelEntry*>("PersonelKayt1"), nullptr);
    EXPECT_NE(w->menuPanel()->findChild<MenuPanelEntry*>("GeriYukle"), nullptr);
    // OturumuKapat has tag -1, so it never becomes a panel entry even though its action exists.
    EXPECT_EQ(w->menuPanel()->findChild<MenuPanelEntry*>("OturumuKapat"), nullptr);
}

TEST_F(MainWindowTest, ItemsWithoutAWindowAreDisabledEverywhere)
{
    auto w = makeWindow();
    // Each row gives an item and whether its action starts enabled; the disabled ones stay so
    // until a handler is set for their action.
    struct Case {
        const char* item;
        bool enabled;
    } cases[] = {
        {"OturumuKapat", true}, {"AraubuunuDzenle1", true}, {"AraubuunuSfrla1", true}, {"Yardim1", true},
        {"rtibat1", true},      {"Hakkinda1", true},        {"WebSitesi1", true},      {"Kapat1", true},
        {"UyeKayit1", false},   {"UyeArama1", false},       {"KurumKaytlar1", false},  {"TekSmsGonder1", false},
        {"YeniNotEkle1", false}, {"Yedekleme1", false},     {"Haberler1", false},      {"ProgramSrmnKontrolEt1", false},
        {"KurumlaraGoreMeslek1", false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(w->menuAction(c.item), nullptr) << c.item;
        EXPECT_EQ(w->menuAction(c.item)->isEnabled(), c.enabled) << c.item;
    }
    EXPECT_EQ(w->menuAction("Kapat1")->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(w->menuAction("UyeKayit1")->iconText(), "Üye Kayıt");
    EXPECT_EQ(w->menuAction("YetkiliKisi1")->text(), "Yetkili K&işi");
    for (const char* separator : {"N3", "N5"}) {
        ASSERT_NE(w->menuAction(separator), nullptr) << separator;
        EXPECT_TRUE(w->menuAction(separator)->isSeparator());
        EXPECT_EQ(w->menuAction(separator)->text(), "") << "a separator with a text is drawn as a section showing it";
    }
    // Checks every separator in every menu, not only the two named ones.
    for (QMenu* menu : w->menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->isSeparator())
                EXPECT_EQ(a->text(), "") << menu->objectName().toStdString();

    auto* entry = w->menuPanel()->findChild<MenuPanelEntry*>("UyeKayit1");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isEnabled());
    int opened = 0;
    // Setting the MemberCard handler enables both the menu action and its panel entry; the panel
    // click and the menu trigger each reach it, hence two calls.
    w->setActionHandler(MenuAction::MemberCard, [&](const MenuItem& item) {
        EXPECT_EQ(item.name, "UyeKayit1");
        ++opened;
    });
    EXPECT_TRUE(w->menuAction("UyeKayit1")->isEnabled());
    EXPECT_TRUE(entry->isEnabled());
    entry->click();
    w->menuAction("UyeKayit1")->trigger();
    EXPECT_EQ(opened, 2);

    int statistics = -1;
    // runMenuItem passes the item to its handler; SubelereGoreIstifa1 carries 14 as its action
    // argument.
    w->setActionHandler(MenuAction::Statistics, [&](const MenuItem& item) { statistics = item.actionArgument; });
    w->runMenuItem("SubelereGoreIstifa1");
    EXPECT_EQ(statistics, 14);
}

TEST_F(MainWindowTest, ToolbarStartsWithTheFourHelpButtonsAndSavesThem)
{
    auto w = makeWindow();
    SpeedBar* bar = w->speedBar();
    // With no stored layout, the toolbar shows the four help buttons and hides the others.
    EXPECT_EQ(bar->shownButtons(), QStringList({"Yardim1_SP", "Hakkinda1_SP", "WebSitesi1_SP", "Kapat1_SP"}));
    for (const char* name : {"Yardim1_SP", "Hakkinda1_SP", "WebSitesi1_SP", "Kapat1_SP"})
        EXPECT_FALSE(bar->button(name)->isHidden()) << name;
    EXPECT_TRUE(bar->button("UyeKayit1_SP")->isHidden());
    // The buttons stack downward 65 pixels apart: 4, 69, 134 and 199.
    EXPECT_EQ(bar->button("Yardim1_SP")->pos(), QPoint(2, 4));
    EXPECT_EQ(bar->button("Kapat1_SP")->pos(), QPoint(2, 199));
    EXPECT_EQ(bar->button("Kapat1_SP")->toolTip(), "Kapat");
    EXPECT_EQ(bar->button("UyeKayit1_SP")->text(), "Üye Kayıt");
    // The default place is the right dock.
    EXPECT_EQ(w->dockWidgetArea(bar), Qt::RightDockWidgetArea);
    const auto saved = LoadSpeedBarFile(session().SpeedBarFile);
    ASSERT_TRUE(saved.has_value()) << "the default layout is written although the first activation is running";
    EXPECT_EQ(saved->shownButtons(), bar->shownButtons());
    EXPECT_FALSE(bar->button("UyeKayit1_SP")->isEnabled()) << "a button follows its menu item";
}

TEST_F(MainWindowTest, ToolbarComesBackFromTheUsersFileAndResetsToTheDefault)
{
    SpeedBarArrangement mine;
    mine.dock = SpeedBarArrangement::Dock::Left;
    // A user layout with two buttons, docked left, is saved before the window reads it.
    mine.shown = PlaceButtons({"nvanlar1_SP", "Kapat1_SP"}, 1);
    ASSERT_TRUE(SaveSpeedBarFile(session().SpeedBarFile, mine));
    auto w = makeWindow();
    SpeedBar* bar = w->speedBar();
    EXPECT_EQ(bar->shownButtons(), QStringList({"nvanlar1_SP", "Kapat1_SP"}));
    EXPECT_EQ(w->dockWidgetArea(bar), Qt::LeftDockWidgetArea);

    // No, which is also the preselected answer, leaves the user's layout as it is.
    dialogs.answer(DialogAnswer::No);
    w->runMenuItem("AraubuunuSfrla1");
    EXPECT_EQ(bar->shownButtons(), QStringList({"nvanlar1_SP", "Kapat1_SP"})) << "No keeps the layout";
    EXPECT_EQ(dialogs.shown().last().text, "Araç çubuğu sıfırlanacak. Devam etmek istiyor musunuz");
    EXPECT_EQ(dialogs.shown().last().preselected, DialogAnswer::No);

    // Yes restores the four default buttons and the right dock, and rewrites the file.
    dialogs.answer(DialogAnswer::Yes);
    w->runMenuItem("AraubuunuSfrla1");
    EXPECT_EQ(bar->shownButtons(), QStringList({"Yardim1_SP", "Hakkinda1_SP", "WebSitesi1_SP", "Kapat1_SP"}));
    EXPECT_EQ(w->dockWidgetArea(bar), Qt::RightDockWidgetArea);
    EXPECT_EQ(LoadSpeedBarFile(session().SpeedBarFile)->shownButtons(), bar->shownButtons());
}

TEST_F(MainWindowTest, CustomisingShowsOrdersAndSavesButtons)
{
    auto w = makeWindow();
    SpeedBar* bar = w->speedBar();
    SpeedBarCustomizeDialog dialog(*bar);
    auto* sections = dialog.findChild<QListWidget*>("SectionList");
    auto* buttons = dialog.findChild<QListWidget*>("ButtonList");
    ASSERT_TRUE(sections && buttons);
    // Choosing the Sabitler section fills ButtonList with that section's six buttons.
    sections->setCurrentRow(sections->row(sections->findItems("Sabitler", Qt::MatchExactly).first()));
    ASSERT_EQ(buttons->count(), 6);
    // Checking a button shows it on the bar at once, at the end.
    buttons->item(3)->setCheckState(Qt::Checked);  // Ünvanlar
    EXPECT_EQ(bar->shownButtons().last(), "nvanlar1_SP");
    EXPECT_FALSE(bar->button("nvanlar1_SP")->isHidden());
    // A move further than the start puts the button first, at the top position.
    bar->moveButton("nvanlar1_SP", -10);
    EXPECT_EQ(bar->shownButtons().first(), "nvanlar1_SP");
    EXPECT_EQ(bar->button("nvanlar1_SP")->pos(), QPoint(2, 4));
    buttons->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(bar->shownButtons().contains("nvanlar1_SP"));
    // A newly checked button is appended last, and save(true) writes that order to the file.
    buttons->item(0)->setCheckState(Qt::Checked);
    bar->save(true);
    EXPECT_EQ(LoadSpeedBarFile(session().SpeedBarFile)->shownButtons().last(), "KurumKaytlar1_SP");
}

TEST_F(MainWindowTest, KapatAsksAndOnlyOkCloses)
{
    auto w = makeWindow();
    w->show();
    // Cancel keeps the window shown; only Ok hides it and calls onClosing.
    dialogs.answer(DialogAnswer::Cancel);
    w->runMenuItem("Kapat1");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(dialogs.shown().last().text, "Programı kapatmak istediğinizden emin misiniz?");
    EXPECT_EQ(dialogs.shown().last().kind, ScriptedDialogs::Kind::OkCancel) << "OK and Cancel, as \"Tamam\" and \"İptal\"";
    EXPECT_EQ(dialogs.shown().last().caption, "Soru");
    bool closing = false;
    w->onClosing = [&] { closing = true; };
    dialogs.answer(DialogAnswer::Ok);
    w->runMenuItem("Kapat1");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(closing);
}

TEST_F(MainWindowTest, LogOffShowsTheLoggedOffLabelsThenTheLogin)
{
    auto w = makeWindow();
    // Acts as a session after the first activation; the log-off must not set the flag again.
    session().FirstActivation = false;
    w->showSession("Server - Yetkili", "Şube : Merkez", nullptr);
    QStringList steps;
    // The login step records the labels at the moment it runs, which shows they were reset to the
    // logged-off texts before the login.
    w->steps().showLogin = [&] {
        steps << w->findChild<QLabel*>("Label1")->text() + "|" + w->findChild<QLabel*>("LabelSube")->text();
    };
    // With the main database reported connected, the changed-records notice comes after the login
    // step.
    w->steps().mainDatabaseConnected = [] { return true; };
    w->steps().changedRecordsNotice = [&] { steps << "notice"; };
    w->findChild<QToolButton*>("OturumuKapatBtn")->click();
    EXPECT_EQ(steps, QStringList({"Oturum Kapalı|...", "notice"}));
    EXPECT_FALSE(session().FirstActivation);
}

TEST_F(MainWindowTest, FormAyarDressesAWindow)
{
    auto w = makeWindow();
    QDialog form;
    auto* top = new QLabel(&form);
    top->setObjectName("ImageTOP");
    auto* strip = new QLabel(&form);
    strip->setObjectName("ImageBASLIK1");
    // FormAyar gives the form the main window's title and fills the pictures it finds by object
    // name.
    FormAyar(w.get(), &form, nullptr, 0);
    EXPECT_EQ(form.windowTitle(), w->windowTitle());
    EXPECT_FALSE(top->pixmap().isNull());
    // The form's strip picture matches the size of the main window's own strip.
    EXPECT_EQ(strip->pixmap().size(), w->findChild<QLabel*>("ImageBASLIK1")->pixmap().size());
}

// The title strip's pictures are drawn at the first start and read back at
// later ones: both starts show exactly the drawn pictures.
TEST_F(MainWindowTest, TitleStripPicturesAreKeptAsDrawn)
{
    QTemporaryDir folder;
    for (const int which : {1, 2}) {
        const QImage drawn = TitleStripPicture(which, 56).toImage();
        const QImage first = KeptTitleStripPicture(which, 56, folder.path()).toImage();
        const QImage second = KeptTitleStripPicture(which, 56, folder.path()).toImage();
        // At height 56, picture 1 is square and picture 2 is three times as wide.
        EXPECT_EQ(first.size(), QSize(which == 1 ? 56 : 168, 56)) << which;
        EXPECT_EQ(first, drawn) << "first start: drawn, picture " << which;
        EXPECT_EQ(second, drawn) << "later start: read back, picture " << which;
    }
    // The second call read its pictures back and wrote no further files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "one file for each picture";
}

TEST_F(MainWindowTest, HelpItemsOpenTheGuideAndTheContactPageInTheBrowser)
{
    auto w = makeWindow();
    QStringList opened;
    ScopedShellOpenHandler handler([&](const QString& file, const QString&) {
        opened << file;
        return true;
    });
    // The program folder has no guide of its own: the one beside the programs.
    w->runMenuItem("Yardim1");
    // The guide is opened as a native path under the application directory.
    EXPECT_EQ(opened, QStringList({QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/Yardim/index.html")}));
    EXPECT_TRUE(QFileInfo(opened.last()).isFile());

    w->runMenuItem("rtibat1");
    ASSERT_EQ(opened.size(), 2);
    // The contact page is written into the program's TEMP folder, and Irtibat.Ini into the Ini
    // folder.
    EXPECT_EQ(opened.last(), ProgramFolder() + "TEMP/irtibat.html");
    EXPECT_TRUE(QFileInfo(opened.last()).isFile());
    EXPECT_TRUE(QFileInfo(IniFolder() + "Irtibat.Ini").isFile());

    w->runMenuItem("WebSitesi1");
    EXPECT_EQ(opened.last(), "http://www.kavrelon.com.tr");
    // When the opener reports success, none of the three items shows a dialog.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MainWindowTest, NoSplashArgumentAlsoDropsThePanelPicture)
{
    EXPECT_TRUE(makeWindow()->menuPanel()->backgroundPicture());
    // -SP is parsed as the no-splash argument, which also turns off the panel's background
    // picture.
    MainWindow plain(genel, ParseStartArguments({"-SP"}));
    EXPECT_FALSE(plain.menuPanel()->backgroundPicture());
}

TEST_F(MainWindowTest, WaitFormShowsTheMainWindowsCaption)
{
    auto w = makeWindow();
    // ShowWaitForm creates the shared form reached through islemF; it stays on top and shows the
    // main window's title.
    ShowWaitForm();
    ASSERT_NE(islemF(), nullptr);
    EXPECT_TRUE(islemF()->isVisible());
    EXPECT_TRUE(islemF()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(islemF()->findChild<QLabel*>("LabelBaslik")->text(), w->windowTitle());
    EXPECT_EQ(islemF()->findChild<QLabel*>("LabelBekle")->text(), "Lütfen Bekleyiniz...");
    tervona::test::SaveScreenshot(islemF(), "islemf");
    // Hiding keeps the form, so islemF stays valid afterwards.
    HideWaitForm();
    EXPECT_FALSE(islemF()->isVisible());
}

TEST_F(MainWindowTest, ToolbarPlaceComesBackForEveryDock)
{
    struct Case {
        SpeedBarArrangement::Dock dock;
        Qt::DockWidgetArea area;
    } cases[] = {
        {SpeedBarArrangement::Dock::Top, Qt::TopDockWidgetArea},
        {SpeedBarArrangement::Dock::Bottom, Qt::BottomDockWidgetArea},
        {SpeedBarArrangement::Dock::Left, Qt::LeftDockWidgetArea},
        {SpeedBarArrangement::Dock::Floating, Qt::NoDockWidgetArea},
    };
    for (const Case& c : cases) {
        SpeedBarArrangement stored;
        stored.dock = c.dock;
        stored.shown = PlaceButtons({"Kapat1_SP"}, 1);
        // Only a floating layout stores a position and size.
        if (c.dock == SpeedBarArrangement::Dock::Floating) {
            stored.floatingLeft = 200;
            stored.floatingTop = 150;
            stored.width = 140;
            stored.height = 160;
        }
        ASSERT_TRUE(SaveSpeedBarFile(session().SpeedBarFile, stored));
        auto w = makeWindow();
        SpeedBar* bar = w->speedBar();
        EXPECT_EQ(bar->isFloating(), c.dock == SpeedBarArrangement::Dock::Floating) << int(c.dock);
        // A floating bar has no dock area, so only the docked rows compare it.
        if (!bar->isFloating())
            EXPECT_EQ(w->dockWidgetArea(bar), c.area) << int(c.dock);
        // arrangement() reads the bar's live state back, so each row checks the whole round trip.
        const SpeedBarArrangement now = bar->arrangement();
        EXPECT_EQ(now.dock, c.dock);
        EXPECT_EQ(now.shownButtons(), QStringList({"Kapat1_SP"}));
        if (c.dock == SpeedBarArrangement::Dock::Floating) {
            EXPECT_EQ(QPoint(now.floatingLeft, now.floatingTop), QPoint(200, 150));
            EXPECT_EQ(QSize(now.width, now.height), QSize(140, 160));
        }
    }
}

// When the program closes itself (the error table's answer to a lost
// connection, "Programı Kapat"), windows shown over the main window go with
// it: no modal loop is left running without a main window.
TEST_F(MainWindowTest, ClosingByTheProgramEndsTheWindowsShownOverIt)
{
    auto w = makeWindow();
    w->show();
    QDialog card(w.get());
    QDialog search(&card);
    bool searchEnded = false;
    // The nested single-shot timers open the search dialog inside the card's modal loop, then
    // close the program from inside the search loop; both exec calls must return before the
    // assertions can run.
    QTimer::singleShot(0, &card, [&] {
        QTimer::singleShot(0, &search, [&] { w->closeByProgram(); });
        search.exec();
        searchEnded = true;
    });
    card.exec();
    EXPECT_TRUE(searchEnded);
    EXPECT_FALSE(card.isVisible());
    EXPECT_FALSE(search.isVisible());
    EXPECT_FALSE(w->isVisible());
    // No modal widget is left after the program closes itself.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
