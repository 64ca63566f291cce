/*
 * Describes the six search dialogs and builds and runs their queries. lookupDialog hands out a
 * fixed parameter row per LookupKind; BuildSearchLines turns a row, the checked search slot and
 * the typed text into select lines; RunSearch loads those lines into the row's query, reopens it
 * and counts the result. LookupChosen is one flag shared by every dialog.
 */
#include "reference/lookup_search.h"

#include "data/helpers/row_counting.h"
#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "data/d_genel.h"

namespace tervona {

namespace {

// Gives each dialog a plain function pointer to its query member, so the parameter table can stay
// a static array.
template <DataSet D_Genel::*member>
DataSet* queryOf(D_Genel& genel)
{
    return &(genel.*member);
}

const QString kAll = QStringLiteral("SELECT * FROM ");

} // namespace

const LookupDialogParameters& lookupDialog(LookupKind kind)
{
    // Rows follow the order of LookupKind, which int(kind) indexes directly.
    static const LookupDialogParameters dialogs[] = {
        {"A_SubeAraF", "Şube Arama", "SUBE", "BLSUBEKODU", &queryOf<&D_Genel::SubeAra_Q>,
         "SELECT BLSUBEKODU,SUBEADI,SUBEUZUNADI,SUBEOZELKODU,SUBEKODU,UYENOYETKI FROM ",
         {{"Şube Adı", "SUBEADI"}, {"Şube Kodu", "SUBEKODU", true}, {"Özel Kodu", "SUBEOZELKODU"}, {"Uzun Adı", "SUBEUZUNADI"}},
         1, {"BL ŞbKodu", "Şube Adı", "Şube Özel Kodu", "Şube Kodu", "Uzun Adı", "Bil. Kodu"}, "", false},
        {"A_KurumAra_F", "Kurum Arama", "KURUM", "BLKURUMKODU", &queryOf<&D_Genel::KurumAra_Q>,
         "SELECT BLKURUMKODU,KURUMADI,KURUMKODU,ILKODU,ILCEKODU FROM ",
         {{"Kurum Adı", "KURUMADI"}, {"Kurum Kodu", "KURUMKODU"}, {"İl Kodu", "ILKODU"}},
         1, {"Kurum Adı", "Kurum Kodu", "İl Kodu", "İlçe Kodu"}, "K_KurumKayitF", true},
        {"A_IsyeriAramaF", "İşyeri Arama", "ISYERI", "BLISYERIKODU", &queryOf<&D_Genel::IsyeriAra_Q>, kAll,
         {{"İşyeri Adı", "ISYERIADI"}, {"İşyeri Kodu", "ISYERIKODU"}}, 1, {"İşyeri Adı", "İşyeri Kodu"}, "K_IsyeriF",
         true},
        {"A_IsyeriTipiAraF", "İşyeri Tipi Arama", "ISYERITIPI", "BLISTIPKODU", &queryOf<&D_Genel::IsyeriTipiAra_Q>, kAll,
         {{"İşyeri Tipi", "ISYERITIPI"}}, 0, {"İşyeri Tipi", "Açıklama"}, "K_IsyeriTipiF", false},
        {"A_UnvanAraF", "Unvan Arama", "UNVAN", "BLUNVANKODU", &queryOf<&D_Genel::UnvanAra_Q>, kAll,
         {{"Unvan", "UNVAN"}, {"Unvan Kodu", "UNVANKODU"}}, 1, {"Unvan", "Unvan Kodu"}, "K_UnvanF", false},
        {"A_OgrenimAraF", "Öğrenim Durumu Arama", "OGRENIM", "BLOGRKODU", &queryOf<&D_Genel::OgrenimAra_Q>, kAll,
         {{"Öğr.Adı", "OGRENIM"}, {"Öğr.Kodu", "KODU"}}, 1, {"Öğrenim Adı", "Öğrenim Kodu"}, "K_OgrenimF", false},
    };
    return dialogs[int(kind)];
}

QStringList BuildSearchLines(const LookupDialogParameters& dialog, int checkedSlot, const QString& text)
{
    QStringList lines{dialog.selectedColumns + dialog.table, QStringLiteral("WHERE ") + dialog.key + QStringLiteral(">0")};
    // A slot outside the list yields only the columns and the key condition, with no ordering.
    if (checkedSlot < 0 || checkedSlot >= int(dialog.searchSlots.size()))
        return lines;
    const SearchSlot& slot = dialog.searchSlots[size_t(checkedSlot)];
    const QString& field = slot.field;
    // Empty text adds no condition but still orders by the slot's field; otherwise the upper-cased
    // text is matched anywhere in the field, so ab is searched as %AB% inside one literal.
    if (!text.isEmpty()) {
        const QString upper = slot.code ? CodeUpper(text) : TrUpper(text);
        // the first slot's line has always had five blanks, the others two
        const QString gap = checkedSlot == 0 ? QStringLiteral("     ") : QStringLiteral("  ");
        lines << QStringLiteral(" AND UPPER(") + field + QLatin1Char(')') + gap + QStringLiteral("LIKE (")
                     + SqlText(QLatin1Char('%') + upper + QLatin1Char('%')) + QLatin1Char(')');
    }
    lines << QStringLiteral("ORDER BY ") + field;
    return lines;
}

int RunSearch(D_Genel& genel, const LookupDialogParameters& dialog, int checkedSlot, const QString& text)
{
    DataSet& query = *dialog.query(genel);
    query.close();
    query.setSelectSql(BuildSearchLines(dialog, checkedSlot, text));
    query.open();
    // The count is taken through NewKodu_Tr on the dialog's table and key.
    return CountRows(query, genel.NewKodu_Tr, dialog.table, dialog.key);
}

bool& LookupChosen()
{
    // One function-local static, so every dialog reads and sets the same flag.
    static bool chosen = false;
    return chosen;
}

} // namespace tervona
