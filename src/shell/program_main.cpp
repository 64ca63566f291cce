// The main program from start to end.
//
//   1. the database client library must be one the program works with;
//   2. one instance at a time;
//   3. the application and its title;
//   4. the splash (not with "-sp");
//   5. the data modules, then the main window;
//   6. the message loop, where the main window's first activation logs in;
//   7. the end: the message loop ends when the main window closes, by the
//      user, by the program after an error, or on a termination signal.
#include "shell/program_main.h"

#include "common/folders.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "data/client_check.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "shell/help/help_key.h"
#include "shell/help/help_topics.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/program_texts.h"
#include "shell/mainwindow/program_wiring.h"
#include "shell/mainwindow/single_instance.h"
#include "shell/mainwindow/splash_form.h"
#include "shell/mainwindow/start_arguments.h"
#include "shell/program_ending.h"
#include "shell/termination_signals.h"
#include "shell/tervona_application.h"
#include "startup/ending_signals.h"
#include "startup/font_stand_ins.h"
#include "startup/runtime_folder.h"
#include "uicore/widget_dialogs.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tervona {

namespace {

bool clientLibraryUsable()
{
    const ClientCheckResult check = CheckClientVersion(LoadedClientVersion());
    if (check.passes)
        return true;
    userDialogs().information(QStringLiteral("Bilgi"), check.message);
    // The installation notes say which Firebird the program needs; they may
    // be missing, which is no error of its own.
    ShellOpen(InstalledFile(QLatin1String(kInstallationNotesFile)));
    return false;
}

} // namespace

int RunTervona(int& argc, char** argv, const std::function<void()>& beforeEventLoop)
{
    SettleRuntimeFolder();
    TervonaApplication application(argc, argv);
    UseWindowsFontStandIns();
    TerminationSignals terminationSignals;
    terminationSignals.onSignal = [](int) { QCoreApplication::quit(); };
    // Qt's own dialogs and buttons (file, colour, font choosers) speak Turkish.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);
    const StartArguments arguments = ParseStartArguments(application.arguments().mid(1));
    if (!arguments.programFolder.isEmpty())
        setProgramFolder(QDir(arguments.programFolder).absolutePath());
    WidgetDialogs dialogs;
    setUserDialogs(&dialogs);
    // F1 in any window opens the guide at that window.
    HelpKey helpKey;
    application.installEventFilter(&helpKey);

    if (!clientLibraryUsable())
        return 0;
    SingleInstanceGuard instance;
    if (!instance.acquire()) {
        InfoBox(kSecondInstanceMessage);
        return 0;
    }

    application.setApplicationName(kProgramName);
    application.setWindowIcon(ProgramIcon());
    setApplicationTitle(ApplicationTitleText());

    auto splash = std::make_unique<SplashForm>();
    if (!arguments.noSplash())
        splash->show();
    // Drawn now, unless showing it has drawn it already.
    if (!splash->painted())
        splash->repaint();
    application.processEvents();

    // D_Genel disconnects the documents database too when it goes, so the
    // documents module is made first and outlives it; making it has no
    // effect of its own.
    D_Dosya dosya;
    D_Genel genel(dosya);
    application.processEvents();
    MainWindow window(genel, arguments);
    application.processEvents();

    ProgramWiring wiring(application, window, genel, instance);
    // The program ends with its main window, however it closes. A window
    // can still come up after it, when the error that closed the program
    // arose while that window was being opened: quitting ends every loop
    // running now, and a loop started later returns at once.
    // What the wiring does as the window closes (the notes save their
    // windows) comes first.
    window.onClosing = [wired = window.onClosing] {
        if (wired)
            wired();
        QCoreApplication::quit();
    };
    // A desktop logout, "systemctl stop" or Ctrl+C ends the program as
    // "Kapat" does, without its question, in whatever window it is.
    terminationSignals.onSignal = [&window, &genel](int signal) {
        EndWithoutQuestion(genel, [&window] { window.closeByProgram(); }, SignalName(signal));
        QCoreApplication::quit();
    };
    splash.reset();
    window.showMaximized();
    if (beforeEventLoop)
        beforeEventLoop();
    return application.exec();
}

} // namespace tervona
