/*
 * Builds the member list's column table and the field lists of its two exports, each once on first
 * use, and returns references to them. MemberListColumns turns a fixed table of field and caption
 * pairs into ListColumnDef entries, keeping the table's order and hiding the three union columns.
 * The export sets are fixed string lists, and the resignation set is built from the Excel set.
 * ExportSet picks a set by name and falls back to a shared empty list.
 */
#include "members/member_list_columns.h"

namespace tervona {

const std::vector<ListColumnDef>& MemberListColumns()
{
    // The lambda runs only on the first call, through function-local static initialisation, so
    // every later caller gets the same vector. Captions are UTF-8 literals and are converted with
    // fromUtf8; field names are ASCII and are read as Latin-1.
    static const std::vector<ListColumnDef> columns = [] {
        const std::pair<const char*, const char*> table[] = {
        {"SENDIKAHIZMETKOLU_C", "Sendika Hizmet Kolu"},
        {"SENDIKADOSYANO_C", "Sendika Dosya No"},
        {"SENDIKAADI_C", "Sendika Adı"},
        {"UYENO", "Üye No"},
        {"SUBEKODU", "Ş.Kodu"},
        {"SUBEUYENO", "Ş.Üye No"},
        {"YASANO", "Yasa No"},
        {"SUBEADI", "Şube Adı"},
        {"ADI", "Adı"},
        {"SOYADI", "Soyadı"},
        {"KURUMADI", "Kurum Adı"},
        {"KURUMHIZMETKOLU_C", "Kurum Hizmet Kolu"},
        {"ISYERIADI", "İşyeri Adı"},
        {"ISYERITIPI", "İşyeri Tipi"},
        {"FORMNO", "Form No"},
        {"TCKIMLIKNO", "Tc Kimlik No"},
        {"SOSYALGUVENLIK", "S.Güv"},
        {"SOSGUVKODU", "S.Güv. Kodu"},
        {"SOSGUVNO", "S.Güv No"},
        {"KURUMKODU", "Kurum Kodu"},
        {"KURUMSICILNO", "Kurum Sicil No"},
        {"ISYERIKODU", "İşyeri Kodu"},
        {"UNVANI", "Ünvanı"},
        {"UNVANKODU", "Ü. Kodu"},
        {"BRANSI", "Branşı"},
        {"ISADRES", "İş Adresi"},
        {"IL", "İl"},
        {"ILCE", "İlçe"},
        {"ILCEKODU", "İlçe Kodu"},
        {"ILTRAFIKKODU", "İl Trf. Kodu"},
        {"GRVBASTARIHI", "Grv. Bas. Tr."},
        {"UYEOLUSTARIHI", "Üye Oluş Tr."},
        {"SENGOREVKODU", "S.Grv Kodu"},
        {"UYEDURUMU", "Üye Durumu"},
        {"UYEDURUMKODU", "Üye Drm Kodu"},
        {"SENALCEZAKODU", "Aldığı Cz. Kodu"},
        {"ISTEL", "İş Tel 1"},
        {"ISTEL2", "İş Tel 2"},
        {"KARARSAYISI", "Karar Sayısı"},
        {"SENGOREVI", "Send. Görevi"},
        {"SENGOREVI2", "Send. Görevi 2"},
        {"SENALDIGICEZA", "Aldığı Ceza"},
        {"EVADRESI", "Ev Adresi"},
        {"EVTEL", "Ev Tel"},
        {"POSTAKODU", "Posta Kodu"},
        {"O_ILCE", "Otr. İlçe"},
        {"O_IL", "Otr. İl"},
        {"ULKE", "Ülke"},
        {"DOGUMYER", "Doğum Yeri"},
        {"DOGUMTARIHI", "Doğum Tr."},
        {"ANAADI", "Ana Adı"},
        {"BABAADI", "Baba Adı"},
        {"OGRENIMDURUMU", "Öğr. Durumu"},
        {"OGRDURUMKODU", "Öğr Drm. Kodu"},
        {"MEDENIDURUM", "Medeni Drm."},
        {"MDNDURUMKODU", "Mdn.Drm.Kodu"},
        {"MEZOKUL", "Mez. Ol. Okul"},
        {"CESINGOREVI", "Çalişan Eşin Grv."},
        {"WEB", "Web"},
        {"EMAIL", "Email"},
        {"FAX", "Faks"},
        {"CEPTEL", "Cep Telefonu"},
        {"CAGRI", "Çağrı"},
        {"ICQ", "Icq"},
        {"NICKNAME", "Nick Name"},
        {"CINSIYET", "Cinsiyet"},
        {"CINSIYETKODU", "Cinsiyet Kodu"},
        {"KANGRUBU", "Kan Gr."},
        {"COCUKSAYISI", "Çacuk Sy."},
        {"NOTLAR", "Notlar"},
        {"OZELNOT", "Özel Not"},
        {"ETIKETVAR", "Etiket"},
        {"EMEKSICILNO", "Emek. Sic. No"},
        {"ISILCEKODU", "İş İlçe Kodu"},
        {"FORMIMZATARIHI", "Form İmza Tr."},
        {"NAKILTARIHI", "Tayin Tarihi"},
        {"TAYINYERKODU", "Tayinden Önc.Şb.Kd."},
        {"TAYINYERI", "Tayinden Önc.Şb.Adı"},
        {"KONFGYK_STR", "Konf. GYK Üye"},
        {"SENGYK_STR", "Sen. GYK Üye"},
        {"SUBEGYK_STR", "Şube GYK Üye"},
        {"UYEDURUMSEBEP", "İstifa Nedeni"},
        {"ISTIFANO", "İstifa No"},
        {"ISTIFAFORMNO", "İstifa Form No"},
        {"ISTIFATARIHI", "İstifa Tarihi"},
        {"OZELKOD1", "Özel Kod 1"},
        {"OZELKOD2", "Özel Kod 2"},        };
        std::vector<ListColumnDef> list;
        // The entries are appended in table order, and that order is the design order the header
        // promises.
        for (const auto& [field, caption] : table) {
            const QString name = QString::fromLatin1(field);
            // The union's own columns are there for the exports only.
            const bool hidden = name == QLatin1String("SENDIKAHIZMETKOLU_C")
                || name == QLatin1String("SENDIKADOSYANO_C") || name == QLatin1String("SENDIKAADI_C");
            // The braced initializer gives only three members, so width stays at its default of 0
            // for every column and the list picks its own widths.
            list.push_back({name, QString::fromUtf8(caption), hidden});
        }
        return list;
    }();
    return columns;
}

const QStringList& ExcelExportSet()
{
    // The Excel set has 28 fields, and its order is the order of the exported columns.
    static const QStringList set{
        QStringLiteral("SENDIKAHIZMETKOLU_C"), QStringLiteral("SENDIKADOSYANO_C"), QStringLiteral("SENDIKAADI_C"),
        QStringLiteral("KURUMADI"), QStringLiteral("KURUMHIZMETKOLU_C"), QStringLiteral("KURUMKODU"),
        QStringLiteral("ISYERIADI"), QStringLiteral("IL"), QStringLiteral("ILTRAFIKKODU"), QStringLiteral("ILCE"),
        QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("TCKIMLIKNO"), QStringLiteral("BABAADI"),
        QStringLiteral("ANAADI"), QStringLiteral("DOGUMTARIHI"), QStringLiteral("DOGUMYER"),
        QStringLiteral("CINSIYETKODU"), QStringLiteral("OGRDURUMKODU"), QStringLiteral("KURUMSICILNO"),
        QStringLiteral("UNVANI"), QStringLiteral("UNVANKODU"), QStringLiteral("SOSGUVKODU"), QStringLiteral("SOSGUVNO"),
        QStringLiteral("UYENO"), QStringLiteral("UYEOLUSTARIHI"), QStringLiteral("FORMNO"),
        QStringLiteral("UYEDURUMKODU")};
    return set;
}

const QStringList& IstifaExportSet()
{
    // mid(0, 24) keeps the Excel fields up to SOSGUVNO and drops UYENO, UYEOLUSTARIHI, FORMNO and
    // UYEDURUMKODU. The three resignation fields are then appended and UYEDURUMKODU is added back
    // at the end, giving 28 fields. Calling ExcelExportSet here makes sure its static exists
    // before this one is built.
    static const QStringList set = ExcelExportSet().mid(0, 24)
        + QStringList{QStringLiteral("ISTIFANO"), QStringLiteral("ISTIFATARIHI"), QStringLiteral("ISTIFAFORMNO"),
                      QStringLiteral("UYEDURUMKODU")};
    return set;
}

const QStringList& ExportSet(const QString& name)
{
    // The empty list is static so the reference returned for an unknown name stays valid after the
    // function returns.
    static const QStringList none;
    // Names are compared exactly and case-sensitively, so "excel" or "ISTIFA" gets the empty set.
    if (name == QLatin1String("Excel"))
        return ExcelExportSet();
    if (name == QLatin1String("Istifa"))
        return IstifaExportSet();
    return none;
}

} // namespace tervona
