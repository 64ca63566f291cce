#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tervona::paradox {

class CodePageText;

// The column kinds of an old table, by their type byte.
enum FieldType : quint8 {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Blob = 0x0D,
    FormattedMemo = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    AutoIncrement = 0x16,
    Bcd = 0x17,
    Bytes = 0x18,
};

struct Field {
    QString name;
    quint8 type = 0;
    int length = 0;  // bytes in the record
    int offset = 0;  // from the start of the record
};

// A value that cannot be read: a memo pointing outside its file, a text
// in a code page the system does not know.
struct TableError : std::runtime_error {
    explicit TableError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// One table file of the previous version (a desktop table with the
// extension ".DB"), read whole and checked before anything is taken from
// it: the header, the column list and the chain of data blocks must agree
// with each other and with the size of the file. Memo columns are read
// from the ".MB" file beside the table.
class Table {
public:
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;

    // The table at path, its memo file found beside it whatever the case
    // of its name. Empty, with the reason in *problem, when the file is
    // missing or its bytes are not a table this reader understands.
    static std::optional<Table> open(const QString& path, QString* problem);
    // The same from bytes; memo is null when there is no memo file.
    static std::optional<Table> fromBytes(const QByteArray& table, const QByteArray& memo, QString* problem);

    int recordCount() const { return int(records_.size()); }
    int codePage() const { return codePage_; }
    const std::vector<Field>& fields() const { return fields_; }
    // -1 when there is no column of that name (compared without case).
    int fieldIndex(const QString& name) const;

    // The value of a column in a record, in the table's own record order:
    // text and memo as text, dates as QDate, whole numbers as qlonglong,
    // numbers and money as double, yes/no as bool; an empty value and a
    // column kind the program does not import as a null QVariant. Throws
    // TableError when the value cannot be read.
    QVariant value(int record, int field) const;

    // Reads every value of the named columns once; throws TableError
    // naming the first record that cannot be read.
    void checkValues(const std::vector<int>& fields) const;

private:
    Table();
    QString text(const char* bytes, int length) const;
    QString memo(const char* bytes, int length) const;

    QByteArray bytes_;
    QByteArray memo_;
    bool hasMemoFile_ = false;
    int recordSize_ = 0;
    int codePage_ = 0;
    std::vector<Field> fields_;
    std::vector<int> records_;  // offsets of the records in bytes_
    std::unique_ptr<CodePageText> decoder_;
};

// A file of a folder, found whatever the case of its name; empty when
// there is none.
QString FindFileAnyCase(const QString& folder, const QString& fileName);

} // namespace tervona::paradox
