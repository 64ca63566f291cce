/*
 * Feeds an archive entry's unpacked pieces into one QXmlStreamReader and pulls tokens after each
 * piece, so a large part is parsed without being held in memory whole. A premature-end error in
 * the middle only means more data is needed; the same error after the last piece means the XML was
 * cut off.
 */
#include "output/spreadsheet/xml_entry_stream.h"

#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"
#include "output/spreadsheet/zip_archive.h"

namespace tervona {

namespace {

[[noreturn]] void malformed(const QString& entry, const QXmlStreamReader& xml)
{
    throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged) + entry + QStringLiteral(": ")
                           + xml.errorString());
}

} // namespace

void StreamXmlEntry(ZipArchive& zip, const QString& entry,
                    const std::function<bool(QXmlStreamReader&)>& handler)
{
    QXmlStreamReader xml;
    bool done = false;
    // Pulls every whole token out of what has arrived so far.
    auto drain = [&]() {
        while (!done) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                    return;
                malformed(entry, xml);
            }
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kDamaged) + entry
                                       + QStringLiteral(": belge tipi bildirimi kabul edilmiyor."));
            if (!handler(xml) || token == QXmlStreamReader::EndDocument)
                done = true;
        }
    };
    zip.read(entry, [&](const char* data, qsizetype size) {
        xml.addData(QByteArray(data, size));
        drain();
        // False tells ZipArchive::read to stop unpacking, and read then returns without its size
        // and checksum checks.
        return !done;
    });
    if (!done && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        malformed(entry, xml);
}

} // namespace tervona
