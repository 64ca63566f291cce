#pragma once

#include <QIcon>
#include <QString>

namespace tervona {

// The icon of a program file as the desktop shows it: the icon of the
// desktop entry that starts that program, from the icon theme or its own
// file. Empty when the file is missing or no entry names it.
QIcon ProgramFileIcon(const QString& programFile);

// The icon of a built-in tool by the image index its entry keeps (15, 16,
// 17), from the icon theme; none when the theme lacks it.
QIcon BuiltInToolIcon(int imageIndex);

} // namespace tervona
