/*
 * Lists the data tables a layout can name and, for each, its field entries, built fresh as
 * QStringLists from fixed UTF-8 arrays on every call. Both member tables share the full member
 * array; the transfer table is that array with four labels swapped by column name, and the balance
 * table is its leading part without one column, followed by the totals array. Each other table
 * maps to one array of its own, and columns are compared by the text before the first hyphen.
 */
#include "field_vocabulary.h"

namespace tervona::designer {

namespace {

// The member list as the list and card windows offer it.
const char* const kMemberFields[] = {
    "BLUYEKODU-Bil.Üye Kodu",
    "UYENO-Üye No",
    "BLSUBEKODU-Bil.Şube Kodu",
    "SUBEKODU-Şube Kodu",
    "SUBEUYENO-Şube Üye No",
    "SUBEADI-Şube Adı",
    "FORMNO-Form No",
    "TCKIMLIKNO-TcKimlik No",
    "SOSYALGUVENLIK-Sos. Güv.",
    "SOSGUVKODU-Sos. Güv. Kodu",
    "SOSGUVNO-Sos. Güv. No",
    "ADI-Adı",
    "SOYADI-Soyadı",
    "KURUMKODU-Kurum Kodu",
    "KURUMADI-Kurum Adı",
    "KURUMSICILNO-Kurum Sicil No",
    "ISYERIADI-İşyeri Adı",
    "ISYERIKODU-İşyeri Kodu",
    "ISYERITIPI-İşyeri Tipi",
    "ISADRES-İş Adres",
    "UNVANKODU-Ünvan Kodu",
    "UNVANI-Ünvanı",
    "BRANSI-Branşı",
    "ILCEKODU-İlçe Kodu",
    "ILCE-İlçe",
    "ILTRAFIKKODU-İl Trf. Kodu",
    "IL-İl",
    "GRVBASTARIHI-Grv. Başlama Tarihi",
    "UYEOLUSTARIHI-Üye Oluş Tarihi",
    "SENGOREVKODU-Send. Görev Kodu",
    "UYEDURUMKODU-Üye Drm. Kodu",
    "SENALCEZAKODU-Aldığı Cz. Kodu",
    "ISTEL-İş Tel.",
    "ISTEL2-İş Tel 2",
    "KARARSAYISI-Karar Sayısı",
    "SENGOREVI-Send. Görevi",
    "SENGOREVI2-Send. Görevi 2",
    "UYEDURUMU-Üye Durumu",
    "UYEDURUMSEBEP-İstifa Sebebi",
    "SENALDIGICEZA-Aldığı Ceza",
    "EVADRESI-Ev Adresi",
    "EVTEL-Ev Telefonu",
    "POSTAKODU-Posta Kodu",
    "O_ILCE-Otr. İlçe",
    "O_IL-Otr. İl",
    "ULKE-Ülke",
    "DOGUMYER-Doğum Yeri",
    "DOGUMTARIHI-Doğum Tarihi",
    "ANAADI-Ana Adı",
    "BABAADI-Baba Adı",
    "OGRENIMDURUMU-Öğr Durumu",
    "OGRDURUMKODU-Öğr. Drm. Kodu",
    "MEDENIDURUM-Medeni Drm.",
    "MDNDURUMKODU-Mdn Drm Kodu",
    "MEZOKUL-Mezun Old. Okul",
    "CESINGOREVI-Çalışan Eşin Grv.",
    "WEB-Web",
    "EMAIL-Email",
    "FAX-Fax",
    "CEPTEL-Cep Telefonu",
    "CAGRI-Çağrı",
    "ICQ-ICQ No",
    "NICKNAME-Nick Name",
    "CINSIYET-Cinsiyeti",
    "CINSIYETKODU-Cinsiyet Kodu",
    "KANGRUBU-Kan Grubu",
    "COCUKSAYISI-Çocuk Sayısı",
    "NOTLAR-Notlar",
    "OZELNOT-Özel Not",
    "EMEKSICILNO-Emek. Sicil No",
    "ISILCEKODU-İş İlçe Kodu",
    "FORMIMZATARIHI-Frm. İmza Tr.",
    "TAYINYERKODU-Tayin Old. Yer Kodu",
    "TAYINYERI-Tayin Yeri",
    "ISTIFANO-İstifa No",
    "ISTIFAFORMNO-İstifa Form No",
    "ISTIFATARIHI-İstifa Tarihi",
    "KONFGYK_STR-Konf. GYK Üyesi",
    "SENGYK_STR-Sned. GYK üyesi",
    "SUBEGYK_STR-Şube GYK Üyesi",
    "TAYIN_STR-Tayin Oldu",
    "BILDIRILDI_STR-Çal. Bak. Bildirildi.",
    "NAKILTARIHI-Tayin Tarihi",
    "YASANO-Yasa No",
    "ERKEK-Erkek",
    "KADIN-Kadın",
    "ILKOKUL-İlkokul",
    "LISE-Lise",
    "YUKSEKOKUL-Yüksek Okul",
    "EMSANDIGI-Emekli Sandıgı Sicil No",
    "SSK-Ssk Sicil No",
};

// Labels the transfer list gives four of the member columns.
const char* const kTransferLabels[] = {
    "SUBEKODU-Tayin Olduğu Şube Kodu",
    "SUBEADI-Tayin Oluduğu Şube Adı",
    "TAYINYERKODU-Tayinden Önceki Şube Kodu",
    "TAYINYERI-Tayinden Önceki Şube Adı",
};

// Appended after the member columns to make the "Bakiyeler Listesi" entries.
const char* const kBalanceTotals[] = {
    "BORC-Toplam Borç",
    "ALACAK-Toplam Alacak",
    "BAKIYE_2-Toplam Bakiye",
    "TPL_BTR-B/A/S",
};

// The whole entry list of "Bakiyeler Listesi Alt Tpl."; its BORC and ALACAK columns repeat those
// of kBalanceTotals under shorter labels.
const char* const kBalanceSubTotals[] = {
    "BORC-Tpl.Borç",
    "ALACAK-Tpl.Alacak",
    "BAKIYE-Tpl.Bakiye",
    "BTR-Bakiye Türü",
};

// The entries of "Genel Bilgiler".
const char* const kGeneralFields[] = {
    "SENDIKAHIZMETKOLU-Hizmet Kolu",
    "SENDIKAADI-Sendkika Adı",
    "ADRES1-Adresi",
    "SENDIKADOSYANO-Dosya No",
};

// The entries of "Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri"; several columns share their
// names with member columns but carry their own labels.
const char* const kChangeFields[] = {
    "UYENO-Üye No",
    "SUBEKODU-Sube Kodu",
    "SUBEADI-Şube Adı",
    "TARIHI-Değiştirilme Tarihi",
    "KABULTARIHI-Kabul Tarihi",
    "KARARSAYISI-Karar Sayısı",
    "ADI-Adı",
    "SOYADI-Soyadı",
    "ACIKLAMA-Açıklama",
    "UNVANI-Ünvanı",
    "SUBEUYENO-Şube Üye No",
    "TCKIMLIKNO-Mernis No",
};

// The entries of "Özel Değerler".
const char* const kSpecialValues[] = {
    "RAPOR_TARIHI-Rapor Tarihi",
    "RAPOR_SAATI-Rapor Saati",
    "SIRA_NO-Sıra No",
    "LISTE_ADEDI-Listelenen Kayıt Adedi",
    "SAYFA_NO-Sayfa No",
};

// The entries of "Personel Bilgileri".
const char* const kStaffFields[] = {
    "BLPERKODU-Bil. Kodu",
    "OZELKODU-Özel Kod",
    "ADI-Adı",
    "SOYADI-Soyadı",
    "BABA_ADI-Baba Adı",
    "DOG_YERI-Doğum Yeri",
    "DOG_TARIHI-Doğum Tarihi",
    "SICIL_NO-Sicil No",
    "TELEFONU-Telefonu",
    "CEP_TEL-Cep Telefonu",
    "E_MAIL-EMail",
    "BANKA_ADI-Banka",
    "BANKA_NO-Hesap No",
    "ADRES1-Adres 1",
    "ADRES2-Adres 2",
    "ACIKLAMA1-Açıklama 1",
    "ACIKLAMA2-Açıklama 2",
    "ACIKLAMA3-Açıklama 3",
    "SURUCUBELGESINIFI-S.B Sınıfı",
    "SURUCUBELGENO-S.B. Belge No",
    "SURUCUBELGEVERILDIGIYER-S.B. Ver. Yer",
    "ADISOYADI-Adı Soyadı",
};

// N is the array's length, fixed at compile time, so the list is reserved to its final size; each
// call returns a new list, which transferFields then edits in place.
template <size_t N>
QStringList listOf(const char* const (&entries)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char* entry : entries)
        list << QString::fromUtf8(entry);
    return list;
}

// Takes the text before the first hyphen, "ADI-Adı" giving "ADI"; an entry with no hyphen gets
// indexOf -1 and comes back whole.
QString columnOf(const QString& entry)
{
    return entry.left(entry.indexOf(QLatin1Char('-')));
}

// Each relabelled entry replaces every member entry with the same column, keeping its place, so
// "SUBEKODU-Şube Kodu" becomes "SUBEKODU-Tayin Olduğu Şube Kodu" in the same position; a column
// absent from the member list adds nothing.
QStringList transferFields()
{
    QStringList fields = listOf(kMemberFields);
    for (const QString& relabelled : listOf(kTransferLabels))
        for (QString& field : fields)
            if (columnOf(field) == columnOf(relabelled))
                field = relabelled;
    return fields;
}

// Walks the member entries in order, skipping ISADRES and stopping at NAKILTARIHI, so the member
// part ends with the BILDIRILDI_STR entry and BORC, ALACAK, BAKIYE_2 and TPL_BTR follow it.
QStringList balanceFields()
{
    QStringList fields;
    for (const QString& field : listOf(kMemberFields)) {
        const QString column = columnOf(field);
        if (column == QLatin1String("NAKILTARIHI"))
            break; // the nine columns from here on are not in the balance list
        if (column != QLatin1String("ISADRES"))
            fields << field;
    }
    return fields + listOf(kBalanceTotals);
}

} // namespace

// These exact names are what fieldEntriesOf compares against, so a name changed here must be
// changed there as well.
QStringList dataTableNames()
{
    return {QStringLiteral("Bakiyeler Listesi"),
            QStringLiteral("Bakiyeler Listesi Alt Tpl."),
            QStringLiteral("Genel Bilgiler"),
            QStringLiteral("Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri"),
            QStringLiteral("Özel Değerler"),
            QStringLiteral("Personel Bilgileri"),
            QStringLiteral("Tayin Bilgileri"),
            QStringLiteral("Üye Kartı"),
            QStringLiteral("Üye Listesi")};
}

QStringList fieldEntriesOf(const QString& table)
{
    // Names are compared exactly, case and Turkish letters included; both member tables get the
    // same full list.
    if (table == QStringLiteral("Üye Listesi") || table == QStringLiteral("Üye Kartı"))
        return listOf(kMemberFields);
    if (table == QStringLiteral("Tayin Bilgileri"))
        return transferFields();
    if (table == QStringLiteral("Bakiyeler Listesi"))
        return balanceFields();
    if (table == QStringLiteral("Bakiyeler Listesi Alt Tpl."))
        return listOf(kBalanceSubTotals);
    if (table == QStringLiteral("Genel Bilgiler"))
        return listOf(kGeneralFields);
    if (table == QStringLiteral("Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri"))
        return listOf(kChangeFields);
    if (table == QStringLiteral("Özel Değerler"))
        return listOf(kSpecialValues);
    if (table == QStringLiteral("Personel Bilgileri"))
        return listOf(kStaffFields);
    // Any other name, the empty string included, gives an empty list, which the inspector's field
    // list then takes as offering nothing.
    return {};
}

} // namespace tervona::designer
