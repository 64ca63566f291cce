#pragma once

#include <QString>

namespace tervona {

// Opens the guide in the desktop's browser: its first page ("Yardım" →
// "Tervona Yardım"), or the place of a window (F1). A guide that is not
// there is said so, as for any file that comes with the program. True when
// the browser was asked to open it.
bool OpenHelpIndex();
bool OpenHelpForWindow(const QString& windowName);

} // namespace tervona
