#include "designer_app.h"
#include "designer_help_key.h"
#include "rapor_dizayn_window.h"
#include "widget_prompts.h"

#include "startup/ending_signals.h"
#include "startup/font_stand_ins.h"
#include "startup/runtime_folder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

using namespace tervona::designer;

int main(int argc, char** argv)
{
    tervona::SettleRuntimeFolder();
    QApplication app(argc, argv);
    // Items draw with fonts of the widths they print with.
    tervona::UseWindowsFontStandIns();
    QApplication::setApplicationName(kApplicationTitle);
    // Qt's own dialogs and buttons (file, colour, font choosers) speak Turkish.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    WidgetPrompts prompts;
    const DesignerStart start = parseDesignerCommandLine(
        QApplication::arguments().mid(1), qEnvironmentVariable("TERVONA_PROGRAM_DIR"), QCoreApplication::applicationDirPath());
    DesignerApp designer(prompts, start.programFolder);
    // F1: the guide's page about the designer.
    DesignerHelpKey helpKey({start.programFolder, QCoreApplication::applicationDirPath()});
    app.installEventFilter(&helpKey);
    // A desktop logout, "systemctl stop" or Ctrl+C ends the designer as its
    // closing does, without the question: the changes to the layout are
    // dropped, and the session's log (standard error) says so.
    tervona::EndingSignals ending([&designer](int signal) {
        const QString note = designer.files().droppedChangesNote(tervona::SignalName(signal));
        if (!note.isEmpty())
            std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
        tervona::EndProcessNow();
    });
    prompts.setOwner(designer.mainWindow());
    QObject::connect(&designer, &DesignerApp::finished, &app, &QApplication::quit);
    designer.start(start.layoutPath);
    return app.exec();
}
