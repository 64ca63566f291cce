#pragma once

#include "data/dataset_field.h"
#include "data/fb/fb_row.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
class Statement;
class Cursor;
}

enum class DataSetState { Inactive, Browse, Edit, Insert };

// A save that found the row changed by someone else since it was read.
struct UpdateConflict {
    struct Column {
        QString field;
        QVariant read;    // when the edit began
        QVariant mine;    // what this workstation would save
        QVariant theirs;  // what the database holds now
    };
    QString table;
    bool rowGone = false;         // deleted meanwhile
    std::vector<Column> columns;  // the changed columns the other changed too
    // The other changed only columns to what this save writes as well (two
    // saves deriving the same code): nothing to ask.
    bool settled = false;
};
enum class UpdateConflictChoice { Overwrite, Reload };

// What a view of a data set is told after a change.
struct DataSetChange {
    enum Kind {
        Reset,         // opened, closed or re-read as a whole
        RowsFetched,   // rows first..last were read from the server
        RowInserted,   // a row was added at first (insert state or posted)
        RowRemoved,    // the row at first was deleted or an insert cancelled
        RowChanged,    // the values of row first changed
        CurrentMoved,  // the current row is now first
        StateChanged,
    };
    Kind kind;
    int first = -1;
    int last = -1;
};

// An editable data set over one select statement: rows are read from the
// server only as far as they are looked at, edited in a record buffer and
// written back through insert, modify and delete statements whose
// ":FIELD" parameters carry the new values and ":OLD_FIELD" the values the
// row had when the edit began. Every rule of the program hangs on its
// events; a SilentAbort thrown from an event stops the operation in
// progress and leaves the data set as it was before it.
class DataSet {
public:
    using Event = std::function<void(DataSet&)>;
    using Listener = std::function<void(const DataSetChange&)>;

    DataSet(fb::Connection& connection, fb::Transaction& transaction, QString name = {});
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const QString& name() const { return name_; }
    fb::Connection& connection() const { return *connection_; }
    fb::Transaction& transaction() const { return *transaction_; }

    // Statements. Changing the select text closes the data set. Insert,
    // modify, delete and refresh statements left empty are built from the
    // select's table, its key being the first column.
    const QStringList& selectSql() const { return selectSql_; }
    void setSelectSql(const QStringList& lines);
    void setSelectSql(const QString& text);
    QString selectText() const { return selectSql_.join(QStringLiteral("\r\n")); }
    QString insertSql, modifySql, deleteSql, refreshSql;
    // Table the built statements write to; by default the first table
    // named after FROM in the select.
    QString updateTable;
    // When set, a successful post or delete commits the transaction
    // keeping it open, and a cancel rolls it back keeping it open, before
    // the after-event runs.
    bool autoCommit = false;
    // Values for ":NAME" parameters of the select text.
    void setParam(const QString& name, const QVariant& value) { selectParams_[name.toUpper()] = value; }

    // Calculated fields: filled by onCalcFields for every row looked at.
    void addCalculatedField(const QString& name, QMetaType::Type type = QMetaType::QString);

    // Events.
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, onNewRecord, afterInsert;
    Event beforeEdit, afterEdit;
    Event beforePost, afterPost;
    // Runs when the row has been written in the transaction, before it is
    // committed or shown as saved: work that must stand or fall with the
    // row. An exception from it takes the write back (to a savepoint taken
    // before it) and leaves the record in edit with what was typed.
    Event afterWrite;
    Event beforeCancel, afterCancel;
    Event beforeDelete, afterDelete;
    Event beforeRefresh, afterRefresh;
    Event beforeScroll, afterScroll;
    Event onCalcFields;
    // When set, a save of an edited row writes only while the changed
    // columns still hold the values read when the edit began; otherwise
    // this is asked: Overwrite writes all the same, Reload (and a row
    // deleted meanwhile) drops the edit, re-reads the row and stops the
    // save with SilentAbort. Every save then re-reads its row, so the
    // record shows what the database holds. Applies to the built modify
    // statement only (not to modifySql).
    std::function<UpdateConflictChoice(DataSet&, const UpdateConflict&)> onUpdateConflict;

    int subscribe(Listener listener);
    void unsubscribe(int id);
    // Editors that may hold what the user typed (a date not finished yet)
    // hand it over when post asks, before the before-post event; one that
    // cannot stops the post by throwing.
    int addEditorCommit(std::function<void()> commit);
    void removeEditorCommit(int id);
    // While disabled, views are not told of changes; enabling tells them
    // to read everything again.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabledCount_ > 0; }

    void open();
    void close();
    bool isActive() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }
    bool isEditing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    // True once a field of the record buffer was given a value.
    bool isModified() const { return modified_; }

    void first();
    void prior();
    void next();
    void last();
    int moveBy(int distance);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const;
    // Index of the current row among the rows read so far; -1 when none.
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    bool locate(const QString& fieldName, const QVariant& value);

    // Rows read so far, and reading more of them on demand.
    int fetchedCount() const { return int(rows_.size()); }
    bool allFetched() const { return !cursor_; }
    int fetchMore(int count);
    void fetchAll();
    // Counts every row by reading them all; lists use row counting by SQL.
    int recordCount();

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    // Re-reads the current row; a data set whose select cannot be re-read
    // row by row is re-opened on the same record.
    void refresh();
    // Closes and re-opens the data set and returns to the row with the
    // same first field; after-scroll handling runs once, at the end.
    void requeryKeepPosition();

    int fieldCount() const { return int(fields_.size()); }
    Field field(int index);
    Field fieldByName(const QString& name);  // throws DataError for an unknown name
    int fieldIndex(const QString& name) const;  // -1 for an unknown name
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;
    QVariant value(const QString& name) { return fieldByName(name).value(); }
    void setValue(const QString& name, const QVariant& value) { fieldByName(name).setValue(value); }
    QVariant oldValue(const QString& name) { return fieldByName(name).oldValue(); }

    // A value of any row read so far, for views; calculated fields are
    // computed for that row.
    QVariant valueAt(int row, int fieldIndex);

    const FieldDef& fieldDef(int index) const { return fields_[size_t(index)]; }

    // The bytes a database field of a row read so far is kept in: texts in
    // the connection's character set as the server sent them, numbers and
    // dates as the server lays them out (rowLayout() tells which). A null
    // view for a null value, a calculated field and a row not yet written.
    // The record being edited is in its buffer, not here. For formatting
    // many rows without building a value for every field.
    QByteArrayView storedBytes(int row, int fieldIndex) const;
    const fb::RowLayout& rowLayout() const { return layout_; }

private:
    friend class Field;

    QVariant currentValue(int index);
    QVariant currentOldValue(int index);
    void assign(int index, const QVariant& value);

    void notify(const DataSetChange& change);
    void fire(const Event& e) { if (e) e(*this); }
    bool fetchOne();
    void ensureActive(const char* operation) const;
    // Moving away from a record being edited keeps it when it was changed
    // and drops it otherwise.
    void checkBrowseMode();
    void moveTo(int row);
    void beginInsert(int at);
    std::vector<QVariant> decodeRow(int row) const;
    void computeCalculated(int row, std::vector<QVariant>& values);
    void recalcCurrent();
    void bindRow(fb::Statement& st, const std::vector<QVariant>& now, const std::vector<QVariant>& old);
    QString tableName() const;
    QString keyField() const;
    QString buildInsertSql() const;
    QString buildModifySql(const std::vector<int>& changed, bool unchangedByOthers) const;
    bool writeRecord();  // false: the clerk chose to reload
    UpdateConflict readConflict(const std::vector<int>& changed);
    void rereadCurrent();
    QString buildDeleteSql() const;
    QString buildRefreshSql() const;
    quint64 executeWrite(const QString& sql, const std::vector<QVariant>& now, const std::vector<QVariant>& old);
    void setState(DataSetState s);
    void resetRows();

    QString name_;
    fb::Connection* connection_;
    fb::Transaction* transaction_;
    QStringList selectSql_;
    std::map<QString, QVariant> selectParams_;

    std::unique_ptr<fb::Statement> select_;
    std::unique_ptr<fb::Cursor> cursor_;
    fb::RowLayout layout_;
    std::vector<FieldDef> fields_;
    QHash<QString, int> fieldLookup_;  // upper-case name -> index
    void indexFields();
    std::vector<FieldDef> calculatedDefs_;

    std::vector<QByteArray> rows_;
    std::map<int, std::vector<QVariant>> calcCache_;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    DataSetState state_ = DataSetState::Inactive;
    std::vector<QVariant> buffer_;     // record buffer while editing
    std::vector<QVariant> oldBuffer_;  // values before the edit
    std::vector<QVariant> calcBuffer_; // calculated values of the current row
    int calcRow_ = -1;                 // row onCalcFields is computing; -1: current
    std::vector<QVariant>* calcTarget_ = nullptr;
    bool modified_ = false;
    // Write and refresh statements prepared for this opening, by their text;
    // one that failed is prepared anew.
    std::map<QString, std::unique_ptr<fb::Statement>> statements_;
    fb::Statement& preparedStatement(const QString& sql);

    std::map<int, Listener> listeners_;
    std::map<int, std::function<void()>> editorCommits_;
    int nextListenerId_ = 1;
    int disabledCount_ = 0;
};

} // namespace tervona
