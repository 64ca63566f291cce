/*
 * Helpers shared by the member list result sets. One installs calculated fields that show the
 * three delegate flags as "Evet" or empty, one counts listed rows by UYE.BLUYEKODU in the
 * NewKodu_Tr transaction, and one reads the current row's member key.
 */
#include "members/member_rows.h"

#include "data/d_genel.h"
#include "data/dataset.h"
#include "data/helpers/row_counting.h"

namespace tervona {

void AddDelegateFlagTexts(DataSet& query)
{
    const char* const flags[][2] = {{"KONFGYK_STR", "KONFGYK"}, {"SENGYK_STR", "SENGYK"}, {"SUBEGYK_STR", "SUBEGYK"}};
    for (const auto& flag : flags)
        query.addCalculatedField(QLatin1String(flag[0]));
    // Assigning onCalcFields replaces any calculation installed on the set before.
    query.onCalcFields = [flags](DataSet& ds) {
        for (const auto& flag : flags) {
            // The flag is compared as the text "1", so a null value or "0" leaves the column
            // empty.
            const bool set = ds.value(QLatin1String(flag[1])).toString() == QLatin1String("1");
            ds.setValue(QLatin1String(flag[0]), set ? QStringLiteral("Evet") : QString());
        }
    };
}

int CountListedMembers(DataSet& query, D_Genel& genel)
{
    return query.isActive() ? CountRows(query, genel.NewKodu_Tr, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU"))
                            : -1;
}

double CurrentMemberKey(DataSet& query)
{
    if (!query.isActive() || query.isEmpty())
        return 0;
    return query.value(QStringLiteral("BLUYEKODU")).toDouble();
}

} // namespace tervona
