// Field access: the current row, the record buffer, old values and the
// calculated fields.
#include "data/dataset.h"

#include "common/cp1254.h"
#include "data/data_error.h"
#include "data/fb/fb_blob.h"

#include <QScopeGuard>
#include <cmath>

namespace tervona {

namespace {

// Only a blob id is resolved. Its contents are read in the given transaction on every call: text
// fields decode them with fromCp1254, and other fields get the raw bytes. Every other value passes
// through unchanged.
QVariant readBlobValue(QVariant v, QMetaType::Type type, fb::Connection& c, fb::Transaction& t)
{
    if (v.userType() != qMetaTypeId<fb::BlobId>())
        return v;
    const QByteArray bytes = fb::readBlob(c, t, v.value<fb::BlobId>());
    return type == QMetaType::QString ? QVariant(fromCp1254(bytes)) : QVariant(bytes);
}

// A null QVariant that still carries the field's type, so views and comparisons see the field's
// type even when empty.
QVariant nullOfType(QMetaType::Type type)
{
    return QVariant(QMetaType(type));
}

// Brings a value to the type of its field, as a typed-in text would be.
QVariant coerce(const FieldDef& def, const QVariant& value, const QString& dataSetName)
{
    // Any null input becomes a null of the field's type before any conversion is tried.
    if (value.isNull())
        return nullOfType(def.type);
    auto fail = [&]() -> QVariant {
        throw DataError(QStringLiteral("'%1' %2 alanı için geçerli bir değer değil").arg(value.toString(), def.name));
    };
    switch (def.type) {
    case QMetaType::QString: {
        // Bytes are decoded with fromCp1254, and doubles are written with up to 15 significant
        // digits.
        QString s = value.userType() == QMetaType::QByteArray ? fromCp1254(value.toByteArray()) : value.toString();
        if (value.userType() == QMetaType::Double)
            s = QString::number(value.toDouble(), 'g', 15);
        // Text longer than a known column size is cut to fit: size 3 turns "ABCDE" into "ABC".
        if (def.size > 0 && s.size() > def.size)
            s.truncate(def.size);
        return s;
    }
    case QMetaType::QByteArray:
        // A blob already written in the data set's transaction goes in by its id.
        if (value.userType() == qMetaTypeId<fb::BlobId>())
            return value;
        return value.toByteArray();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: {
        // For typed text, blanks give null and a comma is read as the decimal point; integer
        // fields reject fractions. Example: "12,5" gives 12.5 for a Double field but fails for
        // Int, while "12,0" gives 12.
        if (value.userType() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.isEmpty())
                return nullOfType(def.type);
            bool ok = false;
            QString normal = t;
            normal.replace(QLatin1Char(','), QLatin1Char('.'));
            const double d = normal.toDouble(&ok);
            if (!ok)
                return fail();
            if (def.type == QMetaType::Double)
                return d;
            if (d != double(qint64(d)))
                return fail();
            return def.type == QMetaType::Int ? QVariant(int(d)) : QVariant(qlonglong(d));
        }
        bool ok = false;
        if (def.type == QMetaType::Double) {
            const double d = value.toDouble(&ok);
            return ok ? QVariant(d) : fail();
        }
        // A double going into an integer field is rounded to the nearest integer, halves away from
        // zero, so 2.5 gives 3.
        const qlonglong n = value.userType() == QMetaType::Double ? qlonglong(std::llround(value.toDouble()))
                                                                   : value.toLongLong(&ok);
        if (value.userType() != QMetaType::Double && !ok)
            return fail();
        return def.type == QMetaType::Int ? QVariant(int(n)) : QVariant(n);
    }
    case QMetaType::QDate: {
        if (value.userType() == QMetaType::QDate)
            return value;
        if (value.userType() == QMetaType::QDateTime)
            return value.toDateTime().date();
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return nullOfType(def.type);
        // The formats are tried in order, and the first that yields a valid date wins.
        for (const char* f : {"d.M.yyyy", "dd.MM.yyyy", "yyyy-MM-dd", "d.M.yy"}) {
            const QDate d = QDate::fromString(t, QLatin1String(f));
            if (d.isValid())
                return d;
        }
        return fail();
    }
    case QMetaType::QDateTime:
        // A bare date becomes a date-time at midnight.
        if (value.userType() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        return value.toDateTime().isValid() ? QVariant(value.toDateTime()) : fail();
    case QMetaType::QTime:
        return value.toTime().isValid() ? QVariant(value.toTime()) : fail();
    case QMetaType::Bool:
        return value.toBool();
    default:
        return value;
    }
}

} // namespace

// ---- Field ----------------------------------------------------------------

const QString& Field::name() const { return dataSet_->fields_[size_t(index_)].name; }
bool Field::isCalculated() const { return dataSet_->fields_[size_t(index_)].isCalculated(); }
int Field::size() const { return dataSet_->fields_[size_t(index_)].size; }
// Value reads and writes go through the data set at call time, so a Field handle follows whatever
// row is current, or is being calculated, when it is used.
QVariant Field::value() const { return dataSet_->currentValue(index_); }
QVariant Field::oldValue() const { return dataSet_->currentOldValue(index_); }
void Field::setValue(const QVariant& value) { dataSet_->assign(index_, value); }
bool Field::isNull() const { return value().isNull(); }

// Whole doubles print without decimals (3.0 as "3"), other doubles with 15 significant digits, and
// dates as day.month.year.
QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.userType() == QMetaType::Double) {
        const double d = v.toDouble();
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    }
    if (v.userType() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

int Field::asInteger() const
{
    const QVariant v = value();
    // Doubles are rounded rather than truncated: 2.6 gives 3.
    return v.userType() == QMetaType::Double ? int(std::llround(v.toDouble())) : v.toInt();
}

double Field::asFloat() const { return value().toDouble(); }
QDate Field::asDate() const { return value().toDate(); }

// ---- DataSet ----------------------------------------------------------------

void DataSet::indexFields()
{
    // Walking backwards lets each insert of an earlier duplicate overwrite a later one under the
    // same upper-case key.
    fieldLookup_.clear();
    // The first of two fields with the same name wins, as a scan would.
    for (int i = int(fields_.size()) - 1; i >= 0; --i)
        fieldLookup_.insert(fields_[size_t(i)].name.toUpper(), i);
}

int DataSet::fieldIndex(const QString& name) const
{
    // Rules name their fields in capitals; other spellings take the
    // upper-cased way.
    auto it = fieldLookup_.constFind(name);
    if (it == fieldLookup_.cend())
        it = fieldLookup_.constFind(name.toUpper());
    return it == fieldLookup_.cend() ? -1 : *it;
}

Field DataSet::field(int index)
{
    if (index < 0 || index >= int(fields_.size()))
        throw DataError(QStringLiteral("%1: alan sırası geçersiz: %2").arg(name_).arg(index));
    return Field(this, index);
}

Field DataSet::fieldByName(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DataError(QStringLiteral("%1: %2 alanı bulunamadı").arg(name_, name));
    return Field(this, i);
}

QByteArrayView DataSet::storedBytes(int row, int fieldIndex) const
{
    // Calculated field indexes lie at or beyond the layout size, so they fall into this empty
    // result too.
    if (row < 0 || row >= int(rows_.size()) || fieldIndex < 0 || fieldIndex >= layout_.size()
        || rows_[size_t(row)].isEmpty())
        return {};
    return fb::PackedRow::bytes(layout_, rows_[size_t(row)], fieldIndex);
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const FieldDef& d : fields_)
        names << d.name;
    return names;
}

// Always returns one value per database column; a row out of range or not yet written yields
// all-invalid values.
std::vector<QVariant> DataSet::decodeRow(int row) const
{
    std::vector<QVariant> values(size_t(layout_.size()));
    if (row < 0 || row >= int(rows_.size()) || rows_[size_t(row)].isEmpty())
        return values;
    for (int i = 0; i < layout_.size(); ++i)
        values[size_t(i)] = fb::PackedRow::value(layout_, rows_[size_t(row)], i);
    return values;
}

// Calculated fields come after the database columns, so index minus the layout size picks their
// slot. While onCalcFields runs, calcTarget_ redirects both kinds of read to the row being
// computed, so the handler sees that row's values.
QVariant DataSet::currentValue(int index)
{
    const FieldDef& def = fields_[size_t(index)];
    const int dbCount = layout_.size();
    if (def.isCalculated()) {
        const size_t ci = size_t(index - dbCount);
        if (calcTarget_)
            return ci < calcTarget_->size() ? (*calcTarget_)[ci] : QVariant();
        return ci < calcBuffer_.size() ? calcBuffer_[ci] : nullOfType(def.type);
    }
    const int row = calcTarget_ ? calcRow_ : current_;
    // The row being edited is read from the buffer, including while its calculated fields are
    // being computed.
    if (isEditing() && row == current_)
        return readBlobValue(buffer_[size_t(index)], def.type, *connection_, *transaction_);
    if (row < 0 || row >= int(rows_.size()) || rows_[size_t(row)].isEmpty())
        return nullOfType(def.type);
    if (!layout_.at(index).isBlob())
        return fb::PackedRow::value(layout_, rows_[size_t(row)], index);
    return readBlobValue(fb::PackedRow::value(layout_, rows_[size_t(row)], index), def.type, *connection_,
                         *transaction_);
}

// Old values exist only while editing; otherwise the current value is returned, and calculated
// fields never have a separate old value.
QVariant DataSet::currentOldValue(int index)
{
    const FieldDef& def = fields_[size_t(index)];
    if (def.isCalculated())
        return currentValue(index);
    if (isEditing())
        return readBlobValue(oldBuffer_[size_t(index)], def.type, *connection_, *transaction_);
    return currentValue(index);
}

// Calculated fields accept values only inside onCalcFields, into the row being computed. Database
// fields accept them only while editing, after coercion. Each assignment recomputes the calculated
// fields so they follow the typed value.
void DataSet::assign(int index, const QVariant& value)
{
    const FieldDef& def = fields_[size_t(index)];
    if (def.isCalculated()) {
        if (!calcTarget_)
            throw DataError(QStringLiteral("%1: hesaplanan %2 alanına yalnızca hesaplama sırasında değer verilir")
                                .arg(name_, def.name));
        (*calcTarget_)[size_t(index - layout_.size())] = coerce(def, value, name_);
        return;
    }
    if (!isEditing())
        throw DataError(QStringLiteral("%1: kayıt düzenleme veya ekleme durumunda değil").arg(name_));
    buffer_[size_t(index)] = coerce(def, value, name_);
    modified_ = true;
    recalcCurrent();
    notify({DataSetChange::RowChanged, current_, current_});
}

// Every calculated slot starts as a typed null. onCalcFields then runs with calcRow_ and
// calcTarget_ pointing at row and values. The previous pair is restored on exit, even after an
// exception, so a calculation started from inside another returns to the outer one.
void DataSet::computeCalculated(int row, std::vector<QVariant>& values)
{
    values.assign(calculatedDefs_.size(), QVariant());
    for (size_t i = 0; i < calculatedDefs_.size(); ++i)
        values[i] = nullOfType(calculatedDefs_[i].type);
    // With no handler, no calculated fields or no row, the typed nulls stand.
    if (!onCalcFields || calculatedDefs_.empty() || row < 0)
        return;
    const int savedRow = calcRow_;
    std::vector<QVariant>* savedTarget = calcTarget_;
    calcRow_ = row;
    calcTarget_ = &values;
    const auto restore = qScopeGuard([&] {
        calcRow_ = savedRow;
        calcTarget_ = savedTarget;
    });
    onCalcFields(*this);
}

void DataSet::recalcCurrent()
{
    if (calculatedDefs_.empty())
        return;
    // Calculated values are computed for the current row, or as nulls when current_ is -1.
    computeCalculated(current_, calcBuffer_);
    // Views read from the cache; while they are not told (a walk over every
    // row), what they would read is computed when they ask.
    if (current_ >= 0 && !isEditing() && disabledCount_ == 0)
        calcCache_[current_] = calcBuffer_;
}

// The current row's buffer and calculated values come from currentValue. For other rows,
// calculated values are computed once per row and kept in calcCache_, and database values are
// decoded from the stored bytes.
QVariant DataSet::valueAt(int row, int fieldIndex)
{
    if (row == current_ && (isEditing() || fields_[size_t(fieldIndex)].isCalculated()))
        return currentValue(fieldIndex);
    // Rows are fetched one at a time until the requested row exists or the cursor runs out; a row
    // still past the end then gives an invalid QVariant.
    while (row >= int(rows_.size()) && fetchOne()) {
    }
    if (row < 0 || row >= int(rows_.size()) || fieldIndex < 0 || fieldIndex >= int(fields_.size()))
        return {};
    const FieldDef& def = fields_[size_t(fieldIndex)];
    if (def.isCalculated()) {
        auto it = calcCache_.find(row);
        if (it == calcCache_.end()) {
            std::vector<QVariant> values;
            computeCalculated(row, values);
            it = calcCache_.emplace(row, std::move(values)).first;
        }
        return it->second[size_t(fieldIndex - layout_.size())];
    }
    // An insert slot not yet written reads as typed nulls.
    if (rows_[size_t(row)].isEmpty())
        return nullOfType(def.type);
    return readBlobValue(fb::PackedRow::value(layout_, rows_[size_t(row)], fieldIndex), def.type, *connection_,
                         *transaction_);
}

} // namespace tervona
