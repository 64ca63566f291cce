/*
 * Fixed status-bar texts and the progress maximum for the grid exports.
 */
#include "output/export_commands.h"

namespace tervona {

QString TextExportStatement()
{
    return QStringLiteral("Excel e Aktarılıyor... ");
}

QString HtmlExportStatement()
{
    return QStringLiteral("HTML e Aktarılıyor... ");
}

int ExportProgressMaximum(const QString& rowCountPanelText)
{
    bool ok = false;
    // " 42 " gives 42, while "-3" or "abc" gives 0.
    const int count = rowCountPanelText.trimmed().toInt(&ok);
    return ok && count > 0 ? count : 0;
}

} // namespace tervona
