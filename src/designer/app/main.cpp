#include "designer_app.h"
#include "rapor_dizayn_window.h"
#include "widget_prompts.h"

#include <QApplication>

using namespace tervona::designer;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    WidgetPrompts prompts;
    DesignerApp designer(prompts, designerProgramFolder(qEnvironmentVariable("TERVONA_PROGRAM_DIR"),
                                                        QCoreApplication::applicationDirPath()));
    prompts.setOwner(designer.mainWindow());
    QObject::connect(&designer, &DesignerApp::finished, &app, &QApplication::quit);
    designer.start(layoutPathFromArguments(QApplication::arguments().mid(1)));
    return app.exec();
}
