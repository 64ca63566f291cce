/*
 * Maps the columns of the member table to the labels the member card shows for them, and lets a
 * settings row override five of those labels. A fixed table, built once on first use, gives the
 * card's label for each column. fromSettings and setSettingCaption store overrides, with any
 * trailing colon removed, keyed by member column. caption() looks for an override first, then the
 * fixed table, and otherwise returns the column as given. columns() lists the schema's member
 * columns without BLUYEKODU; other code walks this list to build the field choices and the SQL
 * CASE, so every caption it can return is reachable.
 */
#include "members/member_field_captions.h"

#include "data/dataset.h"
#include "data/schema/main_tables.h"

namespace tervona {

namespace {

// As the card labels them; the columns no window shows are named after
// what they hold.
const QHash<QString, QString>& cardCaptions()
{
    // Built on the first call only and shared by every instance, since the static lambda runs
    // once. Keys are upper case because caption() upper-cases the name before the lookup.
    static const QHash<QString, QString> captions = [] {
        const std::pair<const char*, const char*> table[] = {
            {"UYENO", "Merkez Üye No"},
            {"BLSUBEKODU", "Şube Bil. Kodu"},
            {"SUBEKODU", "Şube Kodu"},
            {"SUBEUYENO", "Şube Üye No"},
            {"SUBEADI", "Şube Adı"},
            {"FORMNO", "Form No"},
            {"TCKIMLIKNO", "Mernis-TCNo"},
            {"SOSYALGUVENLIK", "Sos.Güv."},
            {"SOSGUVKODU", "Sos.Güv.Kodu"},
            {"SOSGUVNO", "Sos.Güv.No"},
            {"ADI", "Adı"},
            {"SOYADI", "Soyadı"},
            {"KURUMKODU", "Kurum Kodu"},
            {"KURUMADI", "Kurum Adı"},
            {"ISYERIADI", "İşyeri Adı"},
            {"ISYERIKODU", "İşyeri Kodu"},
            {"ISYERITIPI", "İşyeri Tipi"},
            {"UNVANKODU", "Ünvan Kodu"},
            {"UNVANI", "Ünvanı"},
            {"BRANSI", "Branşı"},
            {"ILCEKODU", "İlçe Kodu"},
            {"ILCE", "İlçe"},
            {"ILTRAFIKKODU", "İl Trafik Kodu"},
            {"IL", "İl"},
            {"GRVBASTARIHI", "Grv.İlk Baş.Tarih"},
            {"UYEOLUSTARIHI", "Yön.Kur.Kbl.Tarihi"},
            {"SENGOREVKODU", "Sendika Görevi Kodu"},
            {"UYEDURUMKODU", "Üyelik Durumu Kodu"},
            {"SENALCEZAKODU", "Aldığı Ceza Kodu"},
            {"ISTEL", "Telefon İş"},
            {"ISTEL2", "Telefon İş 2"},
            {"KARARSAYISI", "Kabul Sayısı"},
            {"SENGOREVI", "Sendika Görevi1"},
            {"SENGOREVI2", "Sendika Görevi2"},
            {"UYEDURUMU", "Üyelik Durumu"},
            {"UYEDURUMSEBEP", "İstifa Sebebi"},
            {"SENALDIGICEZA", "Sen.Aldığı Ceza"},
            {"EVADRESI", "Ev Adresi"},
            {"EVTEL", "Ev Tel"},
            {"POSTAKODU", "Posta Kodu"},
            {"O_ILCE", "Otr. İlçe"},
            {"O_IL", "Şehir"},
            {"ULKE", "Ülke"},
            {"DOGUMYER", "Doğum Yeri"},
            {"DOGUMTARIHI", "D.Tarihi"},
            {"ANAADI", "Anne Adı"},
            {"BABAADI", "Baba Adı"},
            {"OGRENIMDURUMU", "Öğrenim D."},
            {"OGRDURUMKODU", "Öğrenim D. Kodu"},
            {"MEDENIDURUM", "Med.Drm."},
            {"MDNDURUMKODU", "Med.Drm. Kodu"},
            {"MEZOKUL", "Mezun O.Okul"},
            {"CESINGOREVI", "Çalışan Eşin Grv."},
            {"WEB", "Home Page"},
            {"EMAIL", "E-Mail"},
            {"FAX", "Fax"},
            {"CEPTEL", "Cep Tel"},
            {"CAGRI", "Çağrı"},
            {"ICQ", "ICQ"},
            {"NICKNAME", "Nick Name"},
            {"CINSIYET", "Cinsiyet"},
            {"CINSIYETKODU", "Cinsiyet Kodu"},
            {"KANGRUBU", "Kan Grb."},
            {"COCUKSAYISI", "Çocuk Say."},
            {"NOTLAR", "Genel Notlar"},
            {"OZELNOT", "Özel Not"},
            {"ETIKETVAR", "Etiket"},
            {"EMEKSICILNO", "Em.Sicil No"},
            {"ISILCEKODU", "İşyr.İlçe Kodu"},
            {"FORMIMZATARIHI", "Üye Frm.İmz.Tarih"},
            {"TAYIN", "Tayin"},
            {"TAYINYERKODU", "Tayinden Önceki Şube Kodu"},
            {"TAYINYERI", "Tayinden Önceki Şube Kısa Adı"},
            {"TAYINOLDUMU", "Tayin Oldu"},
            {"KONFGYK", "KONFEREDASYON GYK"},
            {"SENGYK", "SENDİKA GYK"},
            {"SUBEGYK", "ŞUBE GYK"},
            {"ISTIFANO", "İstifa No"},
            {"ISTIFAFORMNO", "İstifa Form No"},
            {"ISTIFATARIHI", "İstifa Tarihi"},
            {"NAKILTARIHI", "Tayin Tarihi"},
            {"YASANO", "Yasa no"},
            {"ISADRES", "İş Adresi"},
            {"KURUMSICILNO", "K.Sicil No"},
            {"BILDIRILDI", "Bildirildi"},
            {"DEGISIKLIKACIKLAMA", "Değişiklik Açıklaması"},
            {"BLRESIMKODU", "Resim"},
            {"OZELKOD1", "Özel Kod 1"},
            {"OZELKOD2", "Özel Kod 2"},
        };
        QHash<QString, QString> out;
        // Column names are plain ASCII, so Latin-1 is enough for them. Captions carry Turkish
        // letters and must be read as UTF-8, or letters such as "ş" would come out garbled.
        for (const auto& [column, caption] : table)
            out.insert(QString::fromLatin1(column), QString::fromUtf8(caption));
        return out;
    }();
    return captions;
}

// "Mernis-TCNo : " as the settings store it: the card's label text.
QString withoutColon(QString caption)
{
    // Example: "Mernis-TCNo : " trims to "Mernis-TCNo :", loses the colon, and trims again to
    // "Mernis-TCNo". Only one colon goes, so "A::" becomes "A:".
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

const QList<QPair<QString, QString>>& MemberFieldCaptions::settingColumns()
{
    // Each pair is member column first, settings column second. MemberHistoryModule::captions()
    // builds its SELECT list in this order and reads the values back by position, so the order
    // must not change between the two loops.
    static const QList<QPair<QString, QString>> columns = {
        {QStringLiteral("TCKIMLIKNO"), QStringLiteral("MERNIS_NO")}, {QStringLiteral("FORMNO"), QStringLiteral("FORM_NO")},
        {QStringLiteral("KONFGYK"), QStringLiteral("KONF_GYK")},     {QStringLiteral("SENGYK"), QStringLiteral("SENDIKA_GYK")},
        {QStringLiteral("SUBEGYK"), QStringLiteral("SUBE_GYK")},
    };
    return columns;
}

MemberFieldCaptions MemberFieldCaptions::fromSettings(DataSet& settings)
{
    MemberFieldCaptions captions;
    // A closed or empty settings set gives no overrides, and every column keeps the card's label.
    if (!settings.isActive() || settings.isEmpty())
        return captions;
    for (const auto& [column, setting] : settingColumns())
        if (settings.hasField(setting))
            captions.setSettingCaption(column, settings.value(setting).toString());
    return captions;
}

void MemberFieldCaptions::setSettingCaption(const QString& column, const QString& caption)
{
    // The column is stored as given, with no upper-casing. caption() looks up the upper-cased
    // name, so callers must pass upper-case columns, as settingColumns() does.
    const QString text = withoutColon(caption);
    // A blank caption, or one that is only " : ", removes an earlier override so the card's own
    // label comes back.
    if (text.isEmpty())
        fromSettings_.remove(column);
    else
        fromSettings_.insert(column, text);
}

QString MemberFieldCaptions::caption(const QString& column) const
{
    // Example: " tckimlikno " becomes "TCKIMLIKNO", which matches both maps.
    const QString key = column.trimmed().toUpper();
    if (const auto it = fromSettings_.constFind(key); it != fromSettings_.constEnd())
        return *it;
    // The fallback is the argument as passed, untrimmed and not upper-cased: an unknown "xyz"
    // comes back as "xyz".
    return cardCaptions().value(key, column);
}

QStringList MemberFieldCaptions::columns()
{
    QStringList out;
    // Keeps the schema's order. BLUYEKODU, the member key, is left out, so it is never offered as
    // a field choice.
    for (const auto& column : schema::uyeColumns(false))
        if (column.first != QLatin1String("BLUYEKODU"))
            out << column.first;
    return out;
}

} // namespace tervona
