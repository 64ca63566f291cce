#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace tervona {

// The main menu's image list, drawn by the program itself so that it looks
// the same on every desktop: a coloured tile with a sign for each entry.
// Indexes are those of menu_images.h.
const QList<QIcon>& MenuImageList();
QIcon MenuIcon(int imageIndex);  // an empty icon for -1 or an unknown index

// The navigation tree's node picture, which changes when selected.
QIcon TreeNodeIcon();

// The program's own icon.
QIcon ProgramIcon();

// The decorative pictures of the title strip, left and right.
QPixmap TitleStripPicture(int which, int height);
// The same, drawn once and kept as a file in `folder` (the workstation's
// cache of drawn pictures): later starts read it back instead of drawing
// the letter and the antialiased stripes again.
QPixmap KeptTitleStripPicture(int which, int height, const QString& folder);

} // namespace tervona
