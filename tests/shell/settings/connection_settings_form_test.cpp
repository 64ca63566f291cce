// The connection settings window, driven off-screen.
#include "find_child.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "common/scripted_dialogs.h"
#include "click.h"
#include "shell/settings/connection_settings_form.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "shell/settings/settings_module.h"
#include "shell/settings/settings_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::settings;

namespace {

// Fixture that points the program folder at a fresh temporary folder for each test, so every read
// and write of Ayar.Ini stays inside it. Every message box goes to a scripted recorder instead of
// the screen.
class SettingsConnectionWindow : public ::testing::Test {
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override
    {
        // The program folder is reset before the members are destroyed, so no later code still
        // points at the temporary folder.
        setProgramFolder({});
    }

    // The name parameter lets a test write the settings file under a different letter case.
    void writeIni(const QByteArray& text, const QString& name = QStringLiteral("Ayar.Ini"))
    {
        QFile f(IniFolder() + name);
        // An ASSERT inside a void helper returns only from the helper. The calling test carries
        // on, but it is already marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    IniFile storedIni()
    {
        IniFile ini;
        ini.load(IniFolder() + "Ayar.Ini");
        return ini;
    }
    void showForm()
    {
        form = std::make_unique<ConnectionSettingsForm>();
        form->show();
    }
    template <typename T>
    T* child(const QString& name)
    {
        return test::FindChild<T>(form.get(), name);
    }
    void click(const QString& name) { test::ClickButton(child<QAbstractButton>(name)); }
    // Reads the Base colour from the box's palette. The tests compare it with white to tell a
    // normal box from a greyed one.
    QColor background(const QString& box) { return child<QWidget>(box)->palette().color(QPalette::Base); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    // Declared after dialogs, so it is built after the recorder it points to and destroyed before
    // it.
    ScopedUserDialogs useDialogs{dialogs};
    // Declared last, so the form is destroyed first, while its dialogs still go to the recorder.
    std::unique_ptr<ConnectionSettingsForm> form;
};

// A client-mode file that also holds USERNAME, a key the window does not show. It is used to check
// that storing keeps unrelated keys.
const QByteArray kClientIni = "[Ayar]\r\nServerClient=0\r\nServerAdi=depo\r\nDBYolu=/srv/tervona\r\n"
                              "IletisimPrt=NetBEUI\r\nUSERNAME=ayse\r\n";

} // namespace

TEST_F(SettingsConnectionWindow, ShowsTheStoredSettingsAndGreysTheBoxesInServerMode)
{
    writeIni(kClientIni);
    showForm();
    EXPECT_TRUE(child<QCheckBox>("ClientCheck")->isChecked());
    EXPECT_EQ(child<QLineEdit>("ServerAdiEdit")->text(), QStringLiteral("depo"));
    EXPECT_EQ(child<QLineEdit>("DBYoluEdit")->text(), QStringLiteral("/srv/tervona"));
    EXPECT_EQ(child<QComboBox>("IletisimPrtCombo")->currentText(), QStringLiteral("NetBEUI"));
    EXPECT_TRUE(child<QGroupBox>("BaglantiGroup")->isEnabled());
    for (const char* box : {"ServerAdiEdit", "DBYoluEdit", "IletisimPrtCombo"})
        EXPECT_EQ(background(box), QColor(Qt::white)) << box;

    // Unchecking the box switches to server mode. The connection group and its three boxes turn
    // disabled and lose their white background.
    click("ClientCheck");
    EXPECT_FALSE(child<QGroupBox>("BaglantiGroup")->isEnabled());
    for (const char* box : {"ServerAdiEdit", "DBYoluEdit", "IletisimPrtCombo"})
        EXPECT_NE(background(box), QColor(Qt::white)) << box;

    form.reset();
    // A server-mode file with no server name or protocol: the window fills both boxes with its own
    // defaults.
    writeIni("[Ayar]\r\nServerClient=1\r\n");
    showForm();
    EXPECT_FALSE(child<QCheckBox>("ClientCheck")->isChecked());
    EXPECT_FALSE(child<QGroupBox>("BaglantiGroup")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("ServerAdiEdit")->text(), QStringLiteral("192.168.0.1"));
    EXPECT_NE(background("ServerAdiEdit"), QColor(Qt::white));
    EXPECT_EQ(child<QComboBox>("IletisimPrtCombo")->currentText(), QStringLiteral("TCP/IP"));
}

TEST_F(SettingsConnectionWindow, TamamInClientModeWantsEveryBox)
{
    struct Case {
        const char* server;
        const char* folder;
        const char* protocol;  // stored; one the list does not know leaves the choice empty
        const char* message;
    } cases[] = {
        {"", "/srv/tervona", "TCP/IP", "Server ismini girmelisiniz"},
        {"   ", "", "TCP/IP", "Server ismini girmelisiniz"},
        {"depo", "", "TCP/IP", "Veritabanı yolunu girmelisiniz"},
        {"depo", "/srv/tervona", "IPX", "İletişim protokolü ismini girmelisiniz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.clear();
        // The file written for each case is compared byte for byte after the refusal. Any write,
        // even one with the same content, would therefore fail the check.
        const QByteArray ini = QByteArray("[Ayar]\r\nServerClient=0\r\nServerAdi=") + c.server + "\r\nDBYolu=" + c.folder
                               + "\r\nIletisimPrt=" + c.protocol + "\r\n";
        writeIni(ini);
        showForm();
        // Only the first missing item is reported. In the second case the server name is only
        // blanks and the folder is empty, and the message names just the server. The fourth case's
        // protocol is not in the list, so it is shown as no choice.
        click("TamamBtn");
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->stored());
        QFile f(IniFolder() + "Ayar.Ini");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), ini) << "nothing stored";
    }
}

TEST_F(SettingsConnectionWindow, TamamStoresTheBoxesAndKeepsTheOtherKeys)
{
    writeIni(kClientIni);
    showForm();
    auto* server = child<QLineEdit>("ServerAdiEdit");
    server->selectAll();
    QTest::keyClicks(server, "10.0.0.5");
    // Index 0 of the protocol list is stored as TCP/IP, as the checks below show.
    child<QComboBox>("IletisimPrtCombo")->setCurrentIndex(0);
    click("TamamBtn");
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->stored());
    IniFile ini = storedIni();
    EXPECT_EQ(ini.value("Ayar", "ServerClient"), "0");
    EXPECT_EQ(ini.value("Ayar", "ServerAdi"), "10.0.0.5");
    EXPECT_EQ(ini.value("Ayar", "DBYolu"), "/srv/tervona");
    EXPECT_EQ(ini.value("Ayar", "IletisimPrt"), "TCP/IP");
    EXPECT_EQ(ini.value("Ayar", "USERNAME"), "ayse");

    // server mode: the boxes are not checked, and stored as they are
    form.reset();
    showForm();
    click("ClientCheck");
    // An empty server name passes in server mode, because the boxes are not checked there.
    child<QLineEdit>("ServerAdiEdit")->clear();
    click("TamamBtn");
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_TRUE(form->stored());
    ini = storedIni();
    EXPECT_EQ(ini.value("Ayar", "ServerClient"), "1");
    EXPECT_EQ(ini.value("Ayar", "ServerAdi"), "");
}

TEST_F(SettingsConnectionWindow, KapatNeedsTheSettingsFileWhateverTheCaseOfItsName)
{
    showForm();
    click("KapatBtn");
    // With no settings file at all, Kapat shows a message and keeps the window open.
    EXPECT_EQ(dialogs.texts(), QStringList{"Network ayarlarını yapmalısınız..."});
    EXPECT_TRUE(form->isVisible());
    // Esc takes the same path as Kapat, so a second identical message is expected.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible()) << "Esc is Kapat";
    EXPECT_EQ(dialogs.texts().size(), 2);

    // A file named in capitals is enough for Kapat to close the window.
    writeIni("[Ayar]\r\n", "AYAR.INI");
    click("KapatBtn");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.texts().size(), 2);
}

namespace {

// Presses a button of the modal window once it is shown.
void pressWhenShown(const QString& button)
{
    // A zero-delay single shot fires only when an event loop runs. That loop is the modal window's
    // own, started by showConnectionSettings, so the click lands on that window. The ASSERT inside
    // returns only from the lambda.
    QTimer::singleShot(0, [button] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::mouseClick(modal->findChild<QAbstractButton*>(button), Qt::LeftButton);
    });
}

} // namespace

TEST_F(SettingsConnectionWindow, ClosingFromTheLoginGivesTheFocusBackAndProgramiKapatEndsTheProgram)
{
    writeIni(kClientIni);
    int focusReturned = 0;
    int programClosed = 0;
    D_Dosya dosya;
    D_Genel genel(dosya);
    SettingsModule settings(genel);
    SettingsWindows windows(settings);
    // These callbacks take the place of the real actions, so the test counts them instead of
    // moving focus or ending the process.
    windows.focusLogin = [&] { ++focusReturned; };
    windows.closeProgram = [&] { ++programClosed; };

    pressWhenShown("KapatBtn");
    // The true argument means the window was opened from the login. Closing it with Kapat returns
    // false and hands focus back once.
    EXPECT_FALSE(windows.showConnectionSettings(nullptr, true));
    EXPECT_EQ(focusReturned, 1);

    pressWhenShown("TamamBtn");
    // With false, confirming a valid file returns true and leaves the focus count at one.
    EXPECT_TRUE(windows.showConnectionSettings(nullptr, false));
    EXPECT_EQ(focusReturned, 1) << "no login open";

    pressWhenShown("ProgramiKapatBtn");
    // Closing the program from the window returns false and calls closeProgram exactly once,
    // without any message.
    EXPECT_FALSE(windows.showConnectionSettings(nullptr, true));
    EXPECT_EQ(programClosed, 1);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}
