#include "output/grid_export.h"

#include "common/cp1254.h"
#include "data/dataset.h"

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

// The data set's field of each column, -1 for a column without one.
std::vector<int> FieldIndexes(const DataSet& data, const std::vector<const GridColumn*>& columns)
{
    std::vector<int> indexes;
    for (const GridColumn* column : columns)
        indexes.push_back(data.fieldIndex(column->fieldName));
    return indexes;
}

// In place: a carriage return and the character after it become one
// blank, and so does a line feed on its own, so that every row stays on one
// line; then every double quote goes.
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

    const std::vector<int> fields = FieldIndexes(data, columns);

    QStringList titles;
    for (const GridColumn* column : columns)
        titles.append(column->caption);
    QByteArray bytes = toCp1254(titles.join(kTab));
    bytes += "\r\n";
    QString line;
    ForEachRow(data, progress, [&] {
        line.resize(0);
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                line += u'\t';
            if (fields[c] >= 0)
                line += columns[c]->textOf(data.field(fields[c]).value());
        }
        MakeOneLineWithoutQuotes(line);
        bytes += toCp1254(line);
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
