// Shows the settings windows on a sample database, for looking at them:
//   settings_preview [program [page] | network]
// Run it through tests/support/fbtest-launch.sh with the embedded-engine
// folder the test fixture prepared.
#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "shell/settings/settings_module.h"
#include "uicore/form_registry.h"
#include "shell/settings/connection_settings_form.h"
#include "shell/settings/program_settings_form.h"
#include "shell/settings/settings_windows.h"
#include "uicore/widget_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace tervona;
using namespace tervona::settings;

// Picks a window by the first argument. "network" shows the connection settings form with only
// Ayar.Ini written. Anything else, "program" by default, creates both databases, fills the AYAR
// row with a sample union and shows the program settings form on the page given by the second
// argument.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    setApplicationTitle(QStringLiteral("Kavrelon Tervona"));
    WidgetDialogs dialogs;
    setUserDialogs(&dialogs);
    const QStringList args = application.arguments();
    const QString which = args.value(1, QStringLiteral("program"));

    // The temporary folder is removed when main returns, so the program folder and its databases
    // last only as long as the preview.
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    // The sample connection and backup entries go into Ayar.Ini before either window is built. If
    // the file cannot be opened, the preview goes on without it.
    QFile ini(IniFolder() + QStringLiteral("Ayar.Ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Ayar]\r\nServerClient=0\r\nServerAdi=sunucu\r\nDBYolu=/srv/tervona/Data\r\n"
                  "IletisimPrt=TCP/IP\r\nOTOYEDEK=1\r\nYEDEKDIZIN=/home/yedek/TERVONA5\r\nYEDEKTURU=1\r\n");
    ini.close();

    // The network window returns here, before any database is created or connected.
    if (which == QLatin1String("network")) {
        ConnectionSettingsForm form;
        OpenFormScope open(form.objectName());
        form.show();
        return application.exec();
    }

    CreateMainDatabase(DataFolder() + QStringLiteral("TERVONA.FDB"), QStringLiteral("x"));
    CreateDocumentsDatabase(DataFolder() + QStringLiteral("DOSYA.FDB"), QStringLiteral("x"));
    D_Dosya dosya;
    D_Genel genel(dosya);
    // Connect, open AYAR, Varsayilan and then the SettingsModule follow the order the
    // SettingsDatabase fixture uses.
    genel.Connect(ConnectMode::Server, QString(), QStringLiteral("x"));
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    SettingsModule settings(genel);
    // One edit and one post wrap the loop, so all eight sample fields are saved together.
    genel.Ayar_Ds.edit();
    const std::pair<const char*, const char*> sample[] = {
        {"SENDIKAADI", "TÜM YEREL YÖNETİM ÇALIŞANLARI SENDİKASI"}, {"SENDIKAHIZMETKOLU", "12"},
        {"SENDIKADOSYANO", "4471"}, {"EMAIL", "bilgi@ornek-sendika.org.tr"}, {"WEB", "www.ornek-sendika.org.tr"},
        {"TEL", "0312 555 44 33"}, {"FAX", "0312 555 44 34"},
        {"ADRES1", "Meşrutiyet Cad. Güzeltepe Sok. No:18\r\nÇankaya / ANKARA"},
    };
    for (const auto& [field, value] : sample)
        genel.Ayar_Ds.setValue(QLatin1String(field), QString::fromUtf8(value));
    genel.Ayar_Ds.post();
    genel.NewKodu(1284, QStringLiteral("UYENO_GEN"));
    genel.NewKodu(311, QStringLiteral("MRZKARARNO_GEN"));

    ProgramSettingsForm form(settings);
    OpenFormScope open(form.objectName());
    form.show();
    // A missing or non-numeric second argument turns into page 0 through toInt.
    form.selectPage(args.value(2, QStringLiteral("0")).toInt());
    const int result = application.exec();
    // Disconnects only after the event loop ends, while genel is still alive.
    genel.Disconnect();
    return result;
}
