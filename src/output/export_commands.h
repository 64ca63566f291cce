#pragma once

#include <QString>

namespace tervona {

// What the status bar says while an export runs. The context menu hands
// the file written to ShellOpen (the spreadsheet program or the browser).
QString TextExportStatement();  // "Excel e Aktarılıyor... "
QString HtmlExportStatement();  // "HTML e Aktarılıyor... "

// The progress maximum: the row count shown in the status bar's second
// panel; 0 when that is not a number.
int ExportProgressMaximum(const QString& rowCountPanelText);

} // namespace tervona
