// Editing: the record buffer, posting through the write statements,
// cancelling, deleting and refreshing.
#include "data/dataset.h"

#include "common/silent_abort.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"
#include "data/dataset_scroll_guard.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

namespace tervona {

// Opens an empty slot at position at and fills the buffer with typed nulls. It then enters insert
// state before onNewRecord runs, so that handler can assign defaults through the fields. If the
// handler throws, the slot is removed, the current row falls back to the same index or the last
// row, and the exception propagates. Example: with 3 rows and at = 3, a failing onNewRecord leaves
// current_ at 2.
void DataSet::beginInsert(int at)
{
    // An empty QByteArray marks a row not yet written; decodeRow, storedBytes, currentValue and
    // valueAt all treat such a row as nulls.
    rows_.insert(rows_.begin() + at, QByteArray());
    // Inserting shifts every later row index, so calculated values cached by row index no longer
    // match and are dropped.
    calcCache_.clear();
    current_ = at;
    buffer_.assign(size_t(layout_.size()), QVariant());
    // Each database field starts as a null that still carries its field's type, not as an invalid
    // QVariant.
    for (int i = 0; i < layout_.size(); ++i)
        buffer_[size_t(i)] = QVariant(QMetaType(fields_[size_t(i)].type));
    // With oldBuffer_ equal to the buffer, ':OLD_' parameters of the insert statement bind the
    // same typed nulls.
    oldBuffer_ = buffer_;
    state_ = DataSetState::Insert;
    modified_ = false;
    notify({DataSetChange::RowInserted, at, at});
    notify({DataSetChange::StateChanged});
    try {
        fire(onNewRecord);
    } catch (...) {
        rows_.erase(rows_.begin() + at);
        current_ = rows_.empty() ? -1 : std::min(at, int(rows_.size()) - 1);
        buffer_.clear();
        oldBuffer_.clear();
        state_ = DataSetState::Browse;
        notify({DataSetChange::RowRemoved, at, at});
        notify({DataSetChange::StateChanged});
        recalcCurrent();
        throw;
    }
    // Values that onNewRecord assigned count as defaults rather than user changes, so a record the
    // user never touched is dropped rather than kept when the cursor moves away.
    modified_ = false;
    recalcCurrent();
    fire(afterInsert);
    // afterScroll fires because the current row has moved to the new slot; beforeScroll already
    // ran in insert or append.
    fire(afterScroll);
}

// The new slot goes before the current row, or at 0 when there is none. A pending edit is settled
// first, and the before-events can stop the insert by throwing before any row is touched.
void DataSet::insert()
{
    ensureActive("insert");
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    beginInsert(current_ < 0 ? 0 : current_);
    // The flags are set only after beginInsert returns, so a failing onNewRecord leaves them as
    // they were.
    bof_ = eof_ = false;
}

void DataSet::append()
{
    ensureActive("append");
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    // Every row is read first, so the new slot lands after the real last row rather than after the
    // rows fetched so far.
    fetchAll();
    beginInsert(int(rows_.size()));
    bof_ = false;
    eof_ = true;
}

void DataSet::edit()
{
    ensureActive("edit");
    // A second call while editing or inserting keeps the existing buffer untouched.
    if (isEditing())
        return;
    // On an empty data set an edit becomes an insert.
    if (rows_.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    // The buffer holds values as PackedRow::value decodes them; blob columns are resolved by
    // readBlobValue only when they are read.
    buffer_ = decodeRow(current_);
    // The untouched copy supplies the ':OLD_' parameters and is the baseline writeRecord compares
    // against to find changed columns.
    oldBuffer_ = buffer_;
    modified_ = false;
    setState(DataSetState::Edit);
    fire(afterEdit);
}

namespace {

// Savepoint taken before the row is written, so a failure in afterWrite undoes only this write and
// not earlier work in the transaction.
const QString kBeforeWrite = QStringLiteral("TV_BEFORE_WRITE");

} // namespace

// Order: editor commits, beforePost, an optional savepoint, the write, afterWrite, then the buffer
// is packed into the row and state returns to Browse. Anything thrown before the packing step
// leaves the record in edit with what was typed.
void DataSet::post()
{
    if (!isEditing())
        return;
    // A commit may write into the buffer; the map may change while it runs.
    const auto commits = editorCommits_;
    for (const auto& [id, commit] : commits)
        if (commit)
            commit();
    // A commit callback may itself have posted or cancelled the record, so editing is checked
    // again.
    if (!isEditing())
        return;
    fire(beforePost);
    const bool guarded = bool(afterWrite);
    if (guarded) {
        // The savepoint needs a transaction that has already started.
        transaction_->ensureStarted();
        fb::Statement::run(*connection_, *transaction_, QStringLiteral("SAVEPOINT ") + kBeforeWrite);
    }
    if (!writeRecord()) {
        // The clerk chose the values another workstation saved meanwhile.
        cancel();
        // cancel drops the edit; the re-read then shows the values the other workstation saved.
        rereadCurrent();
        throw SilentAbort{};
    }
    if (guarded) {
        try {
            fire(afterWrite);
        } catch (...) {
            try {
                fb::Statement::run(*connection_, *transaction_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kBeforeWrite);
            } catch (const fb::FbError&) {
                // the connection is gone; the first error is the one to tell
            }
            // The original error propagates; the record stays in edit because the buffer has not
            // been cleared yet.
            throw;
        }
    }
    // The saved row is stored as packed bytes built from the buffer, and its cached calculated
    // values are now stale.
    rows_[size_t(current_)] = fb::PackedRow::fromValues(layout_, buffer_);
    calcCache_.erase(current_);
    buffer_.clear();
    oldBuffer_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    notify({DataSetChange::RowChanged, current_, current_});
    notify({DataSetChange::StateChanged});
    recalcCurrent();
    if (autoCommit)
        transaction_->commitRetaining();
    // What the database holds now: columns another workstation changed
    // that this one did not touch.
    if (onUpdateConflict)
        rereadCurrent();
    fire(afterPost);
}

// Returns true once the write has run or when there was nothing to write. It returns false only
// when a conflict ended in Reload or the row was deleted meanwhile.
bool DataSet::writeRecord()
{
    if (state_ == DataSetState::Insert) {
        executeWrite(insertSql.isEmpty() ? buildInsertSql() : insertSql, buffer_, oldBuffer_);
        return true;
    }
    // Only the columns changed here are written, so a change another
    // workstation made meanwhile to a different column survives.
    std::vector<int> changed;
    for (int i = 0; i < layout_.size(); ++i) {
        const QVariant& a = buffer_[size_t(i)];
        const QVariant& b = oldBuffer_[size_t(i)];
        // A column counts as changed when its null-ness differs or both values are non-null and
        // unequal; null against 0, for example, counts as changed.
        if (a.isNull() != b.isNull() || (!a.isNull() && a != b))
            changed.push_back(i);
    }
    // A custom modify statement runs even when no column changed, with every column bound.
    if (!modifySql.isEmpty()) {
        executeWrite(modifySql, buffer_, oldBuffer_);
        return true;
    }
    // For the built statement, an unchanged record executes nothing at all.
    if (changed.empty())
        return true;
    if (!onUpdateConflict) {
        executeWrite(buildModifySql(changed, false), buffer_, oldBuffer_);
        return true;
    }
    // The changed columns must still hold what this workstation read.
    if (executeWrite(buildModifySql(changed, true), buffer_, oldBuffer_) > 0)
        return true;
    const UpdateConflict conflict = readConflict(changed);
    // The other side already wrote exactly these values, so the save is repeated without the guard
    // and without asking.
    if (conflict.settled) {
        executeWrite(buildModifySql(changed, false), buffer_, oldBuffer_);
        return true;
    }
    const UpdateConflictChoice choice = onUpdateConflict(*this, conflict);
    // A deleted row cannot be overwritten, so it is treated as Reload whatever was chosen.
    if (conflict.rowGone || choice == UpdateConflictChoice::Reload)
        return false;
    executeWrite(buildModifySql(changed, false), buffer_, oldBuffer_);
    return true;
}

// Re-reads, by the key's old value, the changed columns that belong to the written table. A column
// is a conflict when the other side changed it to something other than this save's value. When no
// column conflicts, every compared column is reported, and settled records whether the other side
// changed any.
UpdateConflict DataSet::readConflict(const std::vector<int>& changed)
{
    const QString table = tableName();
    QStringList names;
    std::vector<int> columns;
    for (int i : changed) {
        const fb::Column& c = layout_.at(i);
        // Only columns with a source field in the written table can be selected again; calculated
        // expressions and columns of joined tables are skipped.
        if (!c.field.isEmpty() && c.relation.compare(table, Qt::CaseInsensitive) == 0) {
            names << c.field;
            columns.push_back(i);
        }
    }
    UpdateConflict conflict;
    conflict.table = table;
    fb::Statement st(*connection_, *transaction_);
    // The key is the first column, and bindRow fills its OLD_ parameter from oldBuffer_.
    st.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :OLD_%4")
                   .arg(names.join(QStringLiteral(", ")), table, keyField(), layout_.at(0).name));
    bindRow(st, buffer_, oldBuffer_);
    auto cursor = st.openCursor();
    if (!cursor->fetch()) {
        conflict.rowGone = true;
        return conflict;
    }
    const auto differ = [](const QVariant& a, const QVariant& b) {
        return a.isNull() != b.isNull() || (!a.isNull() && a != b);
    };
    std::vector<UpdateConflict::Column> all;
    bool theyChangedAny = false;
    for (size_t j = 0; j < columns.size(); ++j) {
        const size_t i = size_t(columns[j]);
        UpdateConflict::Column c{fields_[i].name, oldBuffer_[i], buffer_[i], cursor->value(int(j))};
        // Example: read 10, mine 12, theirs 15 is a conflict; theirs 12 only sets theyChangedAny;
        // theirs 10 is neither.
        if (differ(c.theirs, c.read)) {
            theyChangedAny = true;
            if (differ(c.theirs, c.mine))
                conflict.columns.push_back(c);
        }
        all.push_back(c);
    }
    if (conflict.columns.empty()) {
        conflict.settled = theyChangedAny;
        conflict.columns = all;
    }
    return conflict;
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel);
    const bool wasInsert = state_ == DataSetState::Insert;
    // Only dropping an inserted slot moves the current row, so only then does beforeScroll run.
    if (wasInsert)
        fire(beforeScroll);
    if (wasInsert) {
        const int at = current_;
        rows_.erase(rows_.begin() + at);
        calcCache_.clear();
        // Same fallback as a failed onNewRecord: stay at the index, or at the new last row, or -1
        // when empty.
        current_ = rows_.empty() ? -1 : std::min(at, int(rows_.size()) - 1);
        notify({DataSetChange::RowRemoved, at, at});
    }
    buffer_.clear();
    oldBuffer_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    if (rows_.empty())
        bof_ = eof_ = true;
    notify({DataSetChange::StateChanged});
    recalcCurrent();
    // Repaints the row, which now shows its stored values instead of the discarded buffer.
    if (current_ >= 0)
        notify({DataSetChange::RowChanged, current_, current_});
    if (autoCommit)
        transaction_->rollbackRetaining();
    fire(afterCancel);
    if (wasInsert && !ScrollGuard::active())
        fire(afterScroll);
}

void DataSet::remove()
{
    ensureActive("delete");
    // Deleting an unsaved insert only removes the slot; nothing is sent to the server.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw DataError(QStringLiteral("%1: silinecek kayıt yok").arg(name_));
    // An edit in progress is dropped, so the delete binds the row as stored, not as typed.
    if (state_ == DataSetState::Edit)
        cancel();
    fire(beforeDelete);
    fire(beforeScroll);
    const std::vector<QVariant> old = decodeRow(current_);
    // The stored row goes in as both new and old values, so ':FIELD' and ':OLD_FIELD' parameters
    // both carry what was read.
    executeWrite(deleteSql.isEmpty() ? buildDeleteSql() : deleteSql, old, old);
    const int at = current_;
    rows_.erase(rows_.begin() + at);
    calcCache_.clear();
    if (rows_.empty()) {
        current_ = -1;
        bof_ = eof_ = true;
    } else if (at >= int(rows_.size()) && !fetchOne()) {
        current_ = int(rows_.size()) - 1;
        eof_ = true;
    } else {
        current_ = at;
    }
    notify({DataSetChange::RowRemoved, at, at});
    recalcCurrent();
    if (autoCommit)
        transaction_->commitRetaining();
    fire(afterDelete);
    if (!ScrollGuard::active())
        fire(afterScroll);
}

void DataSet::refresh()
{
    ensureActive("refresh");
    fire(beforeRefresh);
    checkBrowseMode();
    const QString sql = refreshSql.isEmpty() ? buildRefreshSql() : refreshSql;
    // Without a refresh statement the whole select is re-run, keeping the position; with one, only
    // the current row is re-read.
    if (current_ >= 0 && sql.isEmpty())
        requeryKeepPosition();
    else
        rereadCurrent();
    fire(afterRefresh);
}

// Binds the stored row as both new and old values. A result whose column count differs from the
// layout changes nothing. No result with matching columns means the row was deleted elsewhere, so
// it is dropped here too.
void DataSet::rereadCurrent()
{
    const QString sql = refreshSql.isEmpty() ? buildRefreshSql() : refreshSql;
    if (current_ < 0 || sql.isEmpty())
        return;
    const std::vector<QVariant> now = decodeRow(current_);
    bool sameColumns = false;
    QByteArray fresh;
    try {
        fb::Statement& st = preparedStatement(sql);
        bindRow(st, now, now);
        auto cursor = st.openCursor();
        // The fresh row is packed with this data set's layout, so its column count must match.
        sameColumns = cursor->layout().size() == layout_.size();
        if (cursor->fetch() && sameColumns)
            fresh = fb::PackedRow::fromMessage(layout_, cursor->message());
    } catch (...) {
        // A failed statement is discarded, so the next call prepares it anew.
        statements_.erase(sql);
        throw;
    }
    if (!fresh.isNull()) {
        rows_[size_t(current_)] = fresh;
    } else if (sameColumns) {
        // the row is gone: another workstation deleted it
        const int at = current_;
        rows_.erase(rows_.begin() + at);
        current_ = rows_.empty() ? -1 : std::min(at, int(rows_.size()) - 1);
        if (rows_.empty())
            bof_ = eof_ = true;
        notify({DataSetChange::RowRemoved, at, at});
    }
    // Removing a row shifts indexes, so every cached calculated row is dropped, not only the
    // current one.
    calcCache_.clear();
    recalcCurrent();
    if (current_ >= 0)
        notify({DataSetChange::RowChanged, current_, current_});
}

// ---- writing ----------------------------------------------------------------

void DataSet::bindRow(fb::Statement& st, const std::vector<QVariant>& now, const std::vector<QVariant>& old)
{
    // A parameter OLD_X takes column X from old when X is a column. Any other name is looked up
    // whole in now, so a column literally named OLD_X still binds. A name matching no column binds
    // null.
    static const QString kOld = QStringLiteral("OLD_");
    for (int i = 0; i < st.paramCount(); ++i) {
        const QString& name = st.paramNames().at(i);
        int fi = -1;
        const std::vector<QVariant>* source = &now;
        if (name.startsWith(kOld, Qt::CaseInsensitive)) {
            fi = layout_.indexOf(name.mid(kOld.size()));
            source = &old;
        }
        if (fi < 0) {
            fi = layout_.indexOf(name);
            source = &now;
        }
        // An empty source vector, such as a cleared buffer, binds null instead of indexing out of
        // range.
        st.setParam(i, fi >= 0 && fi < int(source->size()) ? (*source)[size_t(fi)] : QVariant());
    }
}

// Statements are cached by their exact text. A failed prepare removes the slot that the map lookup
// created, so no empty entry remains.
fb::Statement& DataSet::preparedStatement(const QString& sql)
{
    std::unique_ptr<fb::Statement>& slot = statements_[sql];
    if (!slot) {
        auto statement = std::make_unique<fb::Statement>(*connection_, *transaction_);
        try {
            statement->prepare(sql);
        } catch (...) {
            statements_.erase(sql);
            throw;
        }
        slot = std::move(statement);
    }
    return *slot;
}

// Returns the number of rows the statement affected; writeRecord reads zero from the guarded
// modify as a conflict.
quint64 DataSet::executeWrite(const QString& sql, const std::vector<QVariant>& now, const std::vector<QVariant>& old)
{
    fb::Statement& st = preparedStatement(sql);
    try {
        bindRow(st, now, old);
        st.execute();
        return st.affectedRows();
    } catch (...) {
        // prepared anew next time: the error may be the statement's own
        // (its table changed or gone, the connection lost)
        statements_.erase(sql);
        throw;
    }
}

} // namespace tervona
