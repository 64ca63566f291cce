/*
 * Prepares and runs SQL statements on a connection and transaction, binding QVariant parameters
 * and reading results. prepare() parses named parameters, fetches the input and output metadata
 * and builds the shared RowLayout, and setParam stores values until they are needed. execute() and
 * openCursor() build the input message through inputMessage(), which picks a wire type for each
 * value with slotFor and rebuilds the input metadata only when those choices change. execute()
 * keeps only the first row of a select, while openCursor() returns a Cursor that fetches into its
 * own buffer. After a refused call, afterRefusal pings the connection before the error is
 * rethrown.
 */
#include "data/fb/fb_statement.h"

#include "common/cp1254.h"
#include "data/fb/fb_api.h"
#include "data/fb/fb_charsets.h"
#include "data/fb/fb_blob.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_transaction.h"
#include "data/fb/named_params.h"

#include <ibase.h>

#include <cstring>

namespace tervona::fb {

namespace {


template <typename T>
void writeAs(unsigned char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// How one bound value travels: the wire type chosen for it and, for
// texts, the bytes already encoded for the column's character set.
struct Slot {
    unsigned type = 0;   // 0: keep the declared type
    // Bytes this parameter takes in the message; for texts it is at least 1.
    unsigned length = 0;
    unsigned charSet = 0;
    QByteArray bytes;
};

bool isTextType(unsigned t)
{
    return t == SQL_TEXT || t == SQL_VARYING;
}

QByteArray encodeText(const QVariant& v, unsigned charSet)
{
    if (v.userType() == QMetaType::QByteArray)
        return v.toByteArray();
    if (isUtf8CharSet(charSet))
        return v.toString().toUtf8();
    return toCp1254(v.toString());
}

// Chooses the wire type from the value rather than the column and leaves conversion to the server:
// an int bound to a scaled numeric column travels as SQL_INT64. Nulls and blob columns keep the
// declared type (type 0).
Slot slotFor(const QVariant& v, unsigned declaredType, unsigned declaredCharSet)
{
    Slot s;
    if (v.isNull() || declaredType == SQL_BLOB)
        return s;
    switch (v.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        // Text bound to a text column uses that column's character set; text bound to any other
        // column is sent as WIN1254.
        s.charSet = isTextType(declaredType) ? declaredCharSet : kCharSetWin1254;
        s.bytes = encodeText(v, s.charSet);
        s.type = SQL_VARYING;
        // The declared length is at least 1 even for an empty string, while the written length
        // prefix stays 0.
        s.length = unsigned(std::max<qsizetype>(1, s.bytes.size()));
        break;
    }
    case QMetaType::Bool:
        // A bool bound to a BOOLEAN column keeps the declared type, and writeDeclared stores it as
        // one byte. For any other column it travels as 0 or 1 in an SQL_INT64.
        if (declaredType == SQL_BOOLEAN)
            return s;
        s.type = SQL_INT64;
        s.length = 8;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        s.type = SQL_INT64;
        s.length = 8;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        s.type = SQL_DOUBLE;
        s.length = 8;
        break;
    case QMetaType::QDate:
        s.type = SQL_TYPE_DATE;
        s.length = 4;
        break;
    case QMetaType::QTime:
        s.type = SQL_TYPE_TIME;
        s.length = 4;
        break;
    case QMetaType::QDateTime:
        s.type = SQL_TIMESTAMP;
        s.length = 8;
        break;
    default:
        // anything else travels as its text
        s.charSet = isTextType(declaredType) ? declaredCharSet : kCharSetWin1254;
        s.bytes = encodeText(v.toString(), s.charSet);
        s.type = SQL_VARYING;
        s.length = unsigned(std::max<qsizetype>(1, s.bytes.size()));
        break;
    }
    return s;
}

ISC_DATE encodeDate(const QDate& d)
{
    return util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
}

ISC_TIME encodeTime(const QTime& t)
{
    return util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()), unsigned(t.msec() * 10));
}

// Writes a value for a column whose type was kept as declared (nulls,
// blobs, booleans).
void writeDeclared(unsigned char* p, const QVariant& v, unsigned type, int subType, Connection& c, Transaction& t)
{
    // A value that already holds a BlobId is bound by that id. Any other value is first written to
    // a new blob in this transaction (strings as code page 1254), and the new id is bound.
    if (type == SQL_BLOB) {
        QByteArray bytes;
        if (v.userType() == qMetaTypeId<BlobId>()) {
            const BlobId id = v.value<BlobId>();
            ISC_QUAD q;
            q.gds_quad_high = ISC_LONG(id.high);
            q.gds_quad_low = id.low;
            writeAs(p, q);
            return;
        }
        bytes = v.userType() == QMetaType::QString ? toCp1254(v.toString()) : v.toByteArray();
        const BlobId id = writeBlob(c, t, bytes);
        ISC_QUAD q;
        q.gds_quad_high = ISC_LONG(id.high);
        q.gds_quad_low = id.low;
        writeAs(p, q);
    } else if (type == SQL_BOOLEAN) {
        p[0] = v.toBool() ? 1 : 0;
    }
}

} // namespace

// ---- Cursor --------------------------------------------------------------

Cursor::Cursor(Firebird::IResultSet* rs, std::shared_ptr<const RowLayout> layout)
    : resultSet_(rs), layout_(std::move(layout)), buffer_(layout_->messageLength())
{
}

Cursor::~Cursor()
{
    try {
        close();
    } catch (const FbError&) {
        if (resultSet_)
            resultSet_->release();
        resultSet_ = nullptr;
    }
}

bool Cursor::fetch()
{
    if (!resultSet_)
        return false;
    // Returns false at the end of the result set as well as when no set is open; each fetched row
    // lands in buffer_.
    const int rc = call([&](auto* st) { return resultSet_->fetchNext(st, buffer_.data()); });
    return rc == Firebird::IStatus::RESULT_OK;
}

void Cursor::close()
{
    if (!resultSet_)
        return;
    // resultSet_ is cleared first, so calling close() again does nothing and a failed close leaves
    // no pointer to be closed twice.
    Firebird::IResultSet* rs = resultSet_;
    resultSet_ = nullptr;
    try {
        call([&](auto* st) { rs->close(st); });
    } catch (const FbError&) {
        // the transaction that owned the cursor already ended it
        rs->release();
    }
}

// An unknown name gives an invalid QVariant.
QVariant Cursor::value(const QString& name) const
{
    const int i = layout_->indexOf(name);
    return i < 0 ? QVariant() : value(i);
}

// ---- Statement -----------------------------------------------------------

Statement::Statement(Connection& connection, Transaction& transaction)
    : connection_(&connection), transaction_(&transaction), layout_(std::make_shared<RowLayout>())
{
}

Statement::~Statement()
{
    free();
}

void Statement::free()
{
    // Releases each interface once and nulls its pointer, so free() may run repeatedly, since
    // prepare() calls it and so does the destructor.
    auto release = [](auto*& p) {
        if (p)
            p->release();
        p = nullptr;
    };
    release(cachedInput_);
    release(declaredInput_);
    release(output_);
    if (statement_) {
        try {
            call([&](auto* st) { statement_->free(st); });
        } catch (const FbError&) {
            statement_->release();  // the connection is gone
        }
        statement_ = nullptr;
    }
    cachedSignature_.clear();
    params_.clear();
    paramNames_.clear();
    // A fresh layout replaces the old one rather than clearing it: cursors already opened hold the
    // old layout through shared_ptr and keep using it.
    layout_ = std::make_shared<RowLayout>();
    hasOutputRow_ = false;
}

void Statement::afterRefusal(const FbError& e)
{
    // The client library keeps what it has to tell the server about a
    // refused statement for the next call; when that call finds the server
    // gone, it reports the refusal once more instead of the lost connection
    // (a refused delete, then the server stopped: the next save said "no
    // permission for DELETE"). One round trip now, while the server
    // answers, leaves nothing behind. Not when the connection itself failed.
    const DbErrorKind kind = e.facts().kind;
    if (kind != DbErrorKind::ConnectionLost && kind != DbErrorKind::NetworkUnreachable)
        connection_->ping();
}

void Statement::prepare(const QString& sql)
{
    // Drops any earlier statement, metadata and parameters, so the same Statement can be prepared
    // again.
    free();
    sql_ = sql;
    const NamedParamSql parsed = parseNamedParams(sql);
    // The SQL returned by parseNamedParams is sent encoded as code page 1254.
    const QByteArray text = toCp1254(parsed.sql);
    Firebird::IAttachment* att = connection_->raw();
    if (!att)
        throw FbError(QStringLiteral("Veritabanı bağlantısı açık değil"), {}, {});
    Firebird::ITransaction* tra = transaction_->raw();
    try {
        statement_ = call([&](auto* st) {
            return att->prepare(st, tra, unsigned(text.size()), text.constData(), SQL_DIALECT_V6,
                                Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        });
    } catch (const FbError& e) {
        afterRefusal(e);
        throw;
    }
    call([&](auto* st) {
        declaredInput_ = statement_->getInputMetadata(st);
        output_ = statement_->getOutputMetadata(st);
    });
    paramNames_ = parsed.names;
    const unsigned count = call([&](auto* st) { return declaredInput_->getCount(st); });
    params_.assign(count, QVariant());
    // Pads paramNames_ with empty names up to the server's parameter count, so name i lines up
    // with params_ entry i even when fewer names were parsed.
    while (paramNames_.size() < qsizetype(count))
        paramNames_ << QString();
    layout_ = std::make_shared<RowLayout>(output_);
    outputBuffer_.assign(layout_->messageLength(), 0);
}

void Statement::setParam(int index, const QVariant& value)
{
    if (index < 0 || index >= int(params_.size()))
        throw FbError(QStringLiteral("Parametre sırası geçersiz: %1").arg(index), {}, {});
    params_[size_t(index)] = value;
}

// Sets every parameter with this name, compared case-insensitively, so a name used twice receives
// the value in both places. Returns false when no name matches.
bool Statement::setParam(const QString& name, const QVariant& value)
{
    bool found = false;
    for (int i = 0; i < paramNames_.size(); ++i) {
        if (paramNames_.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            params_[size_t(i)] = value;
            found = true;
        }
    }
    return found;
}

// Keeps the parameter count and makes each value null.
void Statement::clearParams()
{
    std::fill(params_.begin(), params_.end(), QVariant());
}

Firebird::IMessageMetadata* Statement::inputMessage(std::vector<unsigned char>& buffer)
{
    const unsigned count = unsigned(params_.size());
    // With no parameters, the caller passes no metadata and a null data pointer.
    if (count == 0) {
        buffer.clear();
        return nullptr;
    }
    return call([&](auto* st) -> Firebird::IMessageMetadata* {
        std::vector<Slot> wire(count);
        QByteArray signature;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned declaredType = declaredInput_->getType(st, i) & ~1u;
            wire[i] = slotFor(params_[i], declaredType, declaredInput_->getCharSet(st, i));
            // The signature joins the type, length and character set of every slot; an equal
            // signature means the cached metadata still fits.
            signature.append(reinterpret_cast<const char*>(&wire[i].type), sizeof(unsigned));
            signature.append(reinterpret_cast<const char*>(&wire[i].length), sizeof(unsigned));
            signature.append(reinterpret_cast<const char*>(&wire[i].charSet), sizeof(unsigned));
        }
        // Example: binding "ab" and then "abc" to the same parameter changes its length from 2 to
        // 3, so the metadata is rebuilt; binding "xy" after "ab" reuses the cached one.
        if (!cachedInput_ || signature != cachedSignature_) {
            Firebird::IMetadataBuilder* b = declaredInput_->getBuilder(st);
            // Releases the builder when the lambda exits, including when a builder call throws.
            struct Release {
                Firebird::IMetadataBuilder* b;
                ~Release() { b->release(); }
            } release{b};
            for (unsigned i = 0; i < count; ++i) {
                const Slot& s = wire[i];
                // Type 0 slots keep the declared description that getBuilder copied.
                if (s.type == 0)
                    continue;
                // Adding 1 sets the low bit, the nullable flag that is masked off with ~1u
                // wherever types are read.
                b->setType(st, i, s.type + 1);
                b->setSubType(st, i, 0);
                b->setScale(st, i, 0);
                b->setLength(st, i, s.length);
                if (s.type == SQL_VARYING)
                    b->setCharSet(st, i, s.charSet);
            }
            if (cachedInput_)
                cachedInput_->release();
            cachedInput_ = b->getMetadata(st);
            cachedSignature_ = signature;
        }
        Firebird::IMessageMetadata* m = cachedInput_;
        buffer.assign(m->getMessageLength(st), 0);
        for (unsigned i = 0; i < count; ++i) {
            const QVariant& v = params_[i];
            unsigned char* p = buffer.data() + m->getOffset(st, i);
            // The null indicator is written for every parameter: -1 for null and 0 otherwise.
            writeAs<qint16>(buffer.data() + m->getNullOffset(st, i), v.isNull() ? -1 : 0);
            if (v.isNull())
                continue;
            const Slot& s = wire[i];
            switch (s.type) {
            case SQL_VARYING:
                writeAs<quint16>(p, quint16(s.bytes.size()));
                std::memcpy(p + 2, s.bytes.constData(), size_t(s.bytes.size()));
                break;
            case SQL_INT64:
                // A bool bound as SQL_INT64 becomes 0 or 1 here.
                writeAs<qint64>(p, v.toLongLong());
                break;
            case SQL_DOUBLE:
                writeAs<double>(p, v.toDouble());
                break;
            case SQL_TYPE_DATE:
                writeAs(p, encodeDate(v.toDate()));
                break;
            case SQL_TYPE_TIME:
                writeAs(p, encodeTime(v.toTime()));
                break;
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP ts;
                ts.timestamp_date = encodeDate(v.toDateTime().date());
                ts.timestamp_time = encodeTime(v.toDateTime().time());
                writeAs(p, ts);
                break;
            }
            default:
                // Type 0 slots (blob and boolean columns) keep their declared type, so the type is
                // read back from the metadata for writeDeclared.
                writeDeclared(p, v, m->getType(st, i) & ~1u, m->getSubType(st, i), *connection_, *transaction_);
                break;
            }
        }
        return m;
    });
}

void Statement::execute()
{
    if (!statement_)
        throw FbError(QStringLiteral("Komut hazırlanmadı"), {}, {});
    hasOutputRow_ = false;
    // A select run through execute() opens a cursor, copies only its first row into outputBuffer_
    // and then closes the cursor; value() reads that copied row.
    if (isSelect()) {
        auto cursor = openCursor();
        if (cursor->fetch()) {
            // Copies the full output message length, the same size the cursor's buffer was given
            // from the shared layout.
            std::memcpy(outputBuffer_.data(), cursor->message(), outputBuffer_.size());
            hasOutputRow_ = true;
        }
        cursor->close();
        return;
    }
    std::vector<unsigned char> in;
    Firebird::IMessageMetadata* inMeta = inputMessage(in);
    Firebird::ITransaction* tra = transaction_->raw();
    // A statement without output columns passes neither output metadata nor a buffer.
    const bool hasOutput = layout_->size() > 0;
    try {
        call([&](auto* st) {
            statement_->execute(st, tra, inMeta, in.empty() ? nullptr : in.data(), hasOutput ? output_ : nullptr,
                                hasOutput ? outputBuffer_.data() : nullptr);
        });
    } catch (const FbError& e) {
        afterRefusal(e);
        throw;
    }
    // For a non-select with output columns the server has filled outputBuffer_, so value() can
    // read it.
    hasOutputRow_ = hasOutput;
}

std::unique_ptr<Cursor> Statement::openCursor()
{
    if (!statement_)
        throw FbError(QStringLiteral("Komut hazırlanmadı"), {}, {});
    std::vector<unsigned char> in;
    Firebird::IMessageMetadata* inMeta = inputMessage(in);
    Firebird::ITransaction* tra = transaction_->raw();
    Firebird::IResultSet* rs = nullptr;
    try {
        rs = call([&](auto* st) {
            return statement_->openCursor(st, tra, inMeta, in.empty() ? nullptr : in.data(), output_, 0);
        });
    } catch (const FbError& e) {
        afterRefusal(e);
        throw;
    }
    // The cursor shares layout_, so a later prepare() or free() replaces the statement's layout
    // without changing the cursor's.
    return std::unique_ptr<Cursor>(new Cursor(rs, layout_));
}

QVariant Statement::value(int column) const
{
    // Gives an invalid QVariant when no row was returned or the column is out of range.
    if (!hasOutputRow_ || column < 0 || column >= layout_->size())
        return {};
    return decodeMessageValue(layout_->at(column), outputBuffer_.data());
}

quint64 Statement::affectedRows()
{
    return call([&](auto* st) { return statement_->getAffectedRecords(st); });
}

unsigned Statement::type()
{
    return call([&](auto* st) { return statement_->getType(st); });
}

bool Statement::isSelect()
{
    const unsigned t = type();
    return t == isc_info_sql_stmt_select || t == isc_info_sql_stmt_select_for_upd;
}

void Statement::run(Connection& c, Transaction& t, const QString& sql, const QVariantList& params)
{
    Statement s(c, t);
    s.prepare(sql);
    // params fill positions 0 to n-1; passing more values than the statement has parameters makes
    // setParam throw.
    for (int i = 0; i < params.size(); ++i)
        s.setParam(i, params.at(i));
    s.execute();
}

QVariant Statement::scalar(Connection& c, Transaction& t, const QString& sql, const QVariantList& params)
{
    Statement s(c, t);
    s.prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        s.setParam(i, params.at(i));
    s.execute();
    // The first column of the first row, or an invalid QVariant when the statement returned no
    // row.
    return s.value(0);
}

} // namespace tervona::fb
