/*
 * Builds, stores and lists the mapping from spreadsheet columns to member fields used by the
 * member import. The fields of the one operation come from a fixed "NAME|Caption" table.
 * BuildImportMapping merges that table with the rows of an INI mapping file, matching field names
 * case-insensitively. SaveImportMapping writes the rows back in grid order. The column letters
 * offered in the grid come from ColumnLetters for numbers 1 to 104.
 */
#include "output/member_import_mapping.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "output/spreadsheet/spreadsheet_reader.h"

#include <QDir>
#include <QFile>

namespace tervona {

namespace {

// The member columns a sheet can fill, with the captions that tell the
// clerk what to put there.
const char* const kMemberFields[] = {
    "UYENO|Üye No",
    "BLSUBEKODU|Şube Bilgi Kodu",
    "SUBEKODU|Şube Kodu",
    "SUBEUYENO|Şube Üye No",
    "SUBEADI|Şube Adı",
    "FORMNO|Form No",
    "TCKIMLIKNO|TC Kimlik No",
    "SOSGUVKODU|Sosyal Güvenlik Kodu (1-EM,2-SSK)",
    "SOSYALGUVENLIK|Sosyal Güvenlik Adı (EM,SSK)",
    "SOSGUVNO|Sosyal Güvenlik No",
    "ADI|Üye Adı",
    "SOYADI|Üye Soyadı",
    "KURUMKODU|Kurum Kodu",
    "KURUMADI|Kurum Adı",
    "KURUMSICILNO|Kurum Sicil No",
    "ISYERIKODU|İşyeri Kodu",
    "ISYERIADI|İşyeri Adı",
    "ISYERITIPI|İşyeri Tipi",
    "UNVANKODU|Ünvan Kodu",
    "UNVANI|Ünvanı",
    "BRANSI|Branşı",
    "ILCEKODU|İlçe Kodu",
    "ILCE|İlçe",
    "ILTRAFIKKODU|İl Trafik Kodu",
    "IL|İl",
    "UYEOLUSTARIHI|Yönetim Kurulu Kabul Tarihi",
    "SENGOREVKODU|Sendika Görevi Kodu",
    "SENGOREVI|Sendika Görevi",
    "SENGOREVI2|Sendika Görevi 2",
    "SENALCEZAKODU|Sendikanın Verdiği Ceza Kodu",
    "SENALDIGICEZA|Sendikanın Verdiği Ceza",
    "UYEDURUMU|Üyelik Durumu (AKTIF,İSTİFA)",
    "UYEDURUMKODU|Üyelik Durumu Kodu (1-AKTIF,6-İSTİFA) ",
    "UYEDURUMSEBEP|İstifa Sebebi",
    "ISTIFANO|İstifa No",
    "ISTIFAFORMNO|İstifa Form No",
    "ISTIFATARIHI|İstifa Tarihi",
    "ISTEL|İş Telefonu",
    "ISTEL2|İş Telefonu 2",
    "KARARSAYISI|Kabul Karar Sayısı",
    "EVADRESI|Ev Adresi",
    "EVTEL|Ev Telefonu",
    "POSTAKODU|Posta Kodu",
    "O_IL|Oturduğu İl",
    "O_ILCE|Oturduğu İlçe",
    "ULKE|Ülke",
    "DOGUMYER|Doğum Yeri",
    "DOGUMTARIHI|Doğum Tarihi",
    "ANAADI|Anne Adı",
    "BABAADI|Baba Adı",
    "OGRDURUMKODU|Öğrenim Durumu Kodu",
    "OGRENIMDURUMU|Öğrenim Durumu",
    "MDNDURUMKODU|Medeni Durum Kodu (1-EVLİ,2-BEKAR)",
    "MEDENIDURUM|Medeni Durum Adı (EVLİ,BEKAR)",
    "MEZOKUL|Mezun Olduğu Okul",
    "CESINGOREVI|Çalışan Eşin Görevi",
    "WEB|Web Adresi",
    "EMAIL|E-Posta",
    "FAX|Faks",
    "CEPTEL|GSM Numarası",
    "CAGRI|Çağrı",
    "ICQ|ICQ",
    "NICKNAME|Takma Ad",
    "CINSIYETKODU|Cinsiyet Kodu (1-ERKEK,2-KADIN)",
    "CINSIYET|Cinsiyet Adı (ERKEK,KADIN)",
    "KANGRUBU|Kan Grubu",
    "COCUKSAYISI|Çocuk Sayısı",
    "NOTLAR|Notlar",
    "OZELNOT|Özel Not",
    "EMEKSICILNO|Emekli Sicil No",
    "ISILCEKODU|İş İlçe Kodu",
    "GRVBASTARIHI|Göreve Başlama Tarihi",
    "FORMIMZATARIHI|Form İmza Tarihi",
    "TAYINYERKODU|Tayin Yeri Kodu",
    "TAYINYERI|Tayin Yeri",
    "KONFGYK|Konferedasyon GYK (0-Hayır,1-Evet)",
    "SENGYK|Sendika GYK (0-Hayır,1-Evet)",
    "SUBEGYK|Şube GYK (0-Hayır,1-Evet)",
    "NAKILTARIHI|Nakil Tarihi",
    "YASANO|Yasa No",
    "ISADRES|İş Adresi",
    "DEGISIKLIKACIKLAMA|Değişiklik Açıklaması",
    "OZELKOD1|Özel Kod 1",
    "OZELKOD2|Özel Kod 2",
};

// AKTAR reads as true for any non-zero number or the word True.
bool markRead(const QString& text)
{
    // " TRUE " and "-1" (what SaveImportMapping writes) both mark the row; "0", "0.0", "X" and an
    // empty value do not.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    const double n = t.toDouble(&number);
    return number && n != 0;
}

// The pointer is used at once. It would not stay valid across a later push_back into the mapping.
ImportMappingRow* rowNamed(ImportMapping& mapping, const QString& field)
{
    for (ImportMappingRow& r : mapping)
        if (r.field.compare(field, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace

QStringList ImportOperationNames()
{
    // The position in this list is the operation number. Only 0 gets fields from
    // ImportOperationFields; any other number yields an empty list.
    return {QStringLiteral("UyeDs")};
}

QStringList ImportOperationFields(int operation)
{
    QStringList fields;
    if (operation == 0)
        for (const char* f : kMemberFields)
            fields << QString::fromUtf8(f);
    return fields;
}

QString ImportMappingPath(int operation)
{
    // One file per operation number in the INI folder: operation 0 gives "ExcelTransfer0.Ini".
    return QDir(IniFolder()).filePath(QStringLiteral("ExcelTransfer%1.Ini").arg(operation));
}

ImportMapping BuildImportMapping(int operation)
{
    return BuildImportMapping(ImportMappingPath(operation), ImportOperationFields(operation));
}

ImportMapping BuildImportMapping(const QString& mappingFile, const QStringList& fields)
{
    ImportMapping mapping;
    IniFile ini;
    // An empty path or an unloadable file skips straight to the field table, giving every field
    // unmarked and with no column.
    if (!mappingFile.isEmpty() && ini.load(mappingFile)) {
        for (const QString& section : ini.sections()) {
            ImportMappingRow row;
            // The section names themselves are ignored; only the order of the sections matters.
            row.transfer = markRead(ini.value(section, QStringLiteral("AKTAR")));
            row.field = ini.value(section, QStringLiteral("ALANADI")).trimmed();
            row.description = ini.value(section, QStringLiteral("ACIKLAMA"));
            // Letters are trimmed, upper-cased and cut to two characters: " cz " gives "CZ", and
            // "ABC" gives "AB".
            row.column = ini.value(section, QStringLiteral("EXCELALANI")).trimmed().toUpper().left(2);
            if (row.field.isEmpty())
                continue;
            // A later section for the same field overwrites the values of the earlier row while
            // keeping that row's position.
            if (ImportMappingRow* same = rowNamed(mapping, row.field))
                *same = row;
            else
                mapping.push_back(row);
        }
    }
    // A field in the table refreshes the name case and the description of a matching row, but
    // keeps its mark and column. Rows from the file that name no current field stay in the
    // mapping.
    for (const QString& line : fields) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // A line without "|" is a bare name with an empty description.
        const QString name = bar < 0 ? line : line.left(bar);
        const QString description = bar < 0 ? QString() : line.mid(bar + 1);
        if (ImportMappingRow* same = rowNamed(mapping, name)) {
            same->field = name;
            same->description = description;
        } else {
            mapping.push_back({false, name, description, QString()});
        }
    }
    return mapping;
}

bool SaveImportMapping(const QString& mappingFile, const ImportMapping& mapping)
{
    IniFile ini;
    for (size_t i = 0; i < mapping.size(); ++i) {
        // Sections are numbered by position, starting at "RecNo1".
        const QString section = QStringLiteral("RecNo%1").arg(i + 1);
        const ImportMappingRow& row = mapping[i];
        // Marks are written as "-1" and "0", and markRead reads "-1" back as marked.
        ini.setValue(section, QStringLiteral("AKTAR"), row.transfer ? QStringLiteral("-1") : QStringLiteral("0"));
        ini.setValue(section, QStringLiteral("ALANADI"), row.field);
        ini.setValue(section, QStringLiteral("ACIKLAMA"), row.description);
        ini.setValue(section, QStringLiteral("EXCELALANI"), row.column);
    }
    // The IniFile starts empty rather than loaded, and the old file is removed, so no section from
    // a longer earlier mapping survives.
    QFile::remove(mappingFile);
    return ini.save(mappingFile);
}

QStringList ImportColumnLetters()
{
    QStringList letters;
    // The same 1 to 104 range that plan in the member import accepts.
    for (int c = 1; c <= 104; ++c)
        letters << ColumnLetters(c);
    return letters;
}

} // namespace tervona
