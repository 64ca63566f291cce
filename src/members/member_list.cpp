/*
 * Runs the main member list query and fills in its calculated columns. The constructor adds seven
 * calculated fields and hooks calcFields to the query. open() clears the cached field indexes,
 * reads the three union values once from the settings set, and sets the SQL from the filter and
 * the scope. calcFields then fills each row: three "Evet"-or-empty columns from the board flags,
 * three union columns from the cached values, and one fixed code. memberKeysForSms collects every
 * listed member's key.
 */
#include "members/member_list.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "members/member_rows.h"

namespace tervona {

namespace {

// Each pair is the calculated field, then the flag column it is read from. calcFields relies on
// this pair order when it walks its index list two entries at a time.
const char* const kGykFlags[][2] = {
    {"KONFGYK_STR", "KONFGYK"},
    {"SENGYK_STR", "SENGYK"},
    {"SUBEGYK_STR", "SUBEGYK"},
};

const char* const kUnionColumns[][2] = {
    {"SENDIKAHIZMETKOLU_C", "SENDIKAHIZMETKOLU"},
    {"SENDIKADOSYANO_C", "SENDIKADOSYANO"},
    {"SENDIKAADI_C", "SENDIKAADI"},
};

} // namespace

MemberList::MemberList(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UyeListe_Q"))
{
    for (const auto& flag : kGykFlags)
        query_.addCalculatedField(QString::fromLatin1(flag[0]));
    for (const auto& column : kUnionColumns)
        query_.addCalculatedField(QString::fromLatin1(column[0]));
    query_.addCalculatedField(QStringLiteral("KURUMHIZMETKOLU_C"));
    query_.onCalcFields = [this](DataSet& ds) { calcFields(ds); };
}

void MemberList::calcFields(DataSet& ds)
{
    // Runs for every row looked at: the fields are looked up once.
    if (calcIndexes_.empty() || calcFieldCount_ != ds.fieldCount()) {
        std::vector<int> found;
        for (const auto& flag : kGykFlags) {
            found.push_back(ds.fieldByName(QString::fromLatin1(flag[0])).index());
            found.push_back(ds.fieldByName(QString::fromLatin1(flag[1])).index());
        }
        for (const auto& column : kUnionColumns)
            found.push_back(ds.fieldByName(QString::fromLatin1(column[0])).index());
        found.push_back(ds.fieldByName(QStringLiteral("KURUMHIZMETKOLU_C")).index());
        calcIndexes_ = std::move(found);
        calcFieldCount_ = ds.fieldCount();
    }
    static const QString yes = QStringLiteral("Evet");
    static const QString kurumHizmetKolu = QStringLiteral("03");
    size_t n = 0;
    for (size_t i = 0; i < std::size(kGykFlags); ++i, n += 2) {
        // Only the text "1" counts as set; "0", NULL or any other value leaves the column empty.
        const bool set = ds.field(calcIndexes_[n + 1]).value().toString() == QLatin1String("1");
        ds.field(calcIndexes_[n]).setValue(set ? yes : QString());
    }
    for (size_t i = 0; i < std::size(kUnionColumns); ++i, ++n)
        ds.field(calcIndexes_[n]).setValue(unionValues_[i]);
    // Here n has reached 9, the last slot. Every row gets the same fixed code.
    ds.field(calcIndexes_[n]).setValue(kurumHizmetKolu);
}

FilterScope MemberList::currentScope()
{
    return {session().HeadOfficeUser, session().UserBranchCode};
}

FilterValues MemberList::clearedFilter(const QString& listTitle) const
{
    // The login leaves the user's branch row in Sube_Q.
    DataSet& branch = genel_.Sube_Q;
    // The session values are used when Sube_Q is closed or has no row.
    QString name = session().UserBranchName;
    QString code = session().UserBranchCode;
    if (branch.isActive() && !branch.isEmpty()) {
        name = branch.value(QStringLiteral("SUBEADI")).toString();
        code = branch.value(QStringLiteral("SUBEKODU")).toString();
    }
    return ClearedMemberFilter(currentScope(), name, code, listTitle);
}

int MemberList::run(const FilterValues& values, int sortIndex, bool reverse)
{
    open(values, sortIndex, reverse);
    return countRows();
}

void MemberList::open(const FilterValues& values, int sortIndex, bool reverse)
{
    query_.close();
    // Cleared so the next calcFields looks the fields up again against the new statement.
    calcIndexes_.clear();
    // The union's own values are the same on every row.
    for (size_t i = 0; i < std::size(kUnionColumns); ++i)
        unionValues_[i] = CurrentTextOr(genel_.Ayar_Q, QLatin1String(kUnionColumns[i][1]));
    query_.setSelectSql(MemberFilterStatement(values, currentScope(), sortIndex, reverse));
    query_.open();
}

int MemberList::countRows()
{
    return CountListedMembers(query_, genel_);
}

bool MemberList::hasCurrentMember()
{
    return currentMemberKey() > 0;
}

double MemberList::currentMemberKey()
{
    return CurrentMemberKey(query_);
}

QString MemberList::memberKeysForSms()
{
    // Starting with "0" keeps the list from ever being empty: with no query the result is "0", and
    // with keys 12 and 15 it is "0,12,15".
    QStringList keys{QStringLiteral("0")};
    if (query_.isActive()) {
        // Fetches every row first, so fetchedCount covers the whole result and not only the rows
        // fetched so far.
        query_.fetchAll();
        const int key = query_.fieldIndex(QStringLiteral("BLUYEKODU"));
        for (int row = 0; row < query_.fetchedCount(); ++row)
            keys << QString::number(qint64(query_.valueAt(row, key).toDouble()));
    }
    return keys.join(u',');
}

} // namespace tervona
