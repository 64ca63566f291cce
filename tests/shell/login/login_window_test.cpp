// The login window, driven on the off-screen platform.
#include "login_fixtures.h"
#include "typing.h"

#include "common/cp1254.h"
#include "uicore/form_registry.h"
#include "shell/login/login_dialog.h"
#include "shell/login/login_help_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tervona;
using namespace tervona::test;

namespace {

// Each test starts from the server-mode program of ServerModeProgram with the login dialog shown
// and active. The dialog's hooks are replaced by recorders kept in the fields below, so a test can
// read what the dialog asked of the main window.
class LoginWindow : public ServerModeProgram {
protected:
    void SetUp() override
    {
        ServerModeProgram::SetUp();
        hooks.setMenuItemVisible = [this](const QString& item, bool visible) { menu.append({item, visible}); };
        hooks.showSession = [this](const SessionDisplay& d) { sessionLabel = d.sessionLabel; };
        hooks.afterLogin = [this] { ++afterLogin; };
        hooks.closeMainWindow = [this] { ++mainWindowClosed; };
        // Stands in for the connection settings window. It remembers the widget it was opened
        // over, and when networkSwitchesToClient is set it saves the workstation settings back
        // with serverMode false, as if the user had switched to client there.
        hooks.openNetworkSettings = [this](QWidget* login) {
            networkOpenedOver = login;
            if (networkSwitchesToClient) {
                WorkstationSettings s = LoadWorkstationSettings();
                s.serverMode = false;
                SaveWorkstationSettings(s);
            }
        };
        form = std::make_unique<LoginDialog>(genel, hooks);
        form->show();
        // The keyboard tests need an active window; the ASSERT ends the test here if the window
        // never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base TearDown, while the session objects it was built
        // on still exist.
        form.reset();
        ServerModeProgram::TearDown();
    }

    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Held for each test's life under the same form name that the error context set up in main
    // passes to isFormOpen.
    OpenFormScope open{QStringLiteral("K_PasswordF")};
    std::unique_ptr<LoginDialog> form;
    QList<QPair<QString, bool>> menu;
    QString sessionLabel;
    int afterLogin = 0;
    int mainWindowClosed = 0;
    QWidget* networkOpenedOver = nullptr;
    bool networkSwitchesToClient = false;
};

TEST_F(LoginWindow, BoxesTakeOnlyWhatTheLoginAccepts)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kullanıcı giriş"));
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("SifremiHatirla"))->isVisible());

    // Traced: "ali-ş 1_ğ" becomes "ALIS1_G". Letters are uppercased, ş and ğ become S and G, the
    // hyphen and the space are dropped, and the underscore is kept.
    typeInto(form->EditUser, QStringLiteral("ali-ş 1_ğ"));
    EXPECT_EQ(form->EditUser->text(), QStringLiteral("ALIS1_G"));
    // In this case the capital A, ç, ? and the space are dropped, leaving "b1xz".
    typeInto(form->EditPass, QStringLiteral("Ab1ç?x z"));
    EXPECT_EQ(form->EditPass->text(), QStringLiteral("b1xz"));
    EXPECT_EQ(form->EditPass->echoMode(), QLineEdit::Password);

    // Pasted text passes the same filter.
    form->EditUser->clear();
    // Pasting "veli.öz" drops the dot and turns ö into O. Typing 21 letters below stops at 16.
    QApplication::clipboard()->setText(QStringLiteral("veli.öz"));
    form->EditUser->paste();
    EXPECT_EQ(form->EditUser->text(), QStringLiteral("VELIOZ"));

    typeInto(form->EditUser, QStringLiteral("abcdefghijklmnopqrstu"));
    EXPECT_EQ(form->EditUser->text().size(), 16);
}

// Enter moves from the name to the password, and there logs in.
TEST_F(LoginWindow, EnterLogsInAndTheMainWindowIsTold)
{
    form->EditUser->setFocus();
    typeInto(form->EditUser, QStringLiteral("ali"));
    QTest::keyClick(form->EditUser, Qt::Key_Return);
    EXPECT_TRUE(form->EditPass->hasFocus());
    typeInto(form->EditPass, kAdminPassword);
    QTest::keyClick(form->EditPass, Qt::Key_Return);

    // The Enter in the password box is the login itself. The dialog is accepted and hidden, the
    // session is labelled for server mode, and each of the seven menu items is made visible.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(genel.isConnected());
    EXPECT_EQ(sessionLabel, QStringLiteral("Server - Yetkili"));
    EXPECT_EQ(menu.size(), 7);
    for (const auto& [item, visible] : menu)
        EXPECT_TRUE(visible) << item.toStdString();
    EXPECT_EQ(afterLogin, 1);
    EXPECT_EQ(mainWindowClosed, 0);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// A refused login is explained and the window stays; it cannot be closed
// but through "Vazgeç".
TEST_F(LoginWindow, StaysOpenUntilLoginOrVazgec)
{
    form->EditPass->setText(QStringLiteral("yanlis"));
    // A wrong password gives one message, and the window stays with no afterLogin call. Neither
    // close() nor Escape hides it.
    click("TamamBtn");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(afterLogin, 0);

    form->close();
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());

    // Connected by hand here, so the test can see that Vazgeç disconnects both databases and asks
    // the main window once to close.
    genel.Connect(ConnectMode::Server, QString(), kAdminPassword);
    click("VazgecBtn");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(genel.isConnected());
    EXPECT_FALSE(dosya.Dosya_DB.isConnected());
    EXPECT_EQ(mainWindowClosed, 1);
}

// After the connection settings, a workstation in server mode starts the
// name over; one that became a client keeps it.
TEST_F(LoginWindow, NetworkButtonOpensTheConnectionSettings)
{
    // The name is set again on each pass, so the server pass, which clears it, does not decide the
    // client pass.
    for (bool toClient : {false, true}) {
        SCOPED_TRACE(toClient ? "client" : "server");
        networkSwitchesToClient = toClient;
        form->EditUser->setText(QStringLiteral("ALI"));
        click("NetworkBtn");
        EXPECT_EQ(networkOpenedOver, form.get());
        EXPECT_EQ(form->EditUser->text(), toClient ? QStringLiteral("ALI") : QString());
    }
    EXPECT_EQ(button("NetworkBtn")->toolTip(), QStringLiteral("Network Ayarları"));
}

TEST(InstallationHelp, ShowsKurulumTxtOfTheProgramFolderElseTheOneBesideTheProgram)
{
    TempProgramFolder folder;
    // The temporary program folder has no notes, so helpText falls back to KURULUM.TXT beside the
    // test executable, read in code page 1254.
    setProgramFolder(folder.path());
    // A system-wide installation: the user's program folder has no notes,
    // the programs have theirs beside them (as the build has).
    QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/KURULUM.TXT"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
    const QString shippedText = fromCp1254(shipped.readAll());
    EXPECT_FALSE(shippedText.isEmpty());
    EXPECT_EQ(LoginHelpDialog::helpText(), shippedText);

    // Named in any letter case, in the code page of the program.
    const QString text = QStringLiteral("Kurulum adımları:\r\nŞifre ve ağ ayarları");
    // A mixed-case name written in code page 1254. helpText now takes this file over the shipped
    // one and decodes it to the same text, including the CR LF.
    QFile file(folder.filePath(QStringLiteral("Kurulum.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(toCp1254(text));
    file.close();
    EXPECT_EQ(LoginHelpDialog::helpText(), text);

    LoginHelpDialog help;
    EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("Baslik"))->text(),
              QStringLiteral("Kavrelon Tervona Kurulum Yardımı"));
    // Clears the program folder so later tests do not look in the temporary one.
    setProgramFolder({});
}

} // namespace
