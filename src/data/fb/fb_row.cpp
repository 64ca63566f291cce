/*
 * Converts result rows between the Firebird output message layout and a compact packed byte form
 * used for cached rows, and decodes single column values into QVariant. RowLayout reads the column
 * metadata once. decodeMessageValue reads a value straight out of a fetched message.
 * PackedRow::fromMessage copies a message into the packed form, and fromValues builds one from
 * QVariants through appendValue and assemble. PackedRow::value and bytes read rows back through
 * PackedView, which parses the header both writers produce, so all three must keep the same header
 * layout.
 */
#include "data/fb/fb_row.h"

#include "common/cp1254.h"
#include "data/fb/fb_api.h"
#include "data/fb/fb_charsets.h"

#include <ibase.h>

#include <cmath>
#include <cstring>

namespace tervona::fb {

namespace {


// Inside a packed row, a blob is a tag byte and then either the blob id
// or, for a value written by this program and not yet re-read, the bytes.
constexpr char kBlobById = 0;
// An inline blob is this tag followed directly by its raw bytes, with no length field; the length
// comes from the row's offsets. The by-id form is always 9 bytes: tag, high half, low half.
constexpr char kBlobInline = 1;

// Applies a negative decimal scale by division: for v 12345 and scale -2 it divides by 10^2,
// giving 123.45. Callers use it only when scale is below zero.
double scaled(qint64 v, int scale)
{
    return double(v) / std::pow(10.0, -scale);
}

// Reads through memcpy, so the source need not be aligned for T, as packed column data can start
// at any byte.
template <typename T>
T readAs(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Octets columns stay raw bytes, UTF-8 character sets decode as UTF-8, and every other character
// set is read as code page 1254.
QVariant decodeText(const Column& c, const unsigned char* data, unsigned len)
{
    const char* s = reinterpret_cast<const char*>(data);
    if (c.charSet == kCharSetOctets)
        return QByteArray(s, int(len));
    if (isUtf8CharSet(c.charSet))
        return QString::fromUtf8(s, int(len));
    return fromCp1254(s, int(len));
}

QDate decodeDate(ISC_DATE d)
{
    unsigned y = 0, m = 0, day = 0;
    util()->decodeDate(d, &y, &m, &day);
    return QDate(int(y), int(m), int(day));
}

// The fraction from the client library is in ten-thousandths of a second, so dividing by 10 gives
// milliseconds: 1234 becomes 123 ms, and the last digit is dropped.
QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, mi = 0, s = 0, frac = 0;
    util()->decodeTime(t, &h, &mi, &s, &frac);
    return QTime(int(h), int(mi), int(s), int(frac / 10));
}

// Decodes a column from its bytes: for texts the characters only, for
// everything else the value as the server lays it out.
QVariant decodeRaw(const Column& c, const unsigned char* data, unsigned len)
{
    // len is used only for texts; the other types read their own fixed size from data, so the
    // caller must supply at least that many bytes. Unknown types give an invalid QVariant.
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return decodeText(c, data, len);
    case SQL_SHORT: {
        const qint16 v = readAs<qint16>(data);
        // A negative scale marks an integer holding a decimal value, which is returned as a
        // double; otherwise the plain integer comes back.
        return c.scale < 0 ? QVariant(scaled(v, c.scale)) : QVariant(int(v));
    }
    case SQL_LONG: {
        const qint32 v = readAs<qint32>(data);
        return c.scale < 0 ? QVariant(scaled(v, c.scale)) : QVariant(int(v));
    }
    case SQL_INT64: {
        const qint64 v = readAs<qint64>(data);
        return c.scale < 0 ? QVariant(scaled(v, c.scale)) : QVariant(qlonglong(v));
    }
    case SQL_FLOAT:
        return double(readAs<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return readAs<double>(data);
    case SQL_TYPE_DATE:
        return decodeDate(readAs<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return decodeTime(readAs<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = readAs<ISC_TIMESTAMP>(data);
        return QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
    }
    case SQL_BOOLEAN:
        // Any non-zero byte counts as true.
        return bool(data[0]);
    case SQL_BLOB: {
        const ISC_QUAD q = readAs<ISC_QUAD>(data);
        // ISC_QUAD keeps the high half signed; BlobId holds the same 32 bits as unsigned.
        return QVariant::fromValue(BlobId{quint32(q.gds_quad_high), q.gds_quad_low});
    }
    default:
        return {};
    }
}

// Integer columns are packed at their declared length, which selects 2, 4 or 8 bytes in appendInt.
unsigned fixedWidth(const Column& c)
{
    return c.length;
}

// Truncates v to the given width; any width other than 2 or 4 writes all 8 bytes.
void appendInt(QByteArray& out, qint64 v, unsigned width)
{
    switch (width) {
    case 2: { const qint16 x = qint16(v); out.append(reinterpret_cast<const char*>(&x), 2); break; }
    case 4: { const qint32 x = qint32(v); out.append(reinterpret_cast<const char*>(&x), 4); break; }
    default: out.append(reinterpret_cast<const char*>(&v), 8); break;
    }
}

// Encodes one non-null value into its packed bytes.
void appendValue(QByteArray& out, const Column& c, const QVariant& v)
{
    // Writes only the value's bytes, with no length or null marker: lengths come from the offsets
    // that assemble derives, and null values never reach this function.
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        // A QByteArray is written unchanged; strings are encoded for the column's character set,
        // mirroring how decodeText reads them.
        if (v.userType() == QMetaType::QByteArray)
            out.append(v.toByteArray());
        else if (isUtf8CharSet(c.charSet))
            out.append(v.toString().toUtf8());
        else
            out.append(toCp1254(v.toString()));
        return;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // Scaled columns store the value times 10^-scale, rounded to the nearest integer: 123.45
        // at scale -2 becomes 12345.
        const qint64 x = c.scale < 0 ? qint64(std::llround(v.toDouble() * std::pow(10.0, -c.scale))) : v.toLongLong();
        appendInt(out, x, fixedWidth(c));
        return;
    }
    case SQL_FLOAT: {
        const float f = v.toFloat();
        out.append(reinterpret_cast<const char*>(&f), sizeof f);
        return;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const double d = v.toDouble();
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
        return;
    }
    case SQL_TYPE_DATE: {
        const QDate d = v.toDate();
        const ISC_DATE x = util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
        out.append(reinterpret_cast<const char*>(&x), sizeof x);
        return;
    }
    case SQL_TYPE_TIME: {
        const QTime t = v.toTime();
        // Milliseconds times 10 give the ten-thousandths the client library expects, which is the
        // inverse of decodeTime.
        const ISC_TIME x = util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()), unsigned(t.msec() * 10));
        out.append(reinterpret_cast<const char*>(&x), sizeof x);
        return;
    }
    case SQL_TIMESTAMP: {
        const QDateTime dt = v.toDateTime();
        ISC_TIMESTAMP x;
        x.timestamp_date = util()->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()), unsigned(dt.date().day()));
        const QTime t = dt.time();
        x.timestamp_time = util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()), unsigned(t.msec() * 10));
        out.append(reinterpret_cast<const char*>(&x), sizeof x);
        return;
    }
    case SQL_BOOLEAN:
        out.append(char(v.toBool() ? 1 : 0));
        return;
    case SQL_BLOB:
        // Only a value that really holds a BlobId is packed by id. Anything else, text included,
        // is packed inline, and the tag lets value() tell the two forms apart.
        if (v.canConvert<BlobId>() && v.userType() == qMetaTypeId<BlobId>()) {
            const BlobId id = v.value<BlobId>();
            out.append(kBlobById);
            out.append(reinterpret_cast<const char*>(&id.high), 4);
            out.append(reinterpret_cast<const char*>(&id.low), 4);
        } else {
            out.append(kBlobInline);
            if (v.userType() == QMetaType::QByteArray)
                out.append(v.toByteArray());
            else
                out.append(toCp1254(v.toString()));
        }
        return;
    default:
        return;
    }
}

// Returns a null QVariant typed like the non-null value decodeRaw would give, so callers still see
// the column's kind. Blobs and unknown types give an invalid QVariant instead.
QVariant nullOf(const Column& c)
{
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return c.charSet == kCharSetOctets ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(QMetaType::fromType<QString>());
    case SQL_SHORT:
    case SQL_LONG:
        return c.scale < 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(QMetaType::fromType<int>());
    case SQL_INT64:
        return c.scale < 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(QMetaType::fromType<qlonglong>());
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(QMetaType::fromType<double>());
    case SQL_TYPE_DATE:
        return QVariant(QMetaType::fromType<QDate>());
    case SQL_TYPE_TIME:
        return QVariant(QMetaType::fromType<QTime>());
    case SQL_TIMESTAMP:
        return QVariant(QMetaType::fromType<QDateTime>());
    case SQL_BOOLEAN:
        return QVariant(QMetaType::fromType<bool>());
    default:
        return {};
    }
}

// Packed row header: a format byte (offsets of 2 or 4 bytes), the null
// bitmap, then n + 1 offsets into the data that follows.
struct PackedView {
    const unsigned char* base;
    int columns;
    // Offset width in bytes, chosen by the format byte: a non-zero byte means 4.
    unsigned width;
    const unsigned char* nulls;
    const unsigned char* offsets;
    const unsigned char* data;

    // Example with n = 10 and 2-byte offsets: the bitmap is 2 bytes starting at byte 1, the
    // offsets are 11 entries (22 bytes) starting at byte 3, and the data starts at byte 25.
    PackedView(const QByteArray& row, int n)
        : base(reinterpret_cast<const unsigned char*>(row.constData())),
          columns(n),
          width(base[0] ? 4u : 2u),
          nulls(base + 1),
          offsets(nulls + (n + 7) / 8),
          data(offsets + size_t(n + 1) * width)
    {
    }
    // Offset i is where column i starts within data. Column i ends where offset i + 1 begins,
    // which is why there is one extra entry.
    unsigned offset(int i) const
    {
        return width == 2 ? readAs<quint16>(offsets + size_t(i) * 2) : readAs<quint32>(offsets + size_t(i) * 4);
    }
    // Reads bit i % 8 of byte i / 8, lowest bit first, matching how assemble and fromMessage set
    // the bits.
    bool isNull(int i) const { return nulls[i / 8] & (1u << (i % 8)); }
};

QByteArray assemble(int n, const std::vector<bool>& nulls, const std::vector<unsigned>& offsets, const QByteArray& data)
{
    // 16-bit offsets reach only 65535, so a larger data part switches the whole row to 4-byte
    // offsets.
    const bool wide = data.size() > 0xFFFF;
    const unsigned width = wide ? 4 : 2;
    QByteArray row;
    row.reserve(1 + (n + 7) / 8 + int((n + 1) * width) + data.size());
    row.append(char(wide ? 1 : 0));
    QByteArray bitmap((n + 7) / 8, '\0');
    for (int i = 0; i < n; ++i)
        if (nulls[size_t(i)])
            bitmap[i / 8] = char(bitmap[i / 8] | (1 << (i % 8)));
    row.append(bitmap);
    // offsets must hold n + 1 entries, as fromValues supplies them.
    for (unsigned o : offsets) {
        if (wide)
            row.append(reinterpret_cast<const char*>(&o), 4);
        else {
            const quint16 s = quint16(o);
            row.append(reinterpret_cast<const char*>(&s), 2);
        }
    }
    row.append(data);
    return row;
}

} // namespace

bool Column::isText() const
{
    return type == SQL_TEXT || type == SQL_VARYING;
}

bool Column::isBlob() const
{
    return type == SQL_BLOB;
}

RowLayout::RowLayout(Firebird::IMessageMetadata* meta)
{
    call([&](auto* st) {
        const unsigned n = meta->getCount(st);
        columns_.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            Column c;
            c.field = QString::fromUtf8(meta->getField(st, i));
            c.relation = QString::fromUtf8(meta->getRelation(st, i));
            c.name = QString::fromUtf8(meta->getAlias(st, i));
            if (c.name.isEmpty())
                c.name = c.field;
            // Clearing the low bit drops the nullable flag, so type can be compared against the
            // plain SQL_* constants.
            c.type = meta->getType(st, i) & ~1u;
            c.subType = meta->getSubType(st, i);
            c.scale = meta->getScale(st, i);
            c.length = meta->getLength(st, i);
            c.charSet = meta->getCharSet(st, i);
            c.offset = meta->getOffset(st, i);
            c.nullOffset = meta->getNullOffset(st, i);
            // Lookup is by the upper-cased name. When two columns share a name, the first keeps
            // the index, so indexOf finds the leftmost one.
            const QString key = c.name.toUpper();
            if (!index_.contains(key))
                index_.insert(key, int(columns_.size()));
            columns_.push_back(std::move(c));
        }
        messageLength_ = meta->getMessageLength(st);
    });
}

int RowLayout::indexOf(const QString& name) const
{
    return index_.value(name.toUpper(), -1);
}

QVariant decodeMessageValue(const Column& c, const unsigned char* message)
{
    // A non-zero 16-bit null indicator marks a null column.
    if (readAs<qint16>(message + c.nullOffset))
        return nullOf(c);
    const unsigned char* p = message + c.offset;
    // A VARYING column starts with a 2-byte length followed by its characters. Other types use the
    // declared length, which for fixed-length text includes the padding.
    if (c.type == SQL_VARYING)
        return decodeRaw(c, p + 2, readAs<quint16>(p));
    return decodeRaw(c, p, c.length);
}

QByteArray PackedRow::fromMessage(const RowLayout& layout, const unsigned char* message)
{
    // One allocation of the exact size: a first pass adds up the bytes.
    const int n = layout.size();
    unsigned total = 0;
    for (int i = 0; i < n; ++i) {
        const Column& c = layout.at(i);
        if (readAs<qint16>(message + c.nullOffset))
            continue;
        // Bytes per column: a VARYING column adds its actual length, a blob adds 9 (tag plus two
        // 32-bit halves), and anything else adds its declared length. Nulls add nothing.
        total += c.type == SQL_VARYING ? readAs<quint16>(message + c.offset) : c.type == SQL_BLOB ? 9u : c.length;
    }
    const bool wide = total > 0xFFFF;
    const unsigned width = wide ? 4 : 2;
    const int bitmapBytes = (n + 7) / 8;
    const int headerBytes = 1 + bitmapBytes + int((n + 1) * width);
    // Allocated uninitialized. The loop below writes every header entry and copies exactly total
    // bytes of data, so no byte is left unset.
    QByteArray row(headerBytes + int(total), Qt::Uninitialized);
    unsigned char* base = reinterpret_cast<unsigned char*>(row.data());
    base[0] = wide ? 1 : 0;
    unsigned char* bitmap = base + 1;
    std::memset(bitmap, 0, size_t(bitmapBytes));
    unsigned char* offsets = bitmap + bitmapBytes;
    unsigned char* data = base + headerBytes;
    unsigned used = 0;
    auto putOffset = [&](int i, unsigned o) {
        if (wide)
            std::memcpy(offsets + size_t(i) * 4, &o, 4);
        else {
            const quint16 s = quint16(o);
            std::memcpy(offsets + size_t(i) * 2, &s, 2);
        }
    };
    for (int i = 0; i < n; ++i) {
        const Column& c = layout.at(i);
        // The offset is written before the null check, so a null column spans zero bytes and the
        // next offset equals this one.
        putOffset(i, used);
        if (readAs<qint16>(message + c.nullOffset)) {
            bitmap[i / 8] = static_cast<unsigned char>(bitmap[i / 8] | (1u << (i % 8)));
            continue;
        }
        const unsigned char* p = message + c.offset;
        if (c.type == SQL_VARYING) {
            const unsigned len = readAs<quint16>(p);
            std::memcpy(data + used, p + 2, len);
            used += len;
        } else if (c.type == SQL_BLOB) {
            const ISC_QUAD q = readAs<ISC_QUAD>(p);
            const quint32 high = quint32(q.gds_quad_high);
            data[used] = kBlobById;
            std::memcpy(data + used + 1, &high, 4);
            std::memcpy(data + used + 5, &q.gds_quad_low, 4);
            used += 9;
        } else {
            std::memcpy(data + used, p, c.length);
            used += c.length;
        }
    }
    // The closing offset marks the end of the last column, so every column's length can be taken
    // as a difference of two offsets.
    putOffset(n, used);
    return row;
}

QByteArray PackedRow::fromValues(const RowLayout& layout, const std::vector<QVariant>& values)
{
    const int n = layout.size();
    std::vector<bool> nulls(size_t(n), false);
    std::vector<unsigned> offsets;
    offsets.reserve(size_t(n) + 1);
    QByteArray data;
    for (int i = 0; i < n; ++i) {
        offsets.push_back(unsigned(data.size()));
        // Columns past the end of values are packed as null.
        const QVariant& v = i < int(values.size()) ? values[size_t(i)] : QVariant();
        if (v.isNull()) {
            nulls[size_t(i)] = true;
            continue;
        }
        appendValue(data, layout.at(i), v);
    }
    offsets.push_back(unsigned(data.size()));
    return assemble(n, nulls, offsets, data);
}

QByteArrayView PackedRow::bytes(const RowLayout& layout, const QByteArray& row, int column)
{
    const PackedView view(row, layout.size());
    // A null column gives a default-constructed view, which reports isNull(), unlike an empty
    // text.
    if (view.isNull(column))
        return {};
    const unsigned from = view.offset(column);
    return QByteArrayView(reinterpret_cast<const char*>(view.data + from), qsizetype(view.offset(column + 1) - from));
}

QVariant PackedRow::value(const RowLayout& layout, const QByteArray& row, int column)
{
    const Column& c = layout.at(column);
    const PackedView view(row, layout.size());
    if (view.isNull(column))
        return nullOf(c);
    const unsigned from = view.offset(column);
    const unsigned len = view.offset(column + 1) - from;
    const unsigned char* p = view.data + from;
    if (c.type == SQL_BLOB) {
        // Inline bytes of a text blob (subtype 1) decode from code page 1254, the encoding
        // appendValue writes strings in. Other inline blobs come back as bytes.
        if (len >= 1 && p[0] == kBlobInline) {
            const QByteArray bytes(reinterpret_cast<const char*>(p + 1), int(len - 1));
            return c.subType == 1 ? QVariant(fromCp1254(bytes)) : QVariant(bytes);
        }
        BlobId id;
        // Otherwise the entry is in by-id form: the tag, then the high and low halves at bytes 1
        // and 5.
        if (len >= 9) {
            id.high = readAs<quint32>(p + 1);
            id.low = readAs<quint32>(p + 5);
        }
        return QVariant::fromValue(id);
    }
    // Non-blob columns pass only their packed span, so a VARYING value decodes from its characters
    // without the message's length prefix.
    return decodeRaw(c, p, len);
}

} // namespace tervona::fb
