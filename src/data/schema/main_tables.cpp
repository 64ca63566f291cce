// The tables of the main database. A legacy database lacks what the
// upgrade steps add; everything else is the same.
#include "data/schema/main_tables.h"

namespace tervona::schema {

namespace {

// Columns the upgrade steps add to an older database.
bool addedByUpgrade(const QString& table, const QString& column)
{
    // The lists are kept per table and matched by exact column name. A name counts only for the
    // table whose list holds it: UYEOLUSTARIHI and KARARSAYISI appear only in the AYAR list, so a
    // legacy UYE still has its own columns of those names.
    static const QStringList uye = {"YASANO", "NAKILTARIHI", "ISADRES", "DEGISIKLIKACIKLAMA", "BLRESIMKODU",
                                    "OZELKOD1", "OZELKOD2"};
    static const QStringList ayar = {"PROG_SURUM", "DOGUMUYAR", "MRZKARARNO_DRM", "KARAR_KULSEKLI", "UYEOLUSTARIHI",
                                     "KARARSAYISI"};
    // Table names compare case-sensitively. Any table not named here, such as ODEME, yields false,
    // so filtered keeps all of its columns.
    if (table == QLatin1String("UYE"))
        return uye.contains(column);
    if (table == QLatin1String("AYAR"))
        return ayar.contains(column);
    // PERSONEL and SUBE each gain a single column from the upgrade.
    if (table == QLatin1String("PERSONEL"))
        return column == QLatin1String("YETKILI_DUZEYI");
    if (table == QLatin1String("SUBE"))
        return column == QLatin1String("UYENOYETKI");
    return false;
}

// Returns the list unchanged for a current database. For a legacy one it copies, in order, every
// column that addedByUpgrade does not name, so the CREATE TABLE keeps the listed order minus the
// added columns. Example: the 23 PERSONEL columns lose YETKILI_DUZEYI and leave 22.
Columns filtered(const QString& table, const Columns& all, bool legacy)
{
    if (!legacy)
        return all;
    Columns out;
    for (const auto& c : all)
        if (!addedByUpgrade(table, c.first))
            out.push_back(c);
    return out;
}

} // namespace

// The member table. The member history triggers are generated from uyeColumns(false), taking every
// column except BLUYEKODU, so a column added here also enters those generated triggers.
Columns uyeColumns(bool legacy)
{
    // This order is the column order of the created table and also the order in which the history
    // triggers test columns. Each column's place in it sets the low part of its history key,
    // within the room kHistoryKeyStep (256) leaves for one change.
    const Columns all = {
        {"BLUYEKODU", kKey},           {"UYENO", kDouble},             {"BLSUBEKODU", kDouble},
        {"SUBEKODU", text(10)},        {"SUBEUYENO", text(10)},        {"SUBEADI", text(20)},
        {"FORMNO", text(10)},          {"TCKIMLIKNO", text(11)},       {"SOSYALGUVENLIK", text(5)},
        {"SOSGUVKODU", text(10)},      {"SOSGUVNO", text(10)},         {"ADI", text(25)},
        {"SOYADI", text(25)},          {"KURUMKODU", text(10)},        {"KURUMADI", text(75)},
        {"ISYERIADI", text(75)},       {"ISYERIKODU", text(10)},       {"ISYERITIPI", text(50)},
        {"UNVANKODU", text(10)},       {"UNVANI", text(30)},           {"BRANSI", text(30)},
        {"ILCEKODU", text(10)},        {"ILCE", text(15)},             {"ILTRAFIKKODU", text(3)},
        {"IL", text(15)},              {"GRVBASTARIHI", kDate},        {"UYEOLUSTARIHI", kDate},
        {"SENGOREVKODU", text(10)},    {"UYEDURUMKODU", text(10)},     {"SENALCEZAKODU", text(10)},
        {"ISTEL", text(15)},           {"ISTEL2", text(15)},           {"KARARSAYISI", kDouble},
        {"SENGOREVI", text(20)},       {"SENGOREVI2", text(20)},       {"UYEDURUMU", text(20)},
        {"UYEDURUMSEBEP", text(30)},   {"SENALDIGICEZA", text(20)},    {"EVADRESI", text(100)},
        {"EVTEL", text(15)},           {"POSTAKODU", text(15)},        {"O_ILCE", text(15)},
        {"O_IL", text(15)},            {"ULKE", text(15)},             {"DOGUMYER", text(15)},
        {"DOGUMTARIHI", kDate},        {"ANAADI", text(15)},           {"BABAADI", text(15)},
        {"OGRENIMDURUMU", text(10)},   {"OGRDURUMKODU", kInteger},     {"MEDENIDURUM", text(5)},
        {"MDNDURUMKODU", text(10)},    {"MEZOKUL", text(75)},          {"CESINGOREVI", text(20)},
        {"WEB", text(50)},             {"EMAIL", text(50)},            {"FAX", text(15)},
        {"CEPTEL", text(15)},          {"CAGRI", text(15)},            {"ICQ", text(20)},
        {"NICKNAME", text(20)},        {"CINSIYET", text(10)},         {"CINSIYETKODU", text(1)},
        {"KANGRUBU", text(10)},        {"COCUKSAYISI", text(2)},       {"NOTLAR", text(200)},
        {"OZELNOT", text(200)},        {"ETIKETVAR", text(1)},         {"EMEKSICILNO", text(15)},
        {"ISILCEKODU", text(5)},       {"FORMIMZATARIHI", kDate},      {"TAYIN", text(1)},
        {"TAYINYERKODU", text(10)},    {"TAYINYERI", text(20)},        {"TAYINOLDUMU", text(1)},
        {"KONFGYK", text(1)},          {"SENGYK", text(1)},            {"SUBEGYK", text(1)},
        {"ISTIFANO", kDouble},         {"ISTIFAFORMNO", kDouble},      {"ISTIFATARIHI", kDate},
        {"NAKILTARIHI", kDate},        {"YASANO", text(20)},           {"ISADRES", text(100)},
        // an older database had it shorter; an upgrade step widens it
        {"KURUMSICILNO", legacy ? text(15) : text(20)},
        {"BILDIRILDI", text(1)},       {"DEGISIKLIKACIKLAMA", text(100)}, {"BLRESIMKODU", kDouble},
        {"OZELKOD1", text(20)},        {"OZELKOD2", text(20)},
    };
    // The table name must match the string addedByUpgrade tests, or no column would be dropped.
    return filtered("UYE", all, legacy);
}

// Payments: a member's (BLUYEKODU) amounts for one YIL, the same in legacy and current databases.
Columns odemeColumns()
{
    Columns c = {{"BLODKODU", kKey}, {"BLUYEKODU", kDouble}, {"YIL", kInteger}};
    // Adds KES_OCA through KES_ARA, one DOUBLE PRECISION column per month in calendar order,
    // giving 15 columns in all with the three before them.
    for (const char* m : {"OCA", "SUB", "MAR", "NIS", "MAY", "HAZ", "TEM", "AGU", "EYL", "EKI", "KAS", "ARA"})
        c.push_back({QStringLiteral("KES_") + QLatin1String(m), kDouble});
    return c;
}

// Only current databases get this table, since mainTables creates it under !legacy; that is why it
// takes no legacy flag.
Columns degistirilenlerColumns()
{
    return {{"BLDGKODU", kKey},      {"TARIHI", kDate},         {"BLUYKODU", kDouble},
            {"KABULTARIHI", kDate},  {"KABULSAYISI", kInteger}, {"ACIKLAMA", text(100)}};
}

// Staff table; USERNAME is the only column declared NOT NULL.
Columns personelColumns(bool legacy)
{
    // SUBEKODU and SUBEMERKEZ are plain text here; the database enforces no reference from them to
    // SUBE.
    const Columns all = {
        {"BLPERKODU", kKey},         {"OZELKODU", text(20)},   {"ADI", text(20)},        {"SOYADI", text(20)},
        {"BABA_ADI", text(20)},      {"DOG_YERI", text(20)},   {"DOG_TARIHI", kDate},    {"SICIL_NO", text(20)},
        {"TELEFONU", text(20)},      {"CEP_TEL", text(20)},    {"E_MAIL", text(50)},     {"USERPWD", text(20)},
        {"BANKA_ADI", text(40)},     {"BANKA_NO", text(20)},   {"ADRES1", text(50)},     {"ADRES2", text(50)},
        {"ACIKLAMA1", text(40)},     {"ACIKLAMA2", text(40)},  {"ACIKLAMA3", text(40)},
        {"USERNAME", textNotNull(20)},  {"SUBEMERKEZ", text(1)},  {"SUBEKODU", text(10)},
        {"YETKILI_DUZEYI", text(1)},
    };
    return filtered("PERSONEL", all, legacy);
}

// Settings table; a legacy database lacks the last six columns, from PROG_SURUM on.
Columns ayarColumns(bool legacy)
{
    const Columns all = {
        {"BLAYARKODU", kKey},          {"SENDIKAADI", text(50)},     {"SENDIKAHIZMETKOLU", text(10)},
        {"SENDIKADOSYANO", text(10)},  {"EMAIL", text(50)},          {"TEL", text(20)},
        {"FAX", text(20)},             {"WEB", text(50)},            {"ADRES1", text(200)},
        {"PARABIRIMI", text(15)},      {"PARASIMGE", text(5)},       {"PARAKUCUKBIRIM", text(15)},
        {"PARAKUCUKSIMGE", text(5)},   {"PARAORAN", kInteger},       {"HASSASIYET", kInteger},
        {"MERKEZNO_DRM", text(1)},     {"MERNIS_NO", text(20)},      {"FORM_NO", text(20)},
        {"KONF_GYK", text(20)},        {"SENDIKA_GYK", text(20)},    {"SUBE_GYK", text(20)},
        {"PROG_SURUM", text(15)},      {"DOGUMUYAR", kSmallint},     {"MRZKARARNO_DRM", kSmallint},
        {"KARAR_KULSEKLI", kSmallint}, {"UYEOLUSTARIHI", kDate},     {"KARARSAYISI", kDouble},
    };
    return filtered("AYAR", all, legacy);
}

// Branch table. SUBEKODU is NOT NULL, and mainTables adds a unique constraint on it, so each
// branch code can occur only once.
Columns subeColumns(bool legacy)
{
    const Columns all = {
        {"BLSUBEKODU", kKey},        {"SUBEADI", text(50)},      {"SUBEUZUNADI", text(100)},
        {"KURULUSTARIHI", kDate},    {"TELEFON1", text(15)},     {"TELEFON2", text(15)},
        {"FAX", text(15)},           {"HESAPNO1", text(100)},    {"HESAPNO2", text(100)},
        {"HESAPNO3", text(100)},     {"EMAIL", text(70)},        {"WEB", text(100)},
        {"ADRES", text(200)},        {"ACIKLAMA", text(200)},    {"SUBEOZELKODU", text(10)},
        {"KULLANICIADI", text(10)},  {"KULLANICISIFRE", text(10)},
        {"SUBEKODU", textNotNull(10)},    {"UYENOYETKI", text(1)},
    };
    return filtered("SUBE", all, legacy);
}

} // namespace tervona::schema
