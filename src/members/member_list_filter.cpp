/*
 * Describes the member filter form as data and assembles the statement "Filtrele" runs. Each
 * FilterField pairs a form key with the SQL fragment its value follows and the FilterKind that
 * decides how the value is written. MemberFilterStatement starts from the SELECT and WHERE lines,
 * adds the branch restriction chosen by the scope, then the field lines, the birthday condition
 * and the sort. ClearedMemberFilter gives what the form keeps after "Temizle". The field and sort
 * tables are built once on first use.
 */
#include "members/member_list_filter.h"

#include "common/sql_literal.h"

namespace tervona {

namespace {

FilterField field(const char* key, const char* line, FilterKind kind)
{
    return {QString::fromUtf8(key), QString::fromUtf8(line), kind};
}

// Adds a from/to pair, from first. For example, range(f, "KARARSAYISI", Number, " ") adds key
// "KARARSAYISI_BAS" with " AND KARARSAYISI>= " and key "KARARSAYISI_SON" with " AND KARARSAYISI<=
// ". The date columns pass an empty gap, so their lines end right at the operator.
void range(std::vector<FilterField>& fields, const char* column, FilterKind kind, const char* gap)
{
    const QString name = QString::fromLatin1(column);
    const QString space = QString::fromLatin1(gap);
    fields.push_back({name + member_filter::kFrom, QStringLiteral(" AND ") + name + QStringLiteral(">=") + space, kind});
    fields.push_back({name + member_filter::kTo, QStringLiteral(" AND ") + name + QStringLiteral("<=") + space, kind});
}

std::vector<FilterField> buildFields()
{
    using K = FilterKind;
    // The vector's order is the order addAll receives the fields in. The UYENO and ISTIFANO ranges
    // are listed by hand, and their keys match member_filter::kUyeNoFrom and the related
    // constants.
    std::vector<FilterField> f{
        field("ADI", " AND UPPER(ADI) LIKE(", K::Prefix),
        field("SOYADI", " AND UPPER(SOYADI) LIKE(", K::Prefix),
        field("SOSYALGUVENLIK", " AND SOSYALGUVENLIK=", K::Equal),
        field("KURUMADI", " AND UPPER(KURUMADI) LIKE(", K::Prefix),
        field("ISYERIADI", " AND UPPER(ISYERIADI) LIKE(", K::Prefix),
        field("ISYERIKODU", " AND ISYERIKODU=", K::Equal),
        field("ISYERITIPI", " AND UPPER(ISYERITIPI) LIKE(", K::Prefix),
        field("UNVANI", " AND UPPER(UNVANI) LIKE(", K::Prefix),
        field("SENGOREVI", " AND UPPER(SENGOREVI) LIKE(", K::Prefix),
        field("SENGOREVI2", " AND UPPER(SENGOREVI2) LIKE(", K::Prefix),
        field("UYEDURUMU", " AND UYEDURUMU=", K::Equal),
        field("UYEDURUMSEBEP", " AND UPPER(UYEDURUMSEBEP) =", K::Equal),
        field("ILCE", " AND UPPER(ILCE) LIKE(", K::Prefix),
        field("IL", " AND UPPER(IL) LIKE(", K::Prefix),
        field("UYENO_BAS", " AND UYENO>= ", K::Number),
        field("UYENO_SON", " AND UYENO<= ", K::Number),
        field("OGRENIMDURUMU", " AND UPPER(OGRENIMDURUMU)=", K::Equal),
        field("MEDENIDURUM", " AND UPPER(MEDENIDURUM)=", K::Equal),
        field("CINSIYET", " AND UPPER(CINSIYET)=", K::Equal),
        field("SENALDIGICEZA", " AND UPPER(SENALDIGICEZA)=", K::Equal),
        field("KANGRUBU", " AND UPPER(KANGRUBU)=", K::Equal),
        field("SOSGUVNO", " AND SOSGUVNO=", K::AsTyped),
        field("KONFGYK", " AND KONFGYK=", K::Flag),
        field("SENGYK", " AND SENGYK=", K::Flag),
        field("SUBEGYK", " AND SUBEGYK=", K::Flag),
        field("ISTIFANO_BAS", " AND ISTIFANO>= ", K::Number),
        field("ISTIFANO_SON", " AND ISTIFANO<= ", K::Number),
        field("TCKIMLIKNO", " AND UPPER(TCKIMLIKNO) LIKE(", K::Prefix),
        field("BRANSI", " AND UPPER(BRANSI) LIKE(", K::Prefix),
        field("ISTEL", " AND UPPER(ISTEL) LIKE(", K::Prefix),
        field("EVTEL", " AND UPPER(EVTEL) LIKE(", K::Prefix),
        field("DOGUMYER", " AND UPPER(DOGUMYER) LIKE(", K::Prefix),
        field("ANAADI", " AND UPPER(ANAADI) LIKE(", K::Prefix),
        field("BABAADI", " AND UPPER(BABAADI) LIKE(", K::Prefix),
        field("CEPTEL", " AND UPPER(CEPTEL) LIKE(", K::Prefix),
        field("COCUKSAYISI", " AND UPPER(COCUKSAYISI) LIKE(", K::Prefix),
        field("YASANO", " AND UPPER(YASANO) LIKE(", K::Prefix),
        field("OZELKOD1", " AND UPPER(OZELKOD1) LIKE(", K::Prefix),
        field("OZELKOD2", " AND UPPER(OZELKOD2) LIKE(", K::Prefix),
    };
    // Each of these six date columns gets a _BAS and a _SON key of kind Date, for example
    // "DOGUMTARIHI_BAS" and "DOGUMTARIHI_SON".
    for (const char* column : {"GRVBASTARIHI", "UYEOLUSTARIHI", "DOGUMTARIHI", "ISTIFATARIHI", "NAKILTARIHI",
                               "FORMIMZATARIHI"})
        range(f, column, K::Date, "");
    range(f, "KARARSAYISI", K::Number, " ");
    return f;
}

} // namespace

const std::vector<FilterField>& MemberFilterFields()
{
    static const std::vector<FilterField> fields = buildFields();
    return fields;
}

const std::vector<SortEntry>& MemberSortEntries()
{
    // Each caption maps to "ORDER BY <column>". The position in this 18-entry vector is the
    // sortIndex that MemberFilterStatement accepts.
    static const std::vector<SortEntry> entries = [] {
        const std::pair<const char*, const char*> table[] = {
            {"Üye No", "UYENO"},
            {"Adı", "ADI"},
            {"Soyadı", "SOYADI"},
            {"İl", "IL"},
            {"İlçe", "ILCE"},
            {"Göreve Başlama Tarihi", "GRVBASTARIHI"},
            {"Üye Oluş Tarihi", "UYEOLUSTARIHI"},
            {"Karar Sayısı", "KARARSAYISI"},
            {"İstifa No", "ISTIFANO"},
            {"İstifa Tarihi", "ISTIFATARIHI"},
            {"Şube Kodu", "SUBEKODU"},
            {"Kurum Adı", "KURUMADI"},
            {"İşyeri Adı", "ISYERIADI"},
            {"İşyeri Tipi", "ISYERITIPI"},
            {"Sosyal Güvenlik", "SOSYALGUVENLIK"},
            {"Sendika Görevi", "SENGOREVI"},
            {"Kan Grubu", "KANGRUBU"},
            {"Öğretim Durumu", "OGRENIMDURUMU"},
        };
        std::vector<SortEntry> list;
        for (const auto& [caption, column] : table)
            list.push_back({QString::fromUtf8(caption), QStringLiteral("ORDER BY ") + QString::fromLatin1(column)});
        return list;
    }();
    return entries;
}

QStringList MemberFilterStatement(const FilterValues& values, const FilterScope& scope, int sortIndex, bool reverse)
{
    // Every statement starts with these two lines. The condition BLUYEKODU>0 limits the list to
    // rows with a positive member key.
    FilterStatement statement({QStringLiteral("SELECT * FROM UYE"), QStringLiteral("WHERE BLUYEKODU>0")});
    // For a head-office user, the branch name and branch code are ordinary optional form fields.
    // Their FilterField key is empty because the value is looked up here and passed in directly.
    if (scope.headOffice) {
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEADI) LIKE("), FilterKind::Prefix},
                      values.value(QStringLiteral("SUBEADI")));
        statement.add({{}, QStringLiteral(" AND UPPER(SUBEKODU)="), FilterKind::Code},
                      values.value(QStringLiteral("SUBEKODU")));
    } else {
        // A branch user's own branch code is always added, whatever SUBEADI or SUBEKODU hold in
        // the form, so such a user cannot widen the list.
        statement.addLine(QStringLiteral("AND SUBEKODU=") + SqlText(scope.userBranchCode));
    }
    statement.addAll(MemberFilterFields(), values);
    // When the DOGUMGUNU value is true, the month and day of DOGUMTARIHI must equal today's and
    // the year is ignored.
    if (values.value(member_filter::kBirthdayToday).toBool()) {
        statement.addLine(QStringLiteral(
            " and extract(month from UYE.DOGUMTARIHI) = extract(month from current_date)"));
        statement.addLine(QStringLiteral(" and extract(day from UYE.DOGUMTARIHI) = extract(day from current_date)"));
    }
    const auto& sorts = MemberSortEntries();
    // An index outside 0..17, such as -1 or 18, falls back to 0, the "Üye No" entry, which gives
    // "ORDER BY UYENO".
    const int sort = (sortIndex >= 0 && sortIndex < int(sorts.size())) ? sortIndex : 0;
    statement.setOrder(sorts[size_t(sort)].line, reverse);
    return statement.lines();
}

FilterValues ClearedMemberFilter(const FilterScope& scope, const QString& ownBranchName, const QString& ownBranchCode,
                                 const QString& listTitle)
{
    FilterValues values;
    // Only a branch user gets the own branch filled in; a head-office user's form is left without
    // a branch.
    if (!scope.headOffice) {
        values.insert(QStringLiteral("SUBEADI"), ownBranchName);
        values.insert(QStringLiteral("SUBEKODU"), ownBranchCode);
    }
    // The title must equal kResignedListTitle exactly. The status "İSTİFA" then goes to UYEDURUMU,
    // which is an Equal field.
    if (listTitle == kResignedListTitle)
        values.insert(QStringLiteral("UYEDURUMU"), QStringLiteral("İSTİFA"));
    return values;
}

} // namespace tervona
