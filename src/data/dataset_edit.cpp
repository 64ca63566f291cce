// Editing: the record buffer, posting through the write statements,
// cancelling, deleting and refreshing.
#include "data/dataset.h"

#include "data/data_error.h"
#include "data/dataset_scroll_guard.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

namespace tervona {

void DataSet::beginInsert(int at)
{
    rows_.insert(rows_.begin() + at, QByteArray());
    calcCache_.clear();
    current_ = at;
    buffer_.assign(size_t(layout_.size()), QVariant());
    for (int i = 0; i < layout_.size(); ++i)
        buffer_[size_t(i)] = QVariant(QMetaType(fields_[size_t(i)].type));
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
    modified_ = false;
    recalcCurrent();
    fire(afterInsert);
    fire(afterScroll);
}

void DataSet::insert()
{
    ensureActive("insert");
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    beginInsert(current_ < 0 ? 0 : current_);
    bof_ = eof_ = false;
}

void DataSet::append()
{
    ensureActive("append");
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    fetchAll();
    beginInsert(int(rows_.size()));
    bof_ = false;
    eof_ = true;
}

void DataSet::edit()
{
    ensureActive("edit");
    if (isEditing())
        return;
    if (rows_.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    buffer_ = decodeRow(current_);
    oldBuffer_ = buffer_;
    modified_ = false;
    setState(DataSetState::Edit);
    fire(afterEdit);
}

void DataSet::post()
{
    if (!isEditing())
        return;
    // A commit may write into the buffer; the map may change while it runs.
    const auto commits = editorCommits_;
    for (const auto& [id, commit] : commits)
        if (commit)
            commit();
    if (!isEditing())
        return;
    fire(beforePost);
    if (state_ == DataSetState::Insert) {
        executeWrite(insertSql.isEmpty() ? buildInsertSql() : insertSql, buffer_, oldBuffer_);
    } else {
        std::vector<int> changed;
        for (int i = 0; i < layout_.size(); ++i) {
            const QVariant& a = buffer_[size_t(i)];
            const QVariant& b = oldBuffer_[size_t(i)];
            if (a.isNull() != b.isNull() || (!a.isNull() && a != b))
                changed.push_back(i);
        }
        if (!modifySql.isEmpty())
            executeWrite(modifySql, buffer_, oldBuffer_);
        else if (!changed.empty())
            executeWrite(buildModifySql(changed), buffer_, oldBuffer_);
    }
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
    fire(afterPost);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel);
    const bool wasInsert = state_ == DataSetState::Insert;
    if (wasInsert)
        fire(beforeScroll);
    if (wasInsert) {
        const int at = current_;
        rows_.erase(rows_.begin() + at);
        calcCache_.clear();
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
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw DataError(QStringLiteral("%1: silinecek kayıt yok").arg(name_));
    if (state_ == DataSetState::Edit)
        cancel();
    fire(beforeDelete);
    fire(beforeScroll);
    const std::vector<QVariant> old = decodeRow(current_);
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
    if (current_ >= 0 && sql.isEmpty()) {
        requeryKeepPosition();
    } else if (current_ >= 0) {
        fb::Statement st(*connection_, *transaction_);
        st.prepare(sql);
        const std::vector<QVariant> now = decodeRow(current_);
        bindRow(st, now, now);
        auto cursor = st.openCursor();
        if (cursor->fetch() && cursor->layout().size() == layout_.size()) {
            rows_[size_t(current_)] = fb::PackedRow::fromMessage(layout_, cursor->message());
        } else if (cursor->layout().size() == layout_.size()) {
            // the row is gone: another workstation deleted it
            const int at = current_;
            rows_.erase(rows_.begin() + at);
            current_ = rows_.empty() ? -1 : std::min(at, int(rows_.size()) - 1);
            notify({DataSetChange::RowRemoved, at, at});
        }
        calcCache_.clear();
        recalcCurrent();
        if (current_ >= 0)
            notify({DataSetChange::RowChanged, current_, current_});
    }
    fire(afterRefresh);
}

// ---- writing ----------------------------------------------------------------

void DataSet::bindRow(fb::Statement& st, const std::vector<QVariant>& now, const std::vector<QVariant>& old)
{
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
        st.setParam(i, fi >= 0 && fi < int(source->size()) ? (*source)[size_t(fi)] : QVariant());
    }
}

void DataSet::executeWrite(const QString& sql, const std::vector<QVariant>& now, const std::vector<QVariant>& old)
{
    auto& slot = writeStatements_[sql];
    if (!slot) {
        slot = std::make_unique<fb::Statement>(*connection_, *transaction_);
        try {
            slot->prepare(sql);
        } catch (...) {
            writeStatements_.erase(sql);
            throw;
        }
    }
    bindRow(*slot, now, old);
    slot->execute();
}

} // namespace tervona
