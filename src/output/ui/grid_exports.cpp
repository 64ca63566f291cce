/*
 * Exports a grid as text or HTML through one path, ExportAndOpen. It shows a wait cursor and a
 * progress bar, then runs the given exporter over a copy of the layout whose columns write what
 * the screen shows. Afterwards it returns the data set to the row the user was on and opens the
 * written file with the shell. ExportOutcomeMessage turns the returned file name and the opened
 * flag into the message shown to the user.
 */
#include "common/shell_open.h"
#include "data/dataset.h"
#include "output/export_commands.h"
#include "output/grid_export.h"
#include "output/ui/export_progress.h"
#include "output/ui/list_grid.h"

#include <QScopeGuard>
#include <QGuiApplication>

namespace tervona {

namespace {

// The exports write what the cells show: columns without a display text
// of their own take the grid's, but for texts, which show as they are.
GridLayout WithScreenTexts(const GridLayout& layout, const DataSet& data)
{
    GridLayout copy = layout;
    for (GridColumn& column : copy.columns) {
        const int field = data.fieldIndex(column.fieldName);
        // A field not found in the data set counts as a non-text field, so its column also gets
        // the grid's display text.
        const bool text = field >= 0 && data.fieldDef(field).type == QMetaType::QString;
        if (!column.displayText && !text)
            column.displayText = [](const QVariant& value) { return DataSetModel::displayText(value); };
    }
    return copy;
}

using Exporter = QString (*)(DataSet&, const GridLayout&, const QString&, const ExportProgress&);

QString ExportAndOpen(ListGrid& grid, const QString& base, const QString& statement, Exporter exporter,
                      bool* opened)
{
    if (opened)
        *opened = false;
    DataSet& data = grid.dataSet();
    if (!data.isActive())
        return {};
    // The current row is remembered because the exporter moves through every row.
    const int row = data.currentRow();
    QString file;
    {
        // The cursor and the progress bar both end with this block, so they are gone before the
        // file is opened.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursorBack = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        ExportProgressBar progress(grid.statusBar(), grid.firstPanel(), grid.countPanel(), statement);
        file = exporter(data, WithScreenTexts(grid.gridLayout(), data), base,
                        [&progress](int rowsDone) { progress.advance(rowsDone); });
    }
    // the export walked to the last row; the user stays where he was
    if (row >= 0 && row < data.fetchedCount() && data.currentRow() != row)
        data.setCurrentRow(row);
    // An empty name means no file was written; the shell is not called and opened stays false.
    if (!file.isEmpty()) {
        const bool started = ShellOpen(file);
        if (opened)
            *opened = started;
    }
    return file;
}

} // namespace

QString GridMetinAktar(ListGrid& grid, const QString& base, bool* opened)
{
    return ExportAndOpen(grid, base, TextExportStatement(), &ExportGridText, opened);
}

QString GridHTMLAktar(ListGrid& grid, const QString& base, bool* opened)
{
    return ExportAndOpen(grid, base, HtmlExportStatement(), &ExportGridHtml, opened);
}

// An empty file name gives the failure text. A file that opened gives the directory text.
// Otherwise the file's own path is named so the user can open it by hand.
QString ExportOutcomeMessage(const QString& base, const QString& file, bool opened)
{
    if (file.isEmpty())
        return base + QStringLiteral(" dizinine aktarım yapılamadı.");
    if (opened)
        return base + QStringLiteral(" dizinine aktarım yapılmıştır. Kontrol ediniz.");
    return file + QStringLiteral(" dosyasına aktarım yapılmıştır; ancak onu açacak program başlatılamadı.\r\n"
                                 "Dosyayı bu yoldan kendiniz açabilirsiniz.");
}

} // namespace tervona
