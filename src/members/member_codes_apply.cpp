// The code rules applied to the member being edited.
#include "data/helpers/dataset_sql_helpers.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "members/member_codes.h"
#include "members/member_rules.h"

namespace tervona {

namespace {

QString text(DataSet& d, const char* field)
{
    return d.value(QLatin1String(field)).toString();
}

// Codes are set only while the dataset is being edited. A text outside the list leaves the code
// field as it was.
void applyList(DataSet& d, const QStringList& list, const char* textField, const char* codeField)
{
    if (!d.isEditing())
        return;
    if (const auto code = ListCode(list, text(d, textField)))
        d.setValue(QLatin1String(codeField), *code);
}

} // namespace

void ApplyGenderCode(DataSet& d)
{
    applyList(d, GenderList(), "CINSIYET", "CINSIYETKODU");
}

void ApplyMaritalStatusCode(DataSet& d)
{
    applyList(d, MaritalStatusList(), "MEDENIDURUM", "MDNDURUMKODU");
}

void ApplyUnionDutyCode(DataSet& d)
{
    applyList(d, UnionDutyList(), "SENGOREVI", "SENGOREVKODU");
}

void ApplyPenaltyCode(DataSet& d)
{
    applyList(d, PenaltyList(), "SENALDIGICEZA", "SENALCEZAKODU");
}

void ApplyMembershipStatusCode(DataSet& d)
{
    if (!d.isEditing())
        return;
    // An unrecognised status leaves UYEDURUMKODU unchanged.
    if (const auto code = MembershipStatusCode(text(d, "UYEDURUMU")))
        d.setValue(QStringLiteral("UYEDURUMKODU"), *code);
}

void ApplySocialSecurityCode(DataSet& d)
{
    if (!d.isEditing())
        return;
    const QString value = text(d, "SOSYALGUVENLIK");
    if (const auto code = SocialSecurityCode(value)) {
        d.setValue(QStringLiteral("SOSGUVKODU"), *code);
        return;
    }
    // A value with no code is reported to the user and the text field cleared. SOSGUVKODU is not
    // touched on this path.
    InfoBox(SocialSecurityMessage(value));
    d.setValue(QStringLiteral("SOSYALGUVENLIK"), QString());
}

void ApplyProvinceCode(DataSet& d)
{
    if (!d.isEditing())
        return;
    if (const auto match = MatchProvince(text(d, "IL"))) {
        // An empty province clears ILTRAFIKKODU but leaves IL as typed. A match replaces the typed
        // text with the full name, and no match changes neither field.
        if (!match->code.isEmpty())
            d.setValue(QStringLiteral("IL"), match->name);
        d.setValue(QStringLiteral("ILTRAFIKKODU"), match->code);
    }
}

namespace {

void applyLookup(D_Genel& genel, const char* table, const char* nameField, const char* codeField)
{
    // The lookup always works on the member being edited in Uye_Ds, whatever dataset the caller
    // shows.
    DataSet& d = genel.Uye_Ds;
    if (!d.isEditing())
        return;
    const QString name = text(d, nameField);
    // The name is quoted by SqlText, with a null name passed as an empty text. Whatever
    // LookupValue returns is stored as the code.
    const QString code = LookupValue(genel.Genel_Q, QLatin1String(table), QLatin1String(codeField),
                                     QLatin1String(nameField) + QStringLiteral(" = ") + SqlText(name.isNull() ? QStringLiteral("") : name));
    d.setValue(QLatin1String(codeField), code);
}

} // namespace

void ApplyInstitutionCode(D_Genel& genel)
{
    applyLookup(genel, "KURUM", "KURUMADI", "KURUMKODU");
}

void ApplyWorkplaceCode(D_Genel& genel)
{
    applyLookup(genel, "ISYERI", "ISYERIADI", "ISYERIKODU");
}

} // namespace tervona
