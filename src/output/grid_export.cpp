#include "output/grid_export.h"

#include "common/cp1254.h"
#include "data/dataset.h"
#include "data/fb/fb_charsets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tervona {

namespace {

// A spreadsheet program keeps a lock file beside each file it has open
// (".~lock.<name>#"); such a file is still being looked at.
bool HeldBySpreadsheetProgram(const QString& path)
{
    const QFileInfo file(path);
    return QFileInfo::exists(file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + QLatin1Char('#')));
}

const QString kTab = QStringLiteral("\t");
const QString kNbsp = QStringLiteral("&nbsp");

std::vector<const GridColumn*> VisibleColumns(const GridLayout& grid)
{
    std::vector<const GridColumn*> visible;
    for (const GridColumn& column : grid.columns) {
        if (column.visible)
            visible.push_back(&column);
    }
    return visible;
}

QString CellText(DataSet& data, const GridColumn& column)
{
    if (!data.hasField(column.fieldName))
        return {};
    return column.textOf(data.value(column.fieldName));
}

// Where the text of a column's cells comes from.
struct CellSource {
    const GridColumn* column;
    int field;        // -1: the data set has no such field; the cell stays empty
    bool storedText;  // the field's stored bytes are the cell's text as written
};

// A code page 1254 text column shown as it is is written from the bytes
// the data set keeps; everything else through its value.
std::vector<CellSource> CellSources(const DataSet& data, const std::vector<const GridColumn*>& columns)
{
    std::vector<CellSource> sources;
    for (const GridColumn* column : columns) {
        const int field = data.fieldIndex(column->fieldName);
        bool stored = false;
        if (field >= 0 && field < data.rowLayout().size() && !column->displayText) {
            const fb::Column& c = data.rowLayout().at(field);
            stored = c.isText() && c.charSet != fb::kCharSetOctets && !fb::isUtf8CharSet(c.charSet);
        }
        sources.push_back({column, field, stored});
    }
    return sources;
}

// In place from index from on: a carriage return and the byte after it
// become one blank, and so does a line feed on its own, so that every row
// stays on one line; then every double quote goes. In code page 1254 each
// of these characters is one byte of its own.
void MakeOneLineWithoutQuotes(QByteArray& bytes, qsizetype from)
{
    char* chars = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype out = from;
    for (qsizetype i = from; i < n; ++i) {
        const char c = chars[i];
        if (c == '\r') {
            chars[out++] = ' ';
            ++i;
        } else if (c == '\n') {
            chars[out++] = ' ';
        } else if (c != '"') {
            chars[out++] = c;
        }
    }
    bytes.truncate(out);
}

// Appends text in code page 1254: a text of ASCII characters, as most
// calculated and number cells are, byte for byte without a copy between.
void AppendCp1254(QByteArray& bytes, const QString& text)
{
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        if (units[i] >= 0x80) {
            bytes += toCp1254(text);
            return;
        }
    }
    const qsizetype at = bytes.size();
    bytes.resize(at + n);
    char* out = bytes.data() + at;
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char(units[i]);
}

bool HasSurrogates(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSurrogate())
            return true;
    }
    return false;
}

// The same over the characters of a line holding a character of two
// UTF-16 units: after a carriage return only its first unit goes, and the
// second is written as '?', as it always was.
void MakeOneLineWithoutQuotes(QString& text)
{
    QChar* chars = text.data();
    const qsizetype n = text.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = chars[i];
        if (c == u'\r') {
            chars[out++] = u' ';
            ++i;
        } else if (c == u'\n') {
            chars[out++] = u' ';
        } else if (c != u'"') {
            chars[out++] = c;
        }
    }
    text.truncate(out);
}

// Runs rowLine for every row from the first with the after-scroll handling
// held back and the views frozen; the handler runs once at the end.
void ForEachRow(DataSet& data, const ExportProgress& progress, const std::function<void()>& rowLine)
{
    DataSet::Event afterScroll = std::move(data.afterScroll);
    data.afterScroll = nullptr;
    data.disableControls();
    struct Restore {
        DataSet& data;
        DataSet::Event& handler;
        ~Restore()
        {
            data.enableControls();
            data.afterScroll = std::move(handler);
        }
    };
    {
        Restore restore{data, afterScroll};
        int done = 0;
        for (data.first(); !data.eof(); data.next()) {
            rowLine();
            if (progress)
                progress(++done);
        }
    }
    if (data.afterScroll)
        data.afterScroll(data);
}

QByteArray Cp1254Lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toCp1254(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool EnsureFolderOf(const QString& base)
{
    return QDir().mkpath(QFileInfo(base).absolutePath());
}

} // namespace

QString ExportGridText(DataSet& data, const GridLayout& grid, const QString& base,
                       const ExportProgress& progress)
{
    if (!data.isActive())
        return {};
    EnsureFolderOf(base);
    const auto columns = VisibleColumns(grid);

    const std::vector<CellSource> sources = CellSources(data, columns);

    QStringList titles;
    for (const GridColumn* column : columns)
        titles.append(column->caption);
    QByteArray bytes = toCp1254(titles.join(kTab));
    bytes += "\r\n";
    std::vector<QString> texts(sources.size());
    ForEachRow(data, progress, [&] {
        const int row = data.currentRow();
        bool twoUnitCharacters = false;
        for (size_t c = 0; c < sources.size(); ++c) {
            const CellSource& source = sources[c];
            if (source.field >= 0 && !source.storedText) {
                texts[c] = source.column->textOf(data.field(source.field).value());
                twoUnitCharacters = twoUnitCharacters || HasSurrogates(texts[c]);
            }
        }
        if (twoUnitCharacters) {
            QString line;
            for (size_t c = 0; c < sources.size(); ++c) {
                if (c > 0)
                    line += u'\t';
                if (sources[c].storedText)
                    line += fromCp1254(data.storedBytes(row, sources[c].field).toByteArray());
                else if (sources[c].field >= 0)
                    line += texts[c];
            }
            MakeOneLineWithoutQuotes(line);
            bytes += toCp1254(line);
        } else {
            const qsizetype lineStart = bytes.size();
            for (size_t c = 0; c < sources.size(); ++c) {
                if (c > 0)
                    bytes += '\t';
                if (sources[c].storedText)
                    bytes += data.storedBytes(row, sources[c].field);
                else if (sources[c].field >= 0)
                    AppendCp1254(bytes, texts[c]);
            }
            MakeOneLineWithoutQuotes(bytes, lineStart);
        }
        bytes += "\r\n";
    });

    // The smallest number whose file is free: an earlier export still open
    // in the spreadsheet program is left alone, any other is written over.
    for (int n = 1; n < 100000; ++n) {
        const QString path = base + QString::number(n) + QStringLiteral(".txt");
        if (HeldBySpreadsheetProgram(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.close();
            file.remove();
            return {};
        }
        return QDir::toNativeSeparators(path);
    }
    return {};
}

QString ExportGridHtml(DataSet& data, const GridLayout& grid, const QString& base,
                       const ExportProgress& progress)
{
    if (!data.isActive())
        return {};
    EnsureFolderOf(base);
    const auto columns = VisibleColumns(grid);

    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<STYLE TYPE=\"TEXT/CSS\"> TD {HEIGHT:12PX;FONT-FAMILY:TAHOMA;FONT-SIZE:12PX;"
                       "BORDER-RIGHT:#000000 1px Solid;BORDER-BOTTOM:#000000 1px Solid}  "
                       ".ALIGNRIGHT {TEXT-ALIGN : RIGHT} .ALIGNCENTER {TEXT-ALIGN:CENTER} </STYLE>"),
        QStringLiteral("<title>Rapor</title>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<TABLE BORDER= \"0\" CELLSPACING=\"0\" CELLPADDING=\"3\" "
                       "style=\"BORDER-LEFT:#000000 1px Solid;BORDER-TOP:#000000 1px Solid\">"),
    };
    QString titleRow = QStringLiteral("<TR style=\"BACKGROUND=silver; color:black\">");
    for (const GridColumn* column : columns) {
        titleRow += QStringLiteral("<TD><strong>") + QString(column->caption).replace(QLatin1Char(' '), kNbsp)
                    + QStringLiteral("</strong></TD>");
    }
    lines.append(titleRow + QStringLiteral("</TR>"));

    ForEachRow(data, progress, [&] {
        QString row = QStringLiteral("<TR>");
        for (const GridColumn* column : columns) {
            const QString text = CellText(data, *column);
            if (text.isEmpty() || text == QLatin1String(" ")) {
                row += QStringLiteral("<TD>&nbsp</TD>");
                continue;
            }
            switch (column->alignment) {
            case ColumnAlignment::Right: row += QStringLiteral("<TD class=ALIGNRIGHT>"); break;
            case ColumnAlignment::Center: row += QStringLiteral("<TD class=ALIGNCENTER>"); break;
            case ColumnAlignment::Left: row += QStringLiteral("<TD>"); break;
            }
            row += QString(text).replace(QLatin1Char(' '), kNbsp) + QStringLiteral("</TD>");
        }
        row.remove(QLatin1Char('"'));
        lines.append(row + QStringLiteral("</TR>"));
    });
    lines.append(QStringLiteral("</TABLE> </BODY> </HTML>"));

    const QString path = base + QStringLiteral(".html");
    QFile file(path);
    const QByteArray bytes = Cp1254Lines(lines);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return QDir::toNativeSeparators(path);
}

} // namespace tervona
