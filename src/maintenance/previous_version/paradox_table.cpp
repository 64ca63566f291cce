/*
 * Reads an old-format table entirely into memory. open reads the table file and a matching .MB
 * memo file found in any letter case. fromBytes checks the header, builds the column list with
 * offsets, follows the chain of data blocks to find every record, and makes the code-page decoder.
 * value decodes one cell: text and memos through CodePageText, numbers, dates and logicals through
 * pxlib on a per-thread pxlib document. checkValues reads every given cell so that decoding errors
 * surface with their record and column.
 */
#include "maintenance/previous_version/paradox_table.h"

#include "maintenance/previous_version/code_page_text.h"
#include "maintenance/previous_version/paradox_functions.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// pxlib declares its functions without C linkage of their own
extern "C" {
}

#include <algorithm>
#include <set>

namespace tervona::paradox {

namespace {

// Header of a table file; names after the fields of the file format.
constexpr int kCommonHeader = 0x58;
constexpr int kDataHeaderEnd = 0x78;
// Bytes before the first record of a data block. The next block number sits at offset 0 and the
// last record's offset at offset 4.
constexpr int kBlockHeader = 6;
// The size of a memo-file block shared by small memos.
constexpr int kMemoBlock = 4096;
// Bytes at the end of a memo or blob column that point into the memo file.
constexpr int kMemoPointer = 10;
// Day 1 of the old tables is 1 January of year 1.
constexpr qint64 kJulianDayOfDayZero = 1721425;

// Little-endian; the caller keeps at + 1 inside b.
quint16 word(const QByteArray& b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

qint16 integer(const QByteArray& b, int at)
{
    return qint16(word(b, at));
}

// Two words, low word first; bytes 01 00 02 00 give 0x00020001.
quint32 longword(const QByteArray& b, int at)
{
    return quint32(word(b, at)) | quint32(word(b, at + 2)) << 16;
}

quint32 longword(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
           | quint32(quint8(p[3])) << 24;
}

// The size a column of a fixed-size kind must have; 0 for any size.
int fixedSize(quint8 type)
{
    switch (type) {
    case Date:
    case Long:
    case Time:
    case AutoIncrement:
        return 4;
    case Short:
        return 2;
    case Currency:
    case Number:
    case Timestamp:
        return 8;
    case Logical:
        return 1;
    case Bcd:
        // fromBytes forces BCD columns to 17 bytes whatever the header says, so this size always
        // holds.
        return 17;
    default:
        return 0;
    }
}

// Any type outside this list makes fromBytes refuse the whole table.
bool knownType(quint8 type)
{
    switch (type) {
    case Alpha: case Date: case Short: case Long: case Currency: case Number: case Logical: case Memo: case Blob:
    case FormattedMemo: case Ole: case Graphic: case Time: case Timestamp: case AutoIncrement: case Bcd: case Bytes:
        return true;
    default:
        return false;
    }
}

// These columns end in a memo pointer, so they must be at least kMemoPointer bytes long.
bool isBlobType(quint8 type)
{
    return type == Memo || type == Blob || type == FormattedMemo || type == Ole || type == Graphic;
}

// pxlib's value decoders work on a record buffer and need a document for
// their memory functions only.
struct PxDocument {
    // Calls Px(), which throws when pxlib cannot be loaded.
    PxDocument() : doc(Px().create()) {}
    ~PxDocument()
    {
        if (doc)
            Px().destroy(doc);
    }
    pxdoc_t* doc = nullptr;
};

pxdoc_t* pxDocument()
{
    // Each thread gets its own document on first use, destroyed when the thread ends.
    thread_local PxDocument d;
    return d.doc;
}

// nullopt only when the file cannot be opened.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

} // namespace

Table::Table() = default;
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;

// Tries the exact name first, then a case-insensitive match among plain, hidden and system files.
// Returns an empty string when neither finds a file.
QString FindFileAnyCase(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (dir.exists(fileName) && QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return QString();
}

// A missing memo file is not an error here. The memo stays null, and memo columns that point into
// the file throw when read.
std::optional<Table> Table::open(const QString& path, QString* problem)
{
    const auto table = readFile(path);
    if (!table) {
        *problem = QStringLiteral("dosya okunamadı");
        return std::nullopt;
    }
    const QFileInfo info(path);
    const QString memoPath = FindFileAnyCase(info.absolutePath(), info.completeBaseName() + QStringLiteral(".MB"));
    QByteArray memo;
    if (!memoPath.isEmpty()) {
        const auto m = readFile(memoPath);
        if (!m) {
            *problem = QStringLiteral("not dosyası okunamadı (%1)").arg(QFileInfo(memoPath).fileName());
            return std::nullopt;
        }
        // Keeps an existing but empty memo file non-null, so hasMemoFile_ still records that the
        // file was there.
        memo = m->isNull() ? QByteArray("") : *m;
    }
    return fromBytes(*table, memo, problem);
}

// Every check runs before the bytes are kept. Each failure sets *problem and returns nullopt.
std::optional<Table> Table::fromBytes(const QByteArray& bytes, const QByteArray& memo, QString* problem)
{
    const auto fail = [problem](const QString& why) {
        *problem = why;
        return std::nullopt;
    };
    const int size = int(bytes.size());
    if (size < kCommonHeader)
        return fail(QStringLiteral("başlık eksik: dosya %1 bayt").arg(size));
    Table t;
    t.recordSize_ = word(bytes, 0x00);
    const int headerSize = word(bytes, 0x02);
    const int fileType = quint8(bytes[0x04]);
    const int blockCode = quint8(bytes[0x05]);
    const qint64 declaredRecords = qint32(longword(bytes, 0x06));
    const int fileBlocks = word(bytes, 0x0C);
    const int firstBlock = word(bytes, 0x0E);
    const int fieldCount = integer(bytes, 0x21);
    const quint32 encryption1 = longword(bytes, 0x25);
    const int version = quint8(bytes[0x39]);

    // Only file types 0 and 2 are accepted as data tables.
    if (fileType != 0 && fileType != 2)
        return fail(QStringLiteral("bir veri tablosu değil (dosya türü %1)").arg(fileType));
    if (version < 3 || version > 15)
        return fail(QStringLiteral("tablo sürümü tanınmıyor (%1)").arg(version));
    if (blockCode < 1 || blockCode > 32)
        return fail(QStringLiteral("blok boyu geçersiz (%1)").arg(blockCode));
    // The block code counts kilobytes, so code 4 gives 4096-byte blocks.
    const int blockSize = blockCode * 1024;
    // From version 5 on, the longer data header moves the column info to 0x78 and carries the code
    // page and a second encryption field.
    const bool dataHeader = version >= 5;
    const int fieldInfoStart = dataHeader ? kDataHeaderEnd : kCommonHeader;
    if (headerSize < fieldInfoStart || headerSize > size)
        return fail(QStringLiteral("başlık eksik: başlık %1 bayt, dosya %2 bayt").arg(headerSize).arg(size));
    if (t.recordSize_ < 1 || t.recordSize_ > blockSize - kBlockHeader)
        return fail(QStringLiteral("kayıt boyu geçersiz (%1)").arg(t.recordSize_));
    if (fieldCount < 1 || fieldCount > 255)
        return fail(QStringLiteral("alan sayısı geçersiz (%1)").arg(fieldCount));
    // When the first field holds this marker, the value at 0x5C decides in data-header tables;
    // older tables count as unencrypted.
    quint32 encryption = encryption1;
    if (encryption1 == 0xFF00FF00u)
        encryption = dataHeader ? longword(bytes, 0x5C) : 0;
    if (encryption != 0)
        return fail(QStringLiteral("tablo şifreli; şifreli tablolar okunamaz"));
    // A code page of 0, or a table without the data header, reads as 1254.
    if (dataHeader) {
        t.codePage_ = word(bytes, 0x6A);
        if (t.codePage_ == 0)
            t.codePage_ = 1254;
    } else {
        t.codePage_ = 1254;
    }

    // Columns: type and size pairs, then the pointers, the table's name
    // and the zero-ended column names, all inside the header.
    const int tableNameLength = version >= 12 ? 261 : 79;
    // Type and size pairs (2 bytes each), 4 bytes, a 4-byte pointer per column, then the table
    // name. For example, version 7 with 3 columns gives 120 + 6 + 4 + 12 + 79 = 221.
    const int namesStart = fieldInfoStart + fieldCount * 2 + 4 + fieldCount * 4 + tableNameLength;
    if (namesStart > headerSize)
        return fail(QStringLiteral("alan tanımları başlığa sığmıyor"));
    int offset = 0;
    int at = namesStart;
    // Offsets accumulate in column order, so each column starts where the one before it ended.
    for (int i = 0; i < fieldCount; ++i) {
        Field f;
        f.type = quint8(bytes[fieldInfoStart + 2 * i]);
        f.length = quint8(bytes[fieldInfoStart + 2 * i + 1]);
        if (f.type == Bcd)
            f.length = 17;
        if (!knownType(f.type))
            return fail(QStringLiteral("%1. alanın türü tanınmıyor (%2)").arg(i + 1).arg(f.type));
        const int fixed = fixedSize(f.type);
        // Lengths must be positive, exactly the fixed size for fixed kinds, and at least
        // kMemoPointer for memo and blob kinds.
        if (f.length < 1 || (fixed && f.length != fixed) || (isBlobType(f.type) && f.length < kMemoPointer))
            return fail(QStringLiteral("%1. alanın boyu geçersiz (%2)").arg(i + 1).arg(f.length));
        f.offset = offset;
        offset += f.length;
        // Each column name must end with a zero byte inside the header. Names are read as Latin-1.
        const int end = int(bytes.indexOf('\0', at));
        if (end < 0 || end >= headerSize)
            return fail(QStringLiteral("alan adları başlığa sığmıyor"));
        f.name = QString::fromLatin1(bytes.constData() + at, end - at);
        at = end + 1;
        t.fields_.push_back(f);
    }
    // The column lengths must add up to exactly the record size.
    if (offset != t.recordSize_)
        return fail(QStringLiteral("alan boyları (%1) kayıt boyuyla (%2) uyuşmuyor").arg(offset).arg(t.recordSize_));

    // Data blocks from the first along their chain; each is visited once.
    if (qint64(headerSize) + qint64(fileBlocks) * blockSize > size)
        return fail(QStringLiteral("dosya kısa: %1 veri bloğu başlıkta, dosyada %2")
                        .arg(fileBlocks)
                        .arg((size - headerSize) / blockSize));
    // Records a block can hold; 2048-byte blocks with 100-byte records hold (2048 - 6) / 100 = 20.
    const int perBlock = (blockSize - kBlockHeader) / t.recordSize_;
    // Block numbers already visited, so a chain that loops fails instead of running forever.
    std::set<int> seen;
    // With no data blocks the chain is not followed, and the table has no records.
    int block = fileBlocks == 0 ? 0 : firstBlock;
    while (block != 0) {
        // Block numbers start at 1. A number past fileBlocks, or one seen before, means a broken
        // chain.
        if (block > fileBlocks || !seen.insert(block).second)
            return fail(QStringLiteral("veri blokları zinciri bozuk (blok %1)").arg(block));
        const int start = headerSize + (block - 1) * blockSize;
        // The offset of the block's last record from its first; a negative value marks an empty
        // block. With 100-byte records, 300 means 4 records.
        const int lastOffset = integer(bytes, start + 4);
        if (lastOffset >= 0) {
            if (lastOffset % t.recordSize_ != 0 || lastOffset / t.recordSize_ >= perBlock)
                return fail(QStringLiteral("%1. blokta kayıt sayısı geçersiz").arg(block));
            for (int r = 0; r <= lastOffset / t.recordSize_; ++r)
                t.records_.push_back(start + kBlockHeader + r * t.recordSize_);
        }
        // The next block number sits at the start of the block, and 0 ends the chain.
        block = word(bytes, start);
    }
    // The records found along the chain must match the count the header gives.
    if (declaredRecords != qint64(t.records_.size()))
        return fail(QStringLiteral("başlıktaki kayıt sayısı (%1) dosyadaki kayıtlarla (%2) uyuşmuyor")
                        .arg(declaredRecords)
                        .arg(t.records_.size()));

    // The decoder is made last, so an unknown code page is only reported for an otherwise valid
    // table.
    t.decoder_ = std::make_unique<CodePageText>(t.codePage_);
    if (!t.decoder_->valid())
        return fail(QStringLiteral("tablonun kod sayfası (%1) tanınmıyor").arg(t.codePage_));
    t.bytes_ = bytes;
    t.memo_ = memo;
    // fromBytes called with a null memo array means there is no memo file, while an empty but
    // non-null one counts as present.
    t.hasMemoFile_ = !memo.isNull();
    return t;
}

// Case-insensitive; returns the first match, or -1 when no column has that name.
int Table::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Stops at the first zero byte or at length, whichever comes first.
QString Table::text(const char* bytes, int length) const
{
    int n = 0;
    while (n < length && bytes[n] != '\0')
        ++n;
    return decoder_->decode(bytes, n);
}

// The last ten bytes of a memo column point into the memo file: where
// (block and entry), how long, and a change number. A memo short enough
// for the record's own part has no place in the memo file.
QString Table::memo(const char* bytes, int length) const
{
    // The pointer's first four bytes give the place and the next four the length.
    const char* pointer = bytes + length - kMemoPointer;
    const quint32 where = longword(pointer);
    const qint64 size = longword(pointer + 4);
    if (size == 0)
        return QString();
    const int leader = length - kMemoPointer;
    // A place of 0 means the memo sits in the column's own leading bytes and must fit there; a
    // 20-byte column leaves 10.
    if (where == 0) {
        if (size > leader)
            throw TableError(QStringLiteral("not alanı bozuk"));
        return decoder_->decode(bytes, int(size));
    }
    if (!hasMemoFile_)
        throw TableError(QStringLiteral("not dosyası (.MB) bulunamadı"));
    const qint64 memoSize = memo_.size();
    // The low byte is the entry and the rest is the block's byte offset; 0x00001203 gives block
    // offset 0x1200 and entry 3.
    const qint64 block = where & 0xFFFFFF00u;
    const int entry = int(where & 0xFFu);
    const auto outside = [] { return TableError(QStringLiteral("not alanı not dosyasının dışını gösteriyor")); };
    if (block + 9 > memoSize)
        throw outside();
    qint64 data = 0;
    // Entry 0xFF: the block must have type 2 and repeat the length at +3, and the text starts at
    // +9.
    if (entry == 0xFF) {
        // a memo of its own blocks: type 2, block count, length, change number
        if (quint8(memo_[int(block)]) != 2 || longword(memo_.constData() + block + 3) != quint32(size))
            throw outside();
        data = block + 9;
    } else {
        // a block shared by small memos: type 3, then five-byte entries
        const qint64 slot = block + 12 + qint64(entry) * 5;
        // A shared block must lie wholly in the file, have type 3 and hold the five-byte entry.
        if (block + kMemoBlock > memoSize || quint8(memo_[int(block)]) != 3 || slot + 5 > block + kMemoBlock)
            throw outside();
        const int paragraph = quint8(memo_[int(slot)]);
        const int paragraphs = quint8(memo_[int(slot + 1)]);
        // The entry gives the start in 16-byte paragraphs from the block's start (2 gives block +
        // 32) and how many paragraphs the memo uses, which must cover its length.
        data = block + qint64(paragraph) * 16;
        if (paragraph == 0 || qint64(paragraphs) * 16 < size || data + size > block + kMemoBlock)
            throw outside();
    }
    // A last check that the whole text lies inside the memo file.
    if (data + size > memoSize)
        throw outside();
    return decoder_->decode(memo_.constData() + data, int(size));
}

// Out-of-range indexes, all-zero cells, empty text and a failed pxlib decode all give a null
// QVariant. Broken dates and broken memos throw TableError.
QVariant Table::value(int record, int field) const
{
    if (record < 0 || record >= recordCount() || field < 0 || field >= int(fields_.size()))
        return QVariant();
    const Field& f = fields_[size_t(field)];
    // records_ holds each record's byte offset in bytes_. The const_cast is there because the
    // pxlib decoders take a non-const buffer.
    char* data = const_cast<char*>(bytes_.constData()) + records_[size_t(record)] + f.offset;
    const PxFunctions& px = Px();
    pxdoc_t* doc = pxDocument();
    // an empty value of any kind is all zero bytes
    const bool empty = std::all_of(data, data + f.length, [](char c) { return c == 0; });
    if (empty)
        return QVariant();
    switch (f.type) {
    case Alpha: {
        const QString s = text(data, f.length);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case Memo:
    case FormattedMemo: {
        const QString s = memo(data, f.length);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case Date: {
        long days = 0;
        if (px.getLong(doc, data, 4, &days) <= 0)
            return QVariant();
        // Adding the constant turns the table's day count into a Julian day. Counts of zero or
        // less, invalid dates and years after 9999 throw.
        const QDate d = QDate::fromJulianDay(qint64(days) + kJulianDayOfDayZero);
        if (days <= 0 || !d.isValid() || d.year() > 9999)
            throw TableError(QStringLiteral("tarih geçersiz (%1)").arg(days));
        return d;
    }
    case Short: {
        short v = 0;
        return px.getShort(doc, data, 2, &v) > 0 ? QVariant(qlonglong(v)) : QVariant();
    }
    case Long:
    case AutoIncrement: {
        long v = 0;
        return px.getLong(doc, data, 4, &v) > 0 ? QVariant(qlonglong(v)) : QVariant();
    }
    case Number:
    case Currency: {
        double v = 0;
        return px.getDouble(doc, data, 8, &v) > 0 ? QVariant(v) : QVariant();
    }
    case Logical: {
        char v = 0;
        return px.getByte(doc, data, 1, &v) > 0 ? QVariant(v != 0) : QVariant();
    }
    // Time, timestamp, BCD, blob, graphic, OLE and bytes columns are not decoded and read as null.
    default:
        return QVariant();
    }
}

// Reads every record of the given columns and throws the first error again, with the 1-based
// record number and the column name. The values themselves are discarded.
void Table::checkValues(const std::vector<int>& fields) const
{
    for (int r = 0; r < recordCount(); ++r) {
        for (int f : fields) {
            try {
                value(r, f);
            } catch (const TableError& e) {
                throw TableError(QStringLiteral("%1. kayıt, %2 alanı: %3").arg(r + 1).arg(fields_[size_t(f)].name, e.text));
            }
        }
    }
}

} // namespace tervona::paradox
