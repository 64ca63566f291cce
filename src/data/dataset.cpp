/*
 * Implements a data set over one Firebird select. open prepares the statement, binds named
 * parameters, builds the field list from the result columns plus any calculated fields, and
 * fetches only the first row. Navigation moves a current-row index over rows held in memory,
 * fetching more only when a move, locate or count needs them; the cursor is released once it runs
 * dry. Listeners hear of resets, fetched rows, moves and state changes unless controls are
 * disabled. Before and after hooks fire around open, close and scrolling, and a pending edit is
 * posted or cancelled before the current row changes.
 */
#include "data/dataset.h"

#include "data/data_error.h"
#include "data/dataset_scroll_guard.h"
#include "data/fb/fb_blob.h"
#include "data/fb/fb_charsets.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QScopeGuard>
#include <ibase.h>


namespace tervona {

namespace {

// Scaled integers (negative scale) become doubles, text in the octets set stays bytes, a text blob
// (subtype 1) becomes a string, and any unknown type falls back to string.
QMetaType::Type fieldTypeOf(const fb::Column& c)
{
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return c.charSet == fb::kCharSetOctets ? QMetaType::QByteArray : QMetaType::QString;
    case SQL_SHORT:
    case SQL_LONG:
        return c.scale < 0 ? QMetaType::Double : QMetaType::Int;
    case SQL_INT64:
        return c.scale < 0 ? QMetaType::Double : QMetaType::LongLong;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType::Double;
    case SQL_TYPE_DATE:
        return QMetaType::QDate;
    case SQL_TYPE_TIME:
        return QMetaType::QTime;
    case SQL_TIMESTAMP:
        return QMetaType::QDateTime;
    case SQL_BOOLEAN:
        return QMetaType::Bool;
    case SQL_BLOB:
        return c.subType == 1 ? QMetaType::QString : QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

// The column length is in bytes, so it is divided by the most bytes a character can take in its
// set: a 40-byte UTF8 column gives 10 characters, UNICODE_FSS gives 13.
int textSize(const fb::Column& c)
{
    if (!c.isText())
        return 0;
    return c.charSet == fb::kCharSetUnicodeFss ? int(c.length / 3) : c.charSet == fb::kCharSetUtf8 ? int(c.length / 4) : int(c.length);
}

} // namespace

DataSet::DataSet(fb::Connection& connection, fb::Transaction& transaction, QString name)
    : name_(std::move(name)), connection_(&connection), transaction_(&transaction)
{
}

DataSet::~DataSet()
{
    // Views and events may refer to objects already gone; close quietly.
    cursor_.reset();
    select_.reset();
}

// Changing the select closes an open set, so the new text is used at the next open.
void DataSet::setSelectSql(const QStringList& lines)
{
    if (isActive())
        close();
    selectSql_ = lines;
}

void DataSet::setSelectSql(const QString& text)
{
    // Broken at CR LF, CR or LF alike, by hand: every data module sets its
    // statements as the program starts, and a pattern prepared for each
    // cost more than the rest of the start of the modules.
    QStringList lines;
    // "A\r\nB\rC" gives the lines "A", "B" and "C"; a trailing break leaves one last empty line.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    setSelectSql(lines);
}

// A calculated field is kept for every later open; on an open set it is also appended at once and
// the name index rebuilt.
void DataSet::addCalculatedField(const QString& name, QMetaType::Type type)
{
    FieldDef d;
    d.name = name;
    d.type = type;
    calculatedDefs_.push_back(d);
    if (isActive()) {
        fields_.push_back(d);
        indexFields();
    }
}

int DataSet::subscribe(Listener listener)
{
    // Listener and editor-commit ids share one counter, so an id is unique across both maps.
    const int id = nextListenerId_++;
    listeners_[id] = std::move(listener);
    return id;
}

void DataSet::unsubscribe(int id)
{
    listeners_.erase(id);
}

int DataSet::addEditorCommit(std::function<void()> commit)
{
    const int id = nextListenerId_++;
    editorCommits_[id] = std::move(commit);
    return id;
}

void DataSet::removeEditorCommit(int id)
{
    editorCommits_.erase(id);
}

void DataSet::disableControls()
{
    ++disabledCount_;
}

void DataSet::enableControls()
{
    // Disabling nests: only the call that brings the count back to zero sends a single Reset, so
    // listeners reload everything that changed in between. An enable with the count already at
    // zero does nothing.
    if (disabledCount_ > 0 && --disabledCount_ == 0)
        notify({DataSetChange::Reset});
}

void DataSet::notify(const DataSetChange& change)
{
    // While controls are disabled, notices are dropped rather than queued; enableControls makes up
    // for them with a Reset.
    if (disabledCount_ > 0 || listeners_.empty())
        return;
    // copied: a listener may unsubscribe while being told
    const auto listeners = listeners_;
    for (const auto& [id, l] : listeners)
        l(change);
}

void DataSet::setState(DataSetState s)
{
    if (state_ == s)
        return;
    state_ = s;
    notify({DataSetChange::StateChanged});
}

// Leaves no current row, with bof and eof both set, which is the state of an empty set.
void DataSet::resetRows()
{
    rows_.clear();
    calcCache_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    buffer_.clear();
    oldBuffer_.clear();
    calcBuffer_.clear();
}

// ---- open and close -------------------------------------------------------

void DataSet::open()
{
    // Opening an open set does nothing. Each statement parameter takes the value stored under its
    // upper-cased name; a parameter with no stored value is left unset.
    if (isActive())
        return;
    fire(beforeOpen);
    auto select = std::make_unique<fb::Statement>(*connection_, *transaction_);
    select->prepare(selectText());
    for (int i = 0; i < select->paramCount(); ++i) {
        const auto it = selectParams_.find(select->paramNames().at(i).toUpper());
        if (it != selectParams_.end())
            select->setParam(i, it->second);
    }
    auto cursor = select->openCursor();
    layout_ = select->columns();
    fields_.clear();
    for (int i = 0; i < layout_.size(); ++i) {
        const fb::Column& c = layout_.at(i);
        fields_.push_back(FieldDef{c.name, i, fieldTypeOf(c), textSize(c)});
    }
    for (const FieldDef& d : calculatedDefs_)
        fields_.push_back(d);
    indexFields();
    // The statement and cursor are kept only once preparing, opening and building the field list
    // have succeeded. An exception before this point leaves the state Inactive.
    select_ = std::move(select);
    cursor_ = std::move(cursor);
    resetRows();
    state_ = DataSetState::Browse;
    // Only one row is read here: a select of 10,000 rows fetches the first, and the rest come as
    // navigation or recordCount asks for them.
    fetchOne();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    recalcCurrent();
    notify({DataSetChange::Reset});
    fire(afterOpen);
    if (!isEmpty() && !ScrollGuard::active())
        fire(afterScroll);
}

void DataSet::close()
{
    if (!isActive())
        return;
    fire(beforeClose);
    cursor_.reset();
    select_.reset();
    // Closing forgets prepared statements and any unsaved modification without posting it.
    statements_.clear();
    resetRows();
    modified_ = false;
    state_ = DataSetState::Inactive;
    notify({DataSetChange::Reset});
    fire(afterClose);
}

// ---- fetching -------------------------------------------------------------

bool DataSet::fetchOne()
{
    if (!cursor_)
        return false;
    if (cursor_->fetch()) {
        rows_.push_back(fb::PackedRow::fromMessage(layout_, cursor_->message()));
        const int row = int(rows_.size()) - 1;
        notify({DataSetChange::RowsFetched, row, row});
        return true;
    }
    // A released cursor is how the rest of the class knows every row has been fetched.
    cursor_.reset();
    return false;
}

int DataSet::fetchMore(int count)
{
    if (!cursor_ || count <= 0)
        return 0;
    const int before = int(rows_.size());
    {
        ++disabledCount_;  // one notice for the whole batch
        // The guard lowers the count even when a fetch throws, so a failing batch never leaves
        // controls disabled.
        const auto enable = qScopeGuard([this] { --disabledCount_; });
        for (int i = 0; i < count && fetchOne(); ++i) {
        }
    }
    const int got = int(rows_.size()) - before;
    // One notice covers the whole batch: 3 rows fetched after 5 gives the range 5 to 7.
    if (got > 0)
        notify({DataSetChange::RowsFetched, before, int(rows_.size()) - 1});
    return got;
}

void DataSet::fetchAll()
{
    while (cursor_)
        fetchMore(4096);
}

int DataSet::recordCount()
{
    // Reads the whole result first, so on a large select the count costs a full fetch.
    fetchAll();
    return int(rows_.size());
}

bool DataSet::isEmpty() const
{
    return rows_.empty();
}

// ---- navigation -------------------------------------------------------------

void DataSet::ensureActive(const char* operation) const
{
    if (!isActive())
        throw DataError(QStringLiteral("%1: veri kümesi kapalı (%2)").arg(name_, QLatin1String(operation)));
}

void DataSet::checkBrowseMode()
{
    // A pending edit is posted if any field changed and cancelled otherwise.
    if (isEditing())
        modified_ ? post() : cancel();
}

void DataSet::moveTo(int row)
{
    current_ = row;
    recalcCurrent();
    notify({DataSetChange::CurrentMoved, current_, current_});
}

void DataSet::first()
{
    ensureActive("first");
    checkBrowseMode();
    fire(beforeScroll);
    if (!rows_.empty())
        moveTo(0);
    bof_ = true;
    eof_ = rows_.empty();
    if (!ScrollGuard::active())
        fire(afterScroll);
}

void DataSet::last()
{
    ensureActive("last");
    checkBrowseMode();
    fire(beforeScroll);
    // Every remaining row is fetched to find the end.
    fetchAll();
    if (!rows_.empty())
        moveTo(int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
    if (!ScrollGuard::active())
        fire(afterScroll);
}

// Returns the signed number of rows actually moved: moveBy(5) on row 8 of 10 fetched rows, with
// nothing left to fetch, moves 1 and sets eof. A distance of zero, or a move toward an edge
// already reached, returns 0.
int DataSet::moveBy(int distance)
{
    ensureActive("moveBy");
    checkBrowseMode();
    fire(beforeScroll);
    if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0)
        return 0;
    bof_ = eof_ = false;
    int moved = 0;
    int row = current_;
    if (distance > 0) {
        while (moved < distance) {
            if (row + 1 < int(rows_.size()) || fetchOne()) {
                ++row;
                ++moved;
            } else {
                eof_ = true;
                break;
            }
        }
    } else {
        while (moved > distance) {
            if (row > 0) {
                --row;
                --moved;
            } else {
                bof_ = true;
                break;
            }
        }
    }
    if (rows_.empty())
        bof_ = eof_ = true;
    if (row != current_)
        moveTo(row);
    if (!ScrollGuard::active())
        fire(afterScroll);
    return moved;
}

void DataSet::next()
{
    moveBy(1);
}

void DataSet::prior()
{
    moveBy(-1);
}

void DataSet::setCurrentRow(int row)
{
    ensureActive("setCurrentRow");
    // Fetches as far as the requested row; a row out of range, or the one already current, is
    // ignored without any event.
    while (row >= int(rows_.size()) && fetchOne()) {
    }
    if (row < 0 || row >= int(rows_.size()) || row == current_)
        return;
    checkBrowseMode();
    fire(beforeScroll);
    bof_ = eof_ = false;
    moveTo(row);
    if (!ScrollGuard::active())
        fire(afterScroll);
}

namespace {

// Nulls match only nulls; two numbers compare as doubles, so 3 matches 3.0; a date on either side
// compares as dates; anything else, including a string against a number, compares as text.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const bool aNum = a.canConvert<double>() && a.userType() != QMetaType::QString;
    const bool bNum = b.canConvert<double>() && b.userType() != QMetaType::QString;
    if (aNum && bNum)
        return a.toDouble() == b.toDouble();
    if (a.userType() == QMetaType::QDate || b.userType() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    return a.toString() == b.toString();
}

} // namespace

bool DataSet::locate(const QString& fieldName, const QVariant& value)
{
    ensureActive("locate");
    checkBrowseMode();
    const int fi = fieldIndex(fieldName);
    if (fi < 0)
        throw DataError(QStringLiteral("%1: %2 alanı bulunamadı").arg(name_, fieldName));
    // Searches from the first row, fetching as it goes, and moves to the first match. Without a
    // match every row ends up fetched, the current row stays where it was and false is returned.
    for (int row = 0;; ++row) {
        if (row >= int(rows_.size()) && !fetchOne())
            return false;
        if (sameValue(valueAt(row, fi), value)) {
            fire(beforeScroll);
            bof_ = eof_ = false;
            moveTo(row);
            if (!ScrollGuard::active())
                fire(afterScroll);
            return true;
        }
    }
}

} // namespace tervona
