#include "reference/ui/search_grid_columns.h"

#include <QHash>

namespace tervona {

std::vector<DataSetModel::Column> SearchGridColumns(const LookupDialogParameters& dialog)
{
    // In the order of the captions. "Bil. Kodu" is the computer's own key
    // of the row, as on the cards.
    static const QHash<QString, QStringList> fields = {
        {QStringLiteral("A_SubeAraF"),
         {"BLSUBEKODU", "SUBEADI", "SUBEOZELKODU", "SUBEKODU", "SUBEUZUNADI", "BLSUBEKODU"}},
        {QStringLiteral("A_KurumAra_F"), {"KURUMADI", "KURUMKODU", "ILKODU", "ILCEKODU"}},
        {QStringLiteral("A_IsyeriAramaF"), {"ISYERIADI", "ISYERIKODU"}},
        {QStringLiteral("A_IsyeriTipiAraF"), {"ISYERITIPI", "ACIKLAMA"}},
        {QStringLiteral("A_UnvanAraF"), {"UNVAN", "UNVANKODU"}},
        {QStringLiteral("A_OgrenimAraF"), {"OGRENIM", "KODU"}},
    };
    const QStringList names = fields.value(dialog.formName);
    std::vector<DataSetModel::Column> columns;
    for (int i = 0; i < dialog.gridColumns.size() && i < names.size(); ++i)
        columns.push_back({names.at(i), dialog.gridColumns.at(i)});
    return columns;
}

} // namespace tervona
