#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tervona {

// Layouts and windows name Windows fonts ("Arial", "Times New Roman",
// "Courier New", "MS Sans Serif", "Tahoma" ...). A workstation without
// them draws each with a font of the same character widths, so that text
// takes the same room on paper as where the layout was drawn: a wider
// font would run into the next column or be cut.
struct FontStandIn {
    QString family;        // as a layout names it
    QStringList standIns;  // in order of preference
};

const std::vector<FontStandIn>& WindowsFontStandIns();

// Where the Windows-compatible fonts of the Wine package lie; of these the
// programs take "Tahoma", which no other package draws to its widths.
inline constexpr char kWineFontsFolder[] = "/usr/share/wine/fonts";

// Puts the stand-ins in place for this process, whatever the desktop's
// font aliases say; a family that is itself installed still draws as
// itself. Needs the application object; running it again changes nothing.
void UseWindowsFontStandIns(const QString& wineFontsFolder = QLatin1String(kWineFontsFolder));

} // namespace tervona
