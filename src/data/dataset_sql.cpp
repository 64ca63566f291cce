// The write statements a data set builds for itself when none are given:
// every column that comes from the select's table, the key being the
// first column.
#include "data/dataset.h"

#include "data/data_error.h"
#include "data/dataset_scroll_guard.h"

#include <QScopeGuard>
#include <QRegularExpression>

namespace tervona {

namespace {

// True only for a name that starts with a capital letter and goes on with capitals, digits,
// underscores or dollar signs. Such a name is written bare in SQL.
bool isPlainIdentifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    return plain.match(name).hasMatch();
}

// Returns the name ready for a statement: bare when plain, otherwise in double quotes with each
// inner quote doubled. So AD stays bare and Ad is written quoted.
QString identifier(const QString& name)
{
    if (isPlainIdentifier(name))
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// Uses the update table when it is set, otherwise the first name after FROM in the select text. A
// quoted name is returned with its quotes stripped and its case kept, and a bare one is
// upper-cased, so "from kisi k" gives KISI. No FROM gives an empty name, which makes the builders
// below throw.
QString DataSet::tableName() const
{
    if (!updateTable.isEmpty())
        return updateTable;
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+(\"[^\"]+\"|[A-Za-z0-9_$]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(selectText());
    if (!m.hasMatch())
        return {};
    QString t = m.captured(1);
    if (t.startsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2);
    return t.toUpper();
}

// Returns the first layout column's table field, or its own name when it has no field. The result
// is empty when the layout has no columns.
QString DataSet::keyField() const
{
    if (layout_.size() == 0)
        return {};
    const fb::Column& c = layout_.at(0);
    return c.field.isEmpty() ? c.name : c.field;
}

namespace {

// Returns the indexes of the columns that have a table field and whose relation matches the table,
// ignoring case. Computed columns and columns of other tables are left out.
std::vector<int> tableColumns(const fb::RowLayout& layout, const QString& table)
{
    std::vector<int> cols;
    for (int i = 0; i < layout.size(); ++i) {
        const fb::Column& c = layout.at(i);
        if (!c.field.isEmpty() && c.relation.compare(table, Qt::CaseInsensitive) == 0)
            cols.push_back(i);
    }
    return cols;
}

} // namespace

// Each column's table field becomes a column name and its layout name becomes a parameter. For
// example, fields AD and SOYAD give INSERT INTO T (AD, SOYAD) VALUES (:AD, :SOYAD).
QString DataSet::buildInsertSql() const
{
    const QString table = tableName();
    const std::vector<int> cols = tableColumns(layout_, table);
    if (table.isEmpty() || cols.empty())
        throw DataError(QStringLiteral("%1: kayıt ekleme komutu yok").arg(name_));
    QStringList names, params;
    for (int i : cols) {
        names << identifier(layout_.at(i).field);
        params << QLatin1Char(':') + layout_.at(i).name;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(identifier(table), names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

// Only changed columns of the table are set. The row is found by the key's old value, passed as
// :OLD_ followed by the first column's name. With unchangedByOthers, each set column must also
// still hold its old value, compared with IS NOT DISTINCT FROM so that two nulls count as equal; a
// row that someone else has changed then matches nothing.
QString DataSet::buildModifySql(const std::vector<int>& changed, bool unchangedByOthers) const
{
    const QString table = tableName();
    const QString key = keyField();
    if (table.isEmpty() || key.isEmpty())
        throw DataError(QStringLiteral("%1: kayıt düzenleme komutu yok").arg(name_));
    QStringList sets;
    QString unchanged;
    for (int i : changed) {
        const fb::Column& c = layout_.at(i);
        if (!c.field.isEmpty() && c.relation.compare(table, Qt::CaseInsensitive) == 0) {
            sets << identifier(c.field) + QStringLiteral(" = :") + c.name;
            unchanged += QStringLiteral(" AND ") + identifier(c.field) + QStringLiteral(" IS NOT DISTINCT FROM :OLD_")
                + c.name;
        }
    }
    // Throws when no changed column belongs to the table, since the SET list would be empty.
    if (sets.isEmpty())
        throw DataError(QStringLiteral("%1: değişen alanlar bu tabloya yazılamaz").arg(name_));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%4")
               .arg(identifier(table), sets.join(QStringLiteral(", ")), identifier(key), layout_.at(0).name)
        + (unchangedByOthers ? unchanged : QString());
}

QString DataSet::buildDeleteSql() const
{
    const QString table = tableName();
    const QString key = keyField();
    if (table.isEmpty() || key.isEmpty())
        throw DataError(QStringLiteral("%1: kayıt silme komutu yok").arg(name_));
    return QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%3").arg(identifier(table), identifier(key), layout_.at(0).name);
}

QString DataSet::buildRefreshSql() const
{
    // Only a select of whole rows of one table can be re-read row by row
    // with the same columns; anything else is re-opened.
    static const QRegularExpression simple(QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+[A-Za-z0-9_$]+\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // An empty result tells the caller that no row-by-row refresh exists. A JOIN anywhere in the
    // text rules it out even after a SELECT * FROM prefix.
    if (!simple.match(selectText()).hasMatch() || selectText().contains(QLatin1String("JOIN"), Qt::CaseInsensitive))
        return {};
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = :%3").arg(identifier(tableName()), identifier(keyField()),
                                                                 layout_.at(0).name);
}

// The key is read from column 0 of the current row before close() drops the rows, and locate()
// then moves back to the row with that key. With no current row or a null key, the data set stays
// where open() leaves it.
void DataSet::requeryKeepPosition()
{
    ensureActive("requery");
    checkBrowseMode();
    const QVariant key = current_ >= 0 ? valueAt(current_, 0) : QVariant();
    {
        disableControls();
        // The scope guard re-enables the controls even when open() or locate() throws.
        const auto enable = qScopeGuard([this] { enableControls(); });
        ScrollGuard guard;
        close();
        open();
        if (!key.isNull())
            locate(fields_.empty() ? QString() : fields_[0].name, key);
    }
    // The guard above has ended by this point. When this runs inside another guard that is still
    // held, the owner of that guard fires afterScroll instead, so it fires only once.
    if (!ScrollGuard::active())
        fire(afterScroll);
}

} // namespace tervona
