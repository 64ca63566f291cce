#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace Firebird {
class IMessageMetadata;
}

namespace tervona::fb {

// One column of a result set, as the server describes it.
struct Column {
    QString name;      // alias, or the field name when there is no alias
    QString field;     // name of the underlying table column
    QString relation;  // table of the underlying column, empty for expressions
    unsigned type = 0; // SQL_* without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charSet = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;

    bool isText() const;
    bool isBlob() const;
    bool isTextBlob() const { return isBlob() && subType == 1; }
};

// The columns of a result set and where each sits in the output message.
class RowLayout {
public:
    RowLayout() = default;
    explicit RowLayout(Firebird::IMessageMetadata* meta);

    int size() const { return int(columns_.size()); }
    const Column& at(int i) const { return columns_[size_t(i)]; }
    const std::vector<Column>& columns() const { return columns_; }
    int indexOf(const QString& name) const;  // case-insensitive; -1 when absent
    unsigned messageLength() const { return messageLength_; }

private:
    std::vector<Column> columns_;
    QHash<QString, int> index_;
    unsigned messageLength_ = 0;
};

// A blob column holds only the blob id; the blob is read on demand.
struct BlobId {
    quint32 high = 0;
    quint32 low = 0;
};

// Value of a column straight from an output message. Blob columns give
// a BlobId (QVariant::fromValue) that the caller reads when needed.
QVariant decodeMessageValue(const Column& c, const unsigned char* message);

// Rows cached by data sets are kept packed: a null bitmap, an offset per
// column and the column bytes (texts as code page 1254 bytes). That keeps
// a cached member row near the size of its data.
class PackedRow {
public:
    static QByteArray fromMessage(const RowLayout& layout, const unsigned char* message);
    static QByteArray fromValues(const RowLayout& layout, const std::vector<QVariant>& values);
    static QVariant value(const RowLayout& layout, const QByteArray& row, int column);
    // The bytes of one column as packed: a text's characters, a number or
    // date as in the message, a blob's tag and id or bytes. A null view for
    // a null value.
    static QByteArrayView bytes(const RowLayout& layout, const QByteArray& row, int column);
};

} // namespace tervona::fb

Q_DECLARE_METATYPE(tervona::fb::BlobId)
