#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace tervona {

// A picture the program draws the same way at every start, kept once drawn
// as a file in `folder` under a name made from `key`: later starts read it
// instead of drawing it again. A missing, unreadable or damaged file, or one
// of another size, is drawn and written anew; a folder that cannot be
// written only costs the drawing.
QImage CachedDrawnPicture(const QString& folder, const QString& key, QSize size, const std::function<QImage()>& draw);

// The workstation's cache folder for such pictures.
QString DrawnPictureFolder();

} // namespace tervona
