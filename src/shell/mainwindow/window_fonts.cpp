/*
 * Builds a font from the application's own, with the first wanted family that is installed, then
 * the given pixel size and weight.
 */
#include "shell/mainwindow/window_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>

namespace tervona {

QFont WindowFont(std::initializer_list<const char*> families, int pixelSize, bool bold)
{
    // Listed once, on the first call, and kept for the rest of the process; family names must
    // match exactly.
    static const QSet<QString> installed = [] {
        const QStringList all = QFontDatabase::families();
        return QSet<QString>(all.begin(), all.end());
    }();
    QFont font = QApplication::font();
    for (const char* family : families) {
        const QString name = QString::fromLatin1(family);
        if (installed.contains(name)) {
            font.setFamily(name);
            break;
        }
    }
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace tervona
