/*
 * Turns a MemTable into fixed-size byte blocks and back, and saves or loads those bytes as a file.
 * EncodeMemTable writes each row through appendField. DecodeMemTable steps through the bytes by
 * MemBlockSize and reads each field with readField, so both rely on valueAreaSize giving the same
 * widths. The table's fields must be set before decoding, since they alone say how the bytes are
 * split.
 */
#include "common/mem_table_file.h"

#include "common/cp1254.h"

#include <QFile>
#include <QSaveFile>

namespace tervona {
namespace {

constexpr char kHasValue = 1;
constexpr char kEmpty = 0;
constexpr int kBooleanBytes = 2;

int valueAreaSize(const MemField& field)
{
    // The extra text byte keeps room for the ending zero: a text field of size 5 takes 6 bytes
    // after its flag byte.
    return field.type == MemField::Type::Boolean ? kBooleanBytes : field.size + 1;
}

bool isEmptyValue(const MemField& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    return field.type == MemField::Type::Text && value.toString().isEmpty();
}

void appendField(QByteArray& block, const MemField& field, const QVariant& value)
{
    const int area = valueAreaSize(field);
    if (isEmptyValue(field, value)) {
        block.append(kEmpty);
        block.append(area, '\0');
        return;
    }
    block.append(kHasValue);
    if (field.type == MemField::Type::Boolean) {
        block.append(kBooleanBytes, value.toBool() ? char(0xFF) : '\0');
        return;
    }
    // Code page 1254 has one byte per character, so "Ankara" in a field of size 5 is written as
    // "Ankar" followed by one zero.
    QByteArray text = toCp1254(value.toString()).left(field.size);
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero); // what follows an embedded zero could not be read back
    block.append(text);
    // At least one zero always follows, since the text is at most size bytes and the area is size
    // + 1.
    block.append(area - text.size(), '\0');
}

QVariant readField(const MemField& field, const char* at)
{
    if (at[0] == kEmpty)
        return QVariant();
    const char* area = at + 1;
    if (field.type == MemField::Type::Boolean)
        return QVariant(area[0] != 0 || area[1] != 0);
    int length = 0;
    // Reading stops at the first zero or after size bytes, so the last byte of the area is never
    // read; any nonzero flag byte counts as a value.
    while (length < field.size && area[length] != '\0')
        ++length;
    return QVariant(fromCp1254(area, length));
}

} // namespace

int MemBlockSize(const QList<MemField>& fields)
{
    int size = 0;
    // A text field of size 10 and a boolean field take 1 + 11 + 1 + 2 = 15 bytes per row.
    for (const MemField& field : fields)
        size += 1 + valueAreaSize(field);
    return size;
}

QByteArray EncodeMemTable(const MemTable& table)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(MemBlockSize(table.fields)) * table.rows.size());
    for (const QVariantList& row : table.rows) {
        for (int i = 0; i < table.fields.size(); ++i)
            appendField(bytes, table.fields[i], i < row.size() ? row[i] : QVariant());
    }
    return bytes;
}

bool DecodeMemTable(MemTable& table, const QByteArray& bytes)
{
    table.rows.clear();
    const int blockSize = MemBlockSize(table.fields);
    // Without fields there is no block size to divide by; only empty data fits such a table.
    if (blockSize == 0)
        return bytes.isEmpty();
    const qsizetype wholeBlocks = bytes.size() / blockSize;
    for (qsizetype b = 0; b < wholeBlocks; ++b) {
        const char* at = bytes.constData() + b * blockSize;
        QVariantList row;
        row.reserve(table.fields.size());
        for (const MemField& field : table.fields) {
            row.append(readField(field, at));
            at += 1 + valueAreaSize(field);
        }
        table.rows.append(row);
    }
    return bytes.size() % blockSize == 0;
}

bool SaveMemTable(const MemTable& table, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = EncodeMemTable(table);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool LoadMemTable(MemTable& table, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return DecodeMemTable(table, bytes);
}

} // namespace tervona
