/*
 * Defines the fixed list of old tables that the import walks. Each entry gives the file name,
 * whether it sits in the data folder, the target table, the data set member that saves its rows,
 * the progress text, the key column and its generator, the columns that name a record in a
 * message, and the old-to-new column pairs. The list is built once and returned by reference. Its
 * order is both the order in which tables are opened and imported and the index that matches each
 * entry to its opened table in PreviousVersionTables.
 */
#include "maintenance/previous_version/previous_tables.h"

#include "data/d_genel.h"

namespace tervona {

// Returns the same vector on every call. Callers index it in step with the opened tables, so
// reordering entries changes both which file is read first and which file feeds which data set.
const std::vector<PreviousTable>& PreviousTables()
{
    // A function-local static is built on the first call, and C++ runs that initialization once
    // even when callers are concurrent. Only the branch entry has inDataFolder true, so only it is
    // read from the data folder and the other five come from the head office's folder. Old column
    // names are looked up in the table without regard to case. A pair whose column is missing on
    // either side is skipped at import rather than failing. Key values come from the named
    // generator, and the naming columns only label a failed record.
    static const std::vector<PreviousTable> tables = {
        {"uye.DB", false, "UYE", &D_Genel::Uye_Ds, "Üye Bilgileri Aktarılıyor... ", "BLUYEKODU", "UYE_GEN", {"ADI", "SOYADI"},
         {
             {"UYENO", "UYENO"},           {"SUBEKODU", "SUBEKODU"},       {"SUBEUYENO", "SUBEUYENO"},
             {"SUBEADI", "SUBEADI"},       {"FORMNO", "FORMNO"},           {"TCKIMLIK", "TCKIMLIKNO"},
             {"SGUV", "SOSYALGUVENLIK"},   {"SGUVKODU", "SOSGUVKODU"},     {"SGUVNO", "SOSGUVNO"},
             {"ADI", "ADI"},               {"SOYADI", "SOYADI"},           {"KURKODU", "KURUMKODU"},
             {"KURADI", "KURUMADI"},       {"KSICILNO", "KURUMSICILNO"},   {"ISYERIADI", "ISYERIADI"},
             {"ISYERIKODU", "ISYERIKODU"}, {"ISYERITIPI", "ISYERITIPI"},   {"UNVANKODU", "UNVANKODU"},
             {"UNVANI", "UNVANI"},         {"BRANSI", "BRANSI"},           {"ILCEKODU", "ILCEKODU"},
             {"ILCE", "ILCE"},             {"ILTRFKODU", "ILTRAFIKKODU"},  {"IL", "IL"},
             {"GRVBASTAR", "GRVBASTARIHI"}, {"UYEOLTAR", "UYEOLUSTARIHI"}, {"SENGRVKODU", "SENGOREVKODU"},
             {"UYEDRMKODU", "UYEDURUMKODU"}, {"SENALCZKODU", "SENALCEZAKODU"}, {"ISTEL", "ISTEL"},
             {"ALPHA1", "ISTEL2"},         {"KARARSAY", "KARARSAYISI"},    {"SENGRV", "SENGOREVI"},
             {"ALPHA3", "SENGOREVI2"},     {"UYEDRM", "UYEDURUMU"},        {"UYEDRMSEBEP", "UYEDURUMSEBEP"},
             {"SENALCZ", "SENALDIGICEZA"}, {"EVADRES", "EVADRESI"},        {"EVTEL", "EVTEL"},
             {"POSKODU", "POSTAKODU"},     {"O_ILCE", "O_ILCE"},           {"O_IL", "O_IL"},
             {"ULKE", "ULKE"},             {"DYERI", "DOGUMYER"},          {"DTARIHI", "DOGUMTARIHI"},
             {"AADI", "ANAADI"},           {"BADI", "BABAADI"},            {"OGRDRM", "OGRENIMDURUMU"},
             {"OGRDRMKODU", "OGRDURUMKODU"}, {"MDNDRM", "MEDENIDURUM"},    {"MDNDRMKODU", "MDNDURUMKODU"},
             {"MEZOKUL", "MEZOKUL"},       {"CESINGRV", "CESINGOREVI"},    {"WEB", "WEB"},
             {"EMAIL", "EMAIL"},           {"FAKS", "FAX"},                {"CEPTEL", "CEPTEL"},
             {"CAGRI", "CAGRI"},           {"ICQ", "ICQ"},                 {"NICKNAME", "NICKNAME"},
             {"CINSIYET", "CINSIYET"},     {"CINSIYETKODU", "CINSIYETKODU"}, {"KANGRB", "KANGRUBU"},
             {"COCUKSAY", "COCUKSAYISI"},  {"NOT", "NOTLAR"},              {"OZELNOT", "OZELNOT"},
             {"ETIKET_VAR", "ETIKETVAR"},  {"EMEKSICILNO", "EMEKSICILNO"}, {"ISILCEKODU", "ISILCEKODU"},
             {"FRMIMZTARIHI", "FORMIMZATARIHI"}, {"LOJIK1", "KONFGYK"},    {"LOJIK2", "SENGYK"},
             {"LOJIK3", "SUBEGYK"},        {"NUMBER1", "ISTIFANO"},        {"NUMBER2", "ISTIFAFORMNO"},
             {"DATE1", "ISTIFATARIHI"},
         }},
        {"sube.DB", true, "SUBE", &D_Genel::Sube_Ds, "Şubeler Aktarılıyor... ", "BLSUBEKODU", "SUBE_GEN", {"SUBEKODU", "SUBEADI"},
         {
             {"SUBEADI", "SUBEADI"},       {"SUBEKODU", "SUBEKODU"},       {"SUBEUZUNADI", "SUBEUZUNADI"},
             {"KURTAR", "KURULUSTARIHI"},  {"SUBETEL1", "TELEFON1"},       {"SUBETEL2", "TELEFON2"},
             {"SUBEFAKS", "FAX"},          {"SUBEHESAP1", "HESAPNO1"},     {"SUBEHESAP2", "HESAPNO2"},
             {"SUBEHESAP3", "HESAPNO3"},   {"SUBEEMAIL", "EMAIL"},         {"SUBEWEB", "WEB"},
             {"ADRES", "ADRES"},           {"NOT", "ACIKLAMA"},            {"ALPHA1", "SUBEOZELKODU"},
         }},
        {"kurum.DB", false, "KURUM", &D_Genel::Kurum_Ds, "Kurumlar Aktarılıyor... ", "BLKURUMKODU", "KURUM_GEN", {"KURADI"},
         {
             {"KURADI", "KURUMADI"},       {"HIZKOLU", "HIZMETKOLU"},      {"KURKODU", "KURUMKODU"},
             {"ILKODU", "ILKODU"},         {"ILCEKODU", "ILCEKODU"},       {"ACIKLAMA", "ACIKLAMA"},
         }},
        {"isyeri.DB", false, "ISYERI", &D_Genel::Isyeri_Ds, "İşyeri Kayıtları Aktarılıyor... ", "BLISYERIKODU", "ISYERI_GEN", {"ISYERIADI"},
         {{"ISYERIADI", "ISYERIADI"}, {"ISYERIKODU", "ISYERIKODU"}}},
        {"isyeritipi.DB", false, "ISYERITIPI", &D_Genel::IsyeriTipi_Ds, "İşyeri Tipi Kayıtları Aktarılıyor... ", "BLISTIPKODU", "ISYERITIPI_GEN",
         {"ISYERITIPI"}, {{"ISYERITIPI", "ISYERITIPI"}, {"ACIKLAMA", "ACIKLAMA"}}},
        {"unvan.DB", false, "UNVAN", &D_Genel::Unvan_Ds, "Ünvan Kayıtları Aktarılıyor... ", "BLUNVANKODU", "UNVAN_GEN", {"UNVANI"},
         {{"UNVANI", "UNVAN"}, {"UNVANKODU", "UNVANKODU"}}},
    };
    // The reference stays valid for the whole program because the vector is static, so the import
    // can hold it across the run and index it with its table counter.
    return tables;
}

} // namespace tervona
