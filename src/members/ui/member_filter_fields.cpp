/*
 * Builds member filter controls from one static table keyed by column name, so a key gets the same
 * caption and control in every window that uses it. AddMemberFilterFields looks each requested key
 * up in the table and makes its control according to its kind. The control is a FilterForm text
 * field, a searchable field from the caller's callback, a FilterForm choice list, or a from/to
 * number pair, and it goes into the grid in the caller's order. AddMemberRangePage lays out
 * from/to boxes for dates and the decision number, perRow to a row. All controls are created
 * through the FilterForm under their key names.
 */
#include "members/ui/member_filter_fields.h"

#include "common/ui/filter_form.h"
#include "members/member_codes.h"
#include "members/member_list_filter.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_pick_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace tervona {

namespace {

enum class FieldKind { Text, Search, Choice, NumberRange };

// choices is set only for Choice fields; AddMemberFilterFields calls it only in that case, so the
// null pointers of the other kinds are never called.
struct MemberFilterField {
    const char* key;
    const char* caption;
    FieldKind kind;
    QStringList (*choices)();
};

// The list functions return a const reference, but the table stores plain QStringList(*)()
// pointers. listOf<List> fits that signature by returning a copy, while FilterResignationReasons
// is stored directly.
template <const QStringList& (*List)()>
QStringList listOf()
{
    return List();
}

// Only UYENO and ISTIFANO have kind NumberRange, which is what numberRange depends on.
const MemberFilterField kFields[] = {
    {"SUBEADI", "Şube Adı", FieldKind::Text, nullptr},
    {"SUBEKODU", "Şube Kodu", FieldKind::Search, nullptr},
    {"ADI", "Adı", FieldKind::Text, nullptr},
    {"SOYADI", "Soyadı", FieldKind::Text, nullptr},
    {"TCKIMLIKNO", "Tc No", FieldKind::Text, nullptr},
    {"SOSYALGUVENLIK", "Sos.Güv.", FieldKind::Choice, listOf<SocialSecurityList>},
    {"KURUMADI", "Kurum Adı", FieldKind::Search, nullptr},
    {"ISYERIADI", "İşyeri Adı", FieldKind::Search, nullptr},
    {"ISYERIKODU", "İşyeri Kodu", FieldKind::Search, nullptr},
    {"ISYERITIPI", "İşyeri Tipi", FieldKind::Search, nullptr},
    {"UNVANI", "Ünvanı", FieldKind::Search, nullptr},
    {"SENGOREVI", "Sen Grv. 1", FieldKind::Choice, listOf<UnionDutyList>},
    {"SENGOREVI2", "Sen Grv. 2", FieldKind::Choice, listOf<UnionDutyList>},
    {"UYEDURUMU", "Üyelik Drm.", FieldKind::Choice, listOf<MembershipStatusList>},
    {"UYEDURUMSEBEP", "İst. Nedeni", FieldKind::Choice, FilterResignationReasons},
    {"ILCE", "İlçe", FieldKind::Text, nullptr},
    {"IL", "İl ", FieldKind::Choice, listOf<HomeCityList>},
    {"BRANSI", "Branşı", FieldKind::Text, nullptr},
    {"YASANO", "Yasa No", FieldKind::Text, nullptr},
    {"KANGRUBU", "Kan Grubu", FieldKind::Choice, listOf<BloodGroupList>},
    {"SENALDIGICEZA", "Ald.Ceza", FieldKind::Choice, listOf<PenaltyList>},
    {"MEDENIDURUM", "Med.Drm.", FieldKind::Choice, listOf<MaritalStatusList>},
    {"OGRENIMDURUMU", "Öğr.Drm.", FieldKind::Search, nullptr},
    {"CINSIYET", "Cinsiyeti", FieldKind::Choice, listOf<GenderList>},
    {"UYENO", "Üye No", FieldKind::NumberRange, nullptr},
    {"ISTEL", "İş Tel 1", FieldKind::Text, nullptr},
    {"EVTEL", "Ev Tel", FieldKind::Text, nullptr},
    {"DOGUMYER", "Doğum Yeri", FieldKind::Text, nullptr},
    {"ANAADI", "Ana Adı", FieldKind::Text, nullptr},
    {"BABAADI", "Baba Adı", FieldKind::Text, nullptr},
    {"CEPTEL", "Cep Tel", FieldKind::Text, nullptr},
    {"COCUKSAYISI", "Çocuk Sayısı", FieldKind::Text, nullptr},
    {"OZELKOD1", "Özel Kod 1", FieldKind::Text, nullptr},
    {"OZELKOD2", "Özel Kod 2", FieldKind::Text, nullptr},
    {"SOSGUVNO", "Sos.Güv.No", FieldKind::Text, nullptr},
    {"ISTIFANO", "İstifa No ", FieldKind::NumberRange, nullptr},
};

// This is a linear search by exact key. An unknown key stops the program through qFatal, so a
// misspelled key in a window's key list fails when the window is first built instead of being
// dropped.
const MemberFilterField& field(const char* key)
{
    for (const MemberFilterField& f : kFields)
        if (qstrcmp(f.key, key) == 0)
            return f;
    qFatal("member filter field %s is unknown", key);
}

// Any key other than UYENO gets the resignation number names. That holds only because ISTIFANO is
// the one other NumberRange key.
QWidget* numberRange(FilterForm& form, const QString& key, QWidget* page)
{
    using namespace member_filter;
    const QString from = key == QLatin1String("UYENO") ? kUyeNoFrom : kIstifaNoFrom;
    const QString to = key == QLatin1String("UYENO") ? kUyeNoTo : kIstifaNoTo;
    return FilterRangePair(page, form.number(from, page), form.number(to, page), QStringLiteral("ile"));
}

struct RangeColumn {
    const char* column;
    const char* title;
};

// NAKILTARIHI, the transfer date, appears only here and not in kFields.
const RangeColumn kRangeColumns[] = {
    {"GRVBASTARIHI", " Göreve Başlama Tarihi "}, {"UYEOLUSTARIHI", " Üye Oluş Tarihi "},
    {"DOGUMTARIHI", " Doğum Tarihi "},           {"ISTIFATARIHI", " İstifa Tarihi "},
    {"NAKILTARIHI", " Tayin Tarihi "},           {"FORMIMZATARIHI", " Form İmza Tarihi"},
    {"KARARSAYISI", " Karar Sayısı "},
};

// The title comes from kRangeColumns. Q_ASSERT checks it only in debug builds, so in a release
// build an unknown column just gets an empty title. KARARSAYISI gets number fields and every other
// column gets date fields, named column + kFrom and column + kTo.
QWidget* rangeBox(FilterForm& form, const char* column, QWidget* page)
{
    using namespace member_filter;
    const QString name = QLatin1String(column);
    QString title;
    for (const RangeColumn& c : kRangeColumns)
        if (qstrcmp(c.column, column) == 0)
            title = QString::fromUtf8(c.title);
    Q_ASSERT(!title.isEmpty());
    if (name == QLatin1String("KARARSAYISI"))
        return FilterRangeBox(page, title, form.number(name + kFrom, page), QStringLiteral("Sayısından"),
                              form.number(name + kTo, page), QStringLiteral("Sayısına"));
    return FilterRangeBox(page, title, form.date(name + kFrom, page), QStringLiteral("Tarihinden"),
                          form.date(name + kTo, page), QStringLiteral("Tarihine"));
}

} // namespace

// Every FieldKind has a case in the switch, so each key adds exactly one caption and one control
// to the grid.
void AddMemberFilterFields(FilterPageGrid& grid, FilterForm& form, QWidget* page, const SearchableField& searchable,
                           std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const MemberFilterField& f = field(key);
        const QString name = QLatin1String(f.key);
        QWidget* control = nullptr;
        switch (f.kind) {
        case FieldKind::Text:
            control = form.text(name, page);
            break;
        case FieldKind::Search:
            control = searchable(name, page);
            break;
        case FieldKind::Choice:
            control = form.choice(name, f.choices(), page);
            break;
        case FieldKind::NumberRange:
            control = numberRange(form, name, page);
            break;
        }
        grid.add(QString::fromUtf8(f.caption), control);
    }
}

// The three flags use the same column keys as the card's delegate ticks, with shorter captions.
// The trailing stretch keeps them packed on the left.
QWidget* MemberDelegateBox(FilterForm& form, QWidget* parent)
{
    auto* delegates = new QGroupBox(QStringLiteral("Delege"), parent);
    auto* boxes = new QHBoxLayout(delegates);
    boxes->addWidget(form.flag(QStringLiteral("KONFGYK"), QStringLiteral("KONFD"), delegates));
    boxes->addWidget(form.flag(QStringLiteral("SENGYK"), QStringLiteral("SEND."), delegates));
    boxes->addWidget(form.flag(QStringLiteral("SUBEGYK"), QStringLiteral("ŞUBE"), delegates));
    boxes->addStretch(1);
    return delegates;
}

void AddMemberRangePage(FilterForm& form, QTabWidget* pages, std::initializer_list<const char*> columns, int perRow)
{
    auto* ranges = new QWidget(pages);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    // Box at goes to row at / perRow and column at % perRow. For example, 7 columns with perRow 3
    // fill rows 0 to 2, ending at (2,0); row (7-1)/3+1 = 3 then gets the stretch. perRow must be
    // above zero.
    int at = 0;
    for (const char* column : columns) {
        rangeGrid->addWidget(rangeBox(form, column, ranges), at / perRow, at % perRow);
        ++at;
    }
    // Below the last row the page stays empty.
    rangeGrid->setRowStretch((at - 1) / perRow + 1, 1);
    pages->addTab(ranges, QStringLiteral("Aralıklar"));
}

} // namespace tervona
