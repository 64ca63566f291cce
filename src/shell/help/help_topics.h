#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

// Where the guide (the folder Yardim of HTML pages that comes with the
// programs) tells about a window: its page, and the place on that page,
// which carries the window's program name as its id.
struct HelpTopic {
    QString page;    // "uye-karti.html"
    QString anchor;  // "K_UyeF"; empty for the top of the page
};

inline constexpr char kHelpFolderName[] = "Yardim";
inline constexpr char kHelpIndexPage[] = "index.html";
// The installation notes (code page 1254, CR LF) beside the guide: the
// login's "?" shows them, and a start on an unusable Firebird client opens
// them.
inline constexpr char kInstallationNotesFile[] = "KURULUM.TXT";

// The topic of a window by its program name (objectName); a window the
// guide does not know gets its first page.
HelpTopic HelpTopicOf(const QString& windowName);
bool HasHelpTopic(const QString& windowName);
// Every window the guide has a place for.
QStringList HelpTopicWindows();

// The guide's folder: the program folder's, else the one beside the
// programs (InstalledFolder).
QString HelpFolder();
// The page's file in the folder.
QString HelpPageFile(const HelpTopic& topic, const QString& folder);
// What the browser is given: the page's file, or its file address with
// the place when there is one ("file:///…/uye-karti.html#K_UyeF").
QString HelpAddress(const HelpTopic& topic, const QString& folder);

} // namespace tervona
