#include "common/folders.h"
#include "common/program_version.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "common/workstation_settings.h"
#include "data/client_check.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/session_state.h"
#include "shell/login_dialog.h"
#include "shell/main_window.h"
#include "shell/tervona_application.h"
#include "shell/widget_dialogs.h"

#include <QCommandLineParser>
#include <QDir>

using namespace tervona;

namespace {

// The administrator password of databases this program creates on its
// first start; the README says how to change it.
const QString kFirstAdministratorPassword = QStringLiteral("masterkey");

void applyProgramFolderOption(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--program-folder"));
    if (at >= 0 && at + 1 < arguments.size())
        setProgramFolder(QDir(arguments.at(at + 1)).absolutePath());
}

bool clientLibraryUsable()
{
    const ClientCheckResult check = CheckClientVersion(LoadedClientVersion());
    if (check.passes)
        return true;
    userDialogs().information(QStringLiteral("Bilgi"), check.message);
    ShellOpen(ProgramFolder() + QStringLiteral("FIREBIRD2_1KURULUM.TXT"));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    TervonaApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tervona"));
    setApplicationTitle(QStringLiteral("Kavrelon Tervona"));
    applyProgramFolderOption(app.arguments());
    WidgetDialogs dialogs;
    setUserDialogs(&dialogs);

    if (!clientLibraryUsable())
        return 1;
    EnsureFolder(IniFolder());
    const WorkstationSettings settings = LoadWorkstationSettings();

    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.openFile = [](const QString& file) { ShellOpen(file); };
    bool loginOpen = false;
    app.errorContext = [&] {
        ErrorContext c;
        c.loginFormOpen = loginOpen;
        c.storedServerName = settings.serverName;
        c.userFirstName = session().UserFirstName;
        c.userLastName = session().UserLastName;
        return c;
    };

    MainWindow window(genel);
    app.performAction = [&](ErrorAction action) {
        genel.Disconnect();
        if (action == ErrorAction::ShowThenDropConnectionAndCloseMainWindow)
            window.close();
        window.showSession();
    };

    try {
        if (settings.serverMode && CreateDatabasesIfMissing(DataFolder(), kFirstAdministratorPassword))
            InfoBox(QStringLiteral("Boş veritabanları oluşturuldu:\r\n%1\r\nYetkili parolası: %2")
                        .arg(QDir::toNativeSeparators(DataFolder()), kFirstAdministratorPassword));
    } catch (...) {
        app.handleCurrentException();
        return 1;
    }

    window.showMaximized();
    for (;;) {
        LoginDialog login(settings.serverMode, settings.lastUserName, &window);
        loginOpen = true;
        if (login.exec() != QDialog::Accepted)
            return 0;
        try {
            genel.Connect(settings.serverMode ? ConnectMode::Server : ConnectMode::Client, login.userName(),
                          login.password());
            if (session().ServerMode) {
                genel.UpdateKontrol();
                genel.Ayar_Ds.open();
                genel.Varsayilan();
            } else {
                genel.RefreshSettingsQuery();
                genel.HassasiyetAyarla(false);
            }
            loginOpen = false;
            break;
        } catch (const ProgramMustEnd&) {
            return 1;
        } catch (...) {
            app.handleCurrentException();
        }
    }
    window.showSession();
    return app.exec();
}
