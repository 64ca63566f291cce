/*
 * Reads fixed-size block files into a MemTable, checking each block against the field list before
 * decoding it. A field takes one flag byte followed by its area: two bytes for a boolean, or the
 * text size plus a terminating zero. ReadMemBlocks counts the whole blocks, stops at the first
 * damaged one and decodes only the good blocks before it through DecodeMemTable. Any damage or
 * short tail is reported in problem, and ReadMemBlockFile adds file opening and read errors.
 */
#include "messaging/sms_table_files.h"

#include "common/mem_table_file.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace tervona {

namespace {

constexpr char kHasValue = 1;
constexpr char kEmpty = 0;

// For example, MESAJ of 160 takes a 161-byte area, which with its flag byte makes the 162-byte
// template block.
int areaSize(const MemField& field)
{
    return field.type == MemField::Type::Boolean ? 2 : field.size + 1;
}

// Empty when the block is sound, else what is wrong with it.
QString checkBlock(const QList<MemField>& fields, const char* at)
{
    for (const MemField& field : fields) {
        const char flag = at[0];
        const char* area = at + 1;
        const int size = areaSize(field);
        // Only the flag is checked for every field type; the zero-terminator check applies to text
        // fields alone.
        if (flag != kHasValue && flag != kEmpty)
            return QStringLiteral("%1 alanının işaret baytı 0 ya da 1 değil").arg(field.name);
        // A boolean is true for any bytes but 00 00, as it was always read.
        if (field.type == MemField::Type::Text && !memchr(area, '\0', size_t(size))) {
            return QStringLiteral("%1 alanının metni sonlanmıyor").arg(field.name);
        }
        at += 1 + size;
    }
    return {};
}

} // namespace

MemTableRead ReadMemBlocks(MemTable& table, const QByteArray& bytes)
{
    MemTableRead result;
    table.rows.clear();
    const int blockSize = MemBlockSize(table.fields);
    // A field list with no block size cannot match any bytes. An empty file then reads as zero
    // rows without a problem, while any other content is refused.
    if (blockSize <= 0) {
        if (!bytes.isEmpty())
            result.problem = QStringLiteral("Dosya bu tabloya ait değil.");
        return result;
    }
    // For example, 302-byte blocks and 700 bytes give 2 whole blocks and a 96-byte tail.
    const qsizetype whole = bytes.size() / blockSize;
    qsizetype good = 0;
    QString damage;
    while (good < whole) {
        damage = checkBlock(table.fields, bytes.constData() + good * blockSize);
        if (!damage.isEmpty())
            break;
        ++good;
    }
    if (!DecodeMemTable(table, bytes.left(good * blockSize)))
        table.rows.clear(); // cannot happen: only whole, checked blocks are given
    result.blocksRead = int(table.rows.size());
    if (!damage.isEmpty()) {
        // good + 1 numbers the damaged block counting from one; the good blocks before it have
        // already been kept.
        result.problem = QStringLiteral("Dosyanın %1. kaydı bozuk (%2); ondan önceki %3 kayıt okundu, gerisi alınmadı.")
                             .arg(good + 1)
                             .arg(damage)
                             .arg(good);
    } else if (bytes.size() % blockSize != 0) {
        result.problem = QStringLiteral("Dosyanın sonunda yarım bir kayıt var (%1 bayt; bir kayıt %2 bayt); "
                                        "önceki %3 kayıt okundu, yarım kayıt alınmadı.")
                             .arg(bytes.size() % blockSize)
                             .arg(blockSize)
                             .arg(good);
    }
    return result;
}

MemTableRead ReadMemBlockFile(MemTable& table, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        table.rows.clear();
        MemTableRead result;
        result.problem = QStringLiteral("%1 dosyası okunamadı: %2").arg(QDir::toNativeSeparators(fileName),
                                                                      file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    MemTableRead result = ReadMemBlocks(table, bytes);
    // A read error is reported only when parsing found nothing wrong, so damage or short-tail text
    // takes precedence.
    if (result.ok() && file.error() != QFileDevice::NoError)
        result.problem = QStringLiteral("%1 dosyası okunamadı: %2").arg(QDir::toNativeSeparators(fileName),
                                                                      file.errorString());
    return result;
}

} // namespace tervona
