/*
 * Opens a spreadsheet file, detects its format from its first bytes and its contents, and loads
 * the chosen sheet's cells with the loader for that format. usedRows, cellText and cellIsNumber
 * throw while no cells are loaded. close leaves the reader in that state, and so does a failed
 * open. ColumnNumber and ColumnLetters convert between column letters and column numbers counted
 * from 1.
 */
#include "output/spreadsheet/spreadsheet_reader.h"

#include "output/spreadsheet/sheet_loaders.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_texts.h"
#include "output/spreadsheet/zip_archive.h"

#include <QFile>

namespace tervona {

namespace {

enum class Format { Xls, Xlsx, Ods, Unknown };

const char kOleSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// An Office Open XML workbook saved with a password is an OLE container
// holding the encrypted package.
bool isEncryptedPackage(const QByteArray& head)
{
    // The stream name in UTF-16LE, the way OLE directory entries store names. It takes 28 bytes
    // because of the embedded zeros. Only the first 64 KiB are searched.
    const QByteArray name = QByteArray("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28);
    return head.contains(name);
}

// The OLE signature is checked first. Otherwise a zip is opened: one with xl/workbook.xml is
// .xlsx. One with content.xml is .ods when it has a spreadsheet mimetype or no mimetype entry at
// all. zip is set only for zip files, and the loaders read from it.
Format formatOf(QFile& file, const QByteArray& head, std::unique_ptr<ZipArchive>& zip)
{
    if (head.startsWith(QByteArray(kOleSignature, 8)))
        return Format::Xls;
    if (!ZipArchive::looksLikeZip(head))
        return Format::Unknown;
    zip = std::make_unique<ZipArchive>(file.fileName());
    if (zip->contains(QStringLiteral("xl/workbook.xml")))
        return Format::Xlsx;
    if (zip->contains(QStringLiteral("content.xml"))) {
        if (!zip->contains(QStringLiteral("mimetype")))
            return Format::Ods;
        const QByteArray type = zip->readAll(QStringLiteral("mimetype"));
        if (type.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return Format::Ods;
    }
    return Format::Unknown;
}

} // namespace

SpreadsheetReader::SpreadsheetReader(SpreadsheetKind kind, QString fileName, int sheet)
    : kind_(kind), fileName_(std::move(fileName)), sheet_(sheet)
{
}

void SpreadsheetReader::open()
{
    close();
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kFileMissing) + fileName_);
    if (file.size() > ZipArchive::kMaxUnpackedBytes)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kTooLarge));
    // A sheet number below 1 gets the same message as a missing sheet.
    if (sheet_ < 1)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kSheetMissing) + QString::number(sheet_)
                               + QString::fromUtf8(spreadsheet_texts::kSheetMissingTail));
    const QByteArray head = file.read(64 * 1024);
    std::unique_ptr<ZipArchive> zip;
    // The cells are loaded into a fresh object and replace the reader's only after the loader
    // returns. A throwing load therefore leaves the reader closed, never half filled.
    auto cells = std::make_unique<SheetCells>();
    switch (formatOf(file, head, zip)) {
    case Format::Xls:
        // An OLE file may also be a password-protected Office Open XML workbook, which the .xls
        // loader cannot read.
        if (isEncryptedPackage(head))
            throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kEncrypted));
        LoadXlsSheet(fileName_, sheet_, *cells);
        break;
    case Format::Xlsx:
        LoadXlsxSheet(*zip, sheet_, *cells);
        break;
    case Format::Ods:
        LoadOdsSheet(*zip, sheet_, *cells);
        break;
    case Format::Unknown:
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kUnknownFormat));
    }
    cells_ = std::move(cells);
}

void SpreadsheetReader::close()
{
    cells_.reset();
}

void SpreadsheetReader::requireActive() const
{
    if (!cells_)
        throw SpreadsheetError(QString::fromUtf8(spreadsheet_texts::kNotConnected));
}

int SpreadsheetReader::usedRows() const
{
    requireActive();
    return cells_->usedRows();
}

QString SpreadsheetReader::cellText(int column, int row) const
{
    requireActive();
    return cells_->text(column, row);
}

bool SpreadsheetReader::cellIsNumber(int column, int row) const
{
    requireActive();
    return cells_->isNumber(column, row);
}

// Letters are read as a base-26 number without a zero digit: "A" is 1, "Z" 26, "AA" 27 and "XFD"
// 16384. Blank text, more than three letters or any non-letter gives 0.
int ColumnNumber(const QString& letters)
{
    const QString t = letters.trimmed().toUpper();
    if (t.isEmpty() || t.size() > 3)
        return 0;
    int n = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return 0;
        n = n * 26 + (c.unicode() - 'A' + 1);
    }
    return n;
}

// The inverse of ColumnNumber. Subtracting one before each step makes 26 give "Z" and 27 give
// "AA"; zero or a negative number gives empty text.
QString ColumnLetters(int column)
{
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar(char16_t('A' + rest)));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace tervona
