#pragma once

// Pictures of windows for looking at them: saved as <folder>/<name>.png,
// into the folder named by TERVONA_SCREENSHOT_DIR when none is given, and
// not at all when neither names one.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tervona::test {

inline void SaveScreenshot(QWidget* widget, const QString& name, QString folder = {})
{
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TERVONA_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace tervona::test
