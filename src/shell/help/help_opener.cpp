/*
 * Opens a guide topic. openTopic resolves the topic to its file in the help folder. When that file
 * exists, the page address, with its anchor, goes to the shell; otherwise OpenDocument handles the
 * missing program file.
 */
#include "shell/help/help_opener.h"

#include "common/shell_open.h"
#include "shell/help/help_topics.h"

#include <QFileInfo>

namespace tervona {

namespace {

bool openTopic(const HelpTopic& topic)
{
    const QString folder = HelpFolder();
    const QString file = HelpPageFile(topic, folder);
    if (!QFileInfo(file).isFile())
        return OpenDocument(DocumentKind::ProgramFile, file);
    return ShellOpenOrTell(HelpAddress(topic, folder));
}

} // namespace

bool OpenHelpIndex()
{
    return openTopic({QLatin1String(kHelpIndexPage), {}});
}

bool OpenHelpForWindow(const QString& windowName)
{
    return openTopic(HelpTopicOf(windowName));
}

} // namespace tervona
