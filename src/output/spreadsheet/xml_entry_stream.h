#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <functional>

namespace tervona {

class ZipArchive;

// Reads one XML entry of an archive as it is unpacked, handing every token
// to the handler, which returns false when it has what it needs. Text may
// come in more than one piece. A document type declaration (which could
// define entities that expand without end) and malformed XML end in
// SpreadsheetError.
void StreamXmlEntry(ZipArchive& zip, const QString& entry,
                    const std::function<bool(QXmlStreamReader&)>& handler);

} // namespace tervona
