/*
 * Reads and writes a grid's column layout as an INI file with one section per column field name,
 * plus a grid-wide section holding the fixed column count. Saving loads the existing file and
 * rewrites only the sections of the grid's named columns. Loading first converts an older-form
 * ".ini" file through ApplyOldLayoutFile and SaveGridLayout. It then walks the INI sections in
 * file order, moving and restyling each matching column. A colour that fails to parse throws
 * DamagedColour, which ends the walk and goes to the error log.
 */
#include "output/layout_file.h"

#include "common/error_log.h"
#include "common/ini_file.h"
#include "output/colour_text.h"
#include "output/old_layout_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tervona {

namespace {

// SaveGridLayout writes this section after the column sections. On load it passes through
// ApplySection like any other section, and its FIXEDCOLS key is read only when the section is
// present.
const QString kGridSection = QStringLiteral("SELFGRID");

// Only a ".ini" suffix, in any case, marks the older form: "grid.INI" counts, "grid.ini.bak" does
// not.
bool IsOlderFormName(const QString& name)
{
    return name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
}

// A colour that is no colour ends the reading of the file there; what was
// applied before it stays.
struct DamagedColour {
    QString line;
};

// The default is the fallback's own text form, so an absent key parses back to the fallback. A
// present but unparsable value throws with its "[section] key=value" line rather than quietly
// taking the fallback.
StoredColour ColourValue(const IniFile& ini, const QString& section, const QString& key,
                         StoredColour fallback)
{
    const QString text = ini.value(section, key, ColourToText(fallback));
    StoredColour colour = fallback;
    if (!TextToColour(text, colour))
        throw DamagedColour{QStringLiteral("[%1] %2=%3").arg(section, key, text)};
    return colour;
}

// Sections that name no column of the grid are skipped. INDEX defaults to the section's order in
// the file. A negative INDEX leaves the column where it is, and one past the end is clamped to the
// last slot: with 5 columns, a column at 1 with INDEX 9 moves to 4.
void ApplySection(GridLayout& grid, const IniFile& ini, const QString& section, int sectionIndex)
{
    const int at = grid.indexOf(section);
    if (at < 0)
        return;
    const int wanted = ini.intValue(section, QStringLiteral("INDEX"), sectionIndex);
    const int last = int(grid.columns.size()) - 1;
    int position = at;
    if (wanted != at && wanted >= 0) {
        position = qMin(wanted, last);
        grid.moveColumn(at, position);
    }
    // The column is taken at the position it holds after the move, not where it was found.
    GridColumn& column = grid.columns[size_t(position)];
    // Every key falls back to a fixed default when absent, except WIDTH, which keeps the column's
    // current width.
    column.colour = ColourValue(ini, section, QStringLiteral("COLOR"), 0xFF000005);
    column.visible = ini.boolValue(section, QStringLiteral("VISIBLE"), true);
    column.width = ini.intValue(section, QStringLiteral("WIDTH"), column.width);
    column.font.name = ini.value(section, QStringLiteral("FONT_NAME"), QStringLiteral("MS Sans Serif"));
    // A missing font colour reads as the window text colour, so the cells
    // never come out in the colour of their own background.
    column.font.colour = ColourValue(ini, section, QStringLiteral("FONT_COLOR"), 0xFF000008);
    column.font.size = ini.intValue(section, QStringLiteral("FONT_SIZE"), 8);
    // A flag is set only for the exact value 1; any other number, or a missing key, clears it.
    column.font.bold = ini.intValue(section, QStringLiteral("FONT_BOLD"), 0) == 1;
    column.font.italic = ini.intValue(section, QStringLiteral("FONT_ITALIC"), 0) == 1;
    column.font.underline = ini.intValue(section, QStringLiteral("FONT_UNDERLINE"), 0) == 1;
    column.font.strikeout = ini.intValue(section, QStringLiteral("FONT_STRIKEOUT"), 0) == 1;
}

} // namespace

// Replaces the text after the last dot with "agr", or appends ".agr" when there is no suffix:
// "grid.ini" gives "grid.agr", "a.b.ini" gives "a.b.agr", and "grid" gives "grid.agr".
QString LayoutFileName(const QString& givenName)
{
    const QFileInfo info(givenName);
    if (info.suffix().isEmpty())
        return givenName + QStringLiteral(".agr");
    return givenName.left(givenName.size() - info.suffix().size()) + QStringLiteral("agr");
}

bool SaveGridLayout(const GridLayout& grid, const QString& givenName)
{
    // The older-form file is deleted before the new file is written, whether or not that write
    // later succeeds.
    if (IsOlderFormName(givenName))
        QFile::remove(givenName);
    const QString path = LayoutFileName(givenName);
    IniFile ini;
    // Loading the existing file first is what lets sections of fields this grid does not show stay
    // in the file.
    ini.load(path);
    for (size_t i = 0; i < grid.columns.size(); ++i) {
        const GridColumn& column = grid.columns[i];
        // A column with a blank field name could not be matched on load, so it is not written. The
        // INDEX stored for every other column is still its position among all columns.
        const QString section = column.fieldName.trimmed();
        if (section.isEmpty())
            continue;
        // Removing the section first drops keys that are no longer written.
        ini.removeSection(section);
        ini.setInt(section, QStringLiteral("INDEX"), int(i));
        ini.setValue(section, QStringLiteral("COLOR"), ColourToText(column.colour));
        ini.setBool(section, QStringLiteral("VISIBLE"), column.visible);
        ini.setInt(section, QStringLiteral("WIDTH"), column.width);
        ini.setValue(section, QStringLiteral("FONT_NAME"), column.font.name);
        ini.setValue(section, QStringLiteral("FONT_COLOR"), ColourToText(column.font.colour));
        ini.setInt(section, QStringLiteral("FONT_SIZE"), column.font.size);
        ini.setBool(section, QStringLiteral("FONT_BOLD"), column.font.bold);
        ini.setBool(section, QStringLiteral("FONT_ITALIC"), column.font.italic);
        ini.setBool(section, QStringLiteral("FONT_UNDERLINE"), column.font.underline);
        ini.setBool(section, QStringLiteral("FONT_STRIKEOUT"), column.font.strikeout);
    }
    ini.removeSection(kGridSection);
    ini.setInt(kGridSection, QStringLiteral("FIXEDCOLS"), grid.fixedColumns);
    return ini.save(path);
}

void LoadGridLayout(GridLayout& grid, const QString& givenName)
{
    // The older-form file is converted once. When it applies, the grid is re-saved in the new form
    // and SaveGridLayout deletes the old file. When it does not apply, the file is deleted and the
    // current layout is saved instead.
    if (IsOlderFormName(givenName) && QFile::exists(givenName)) {
        if (!ApplyOldLayoutFile(grid, givenName))
            QFile::remove(givenName);
        SaveGridLayout(grid, givenName);
    }
    IniFile ini;
    const QString path = LayoutFileName(givenName);
    // Without a loadable ".agr" file, the grid is left as it is.
    if (!ini.load(path))
        return;
    const QStringList sections = ini.sections();
    try {
        // The section's position i is the INDEX default, so a file without INDEX keys orders the
        // columns as its sections are ordered.
        for (int i = 0; i < sections.size(); ++i)
            ApplySection(grid, ini, sections[i], i);
    } catch (const DamagedColour& damaged) {
        // The return also skips FIXEDCOLS. The log line names the file with native separators,
        // followed by the damaged "[section] key=value" line.
        AppendErrorLog(QStringLiteral("%1: renk okunamadı: %2").arg(QDir::toNativeSeparators(path), damaged.line));
        return;
    }
    // A file without the grid section leaves the grid's fixed column count as it is.
    if (sections.contains(kGridSection, Qt::CaseInsensitive))
        grid.fixedColumns = ini.intValue(kGridSection, QStringLiteral("FIXEDCOLS"), 0);
}

} // namespace tervona
