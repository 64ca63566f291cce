#pragma once

#include <QIcon>
#include <QList>

class QWidget;

namespace tervona {

// Dresses a window of the program before it is shown: it takes the main
// window's caption; a picture named "ImageBASLIK1" or "ImageBASLIK2" takes
// the main window's title picture of that name; a picture named "ImageTOP"
// takes the program icon (imageIndex -1) or the icon at imageIndex of
// imageList, or of the main menu's image list when none is given.
// Pictures are QLabel widgets found by object name.
void FormAyar(const QWidget* mainWindow, QWidget* form, const QList<QIcon>* imageList = nullptr, int imageIndex = -1);

// Size of the picture put into "ImageTOP".
inline constexpr int kFormTopIconSize = 32;

} // namespace tervona
