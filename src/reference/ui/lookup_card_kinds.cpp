/*
 * Holds the fixed parameters of the six lookup cards in one static table indexed by
 * LookupCardKind, and finds a kind again from a form name. Each entry gives the form name, title,
 * table and key column, and a function that picks the card's data set out of D_Genel. It also
 * lists the card's fields, its grid columns, the order used by the show-all button and the message
 * shown while a row is unfinished.
 */
#include "reference/ui/lookup_card_kinds.h"

#include "data/d_genel.h"

namespace tervona {

namespace {

// Turns a pointer to a DataSet member of D_Genel into a plain function of type DataSet*
// (*)(D_Genel&), which a table entry can store.
template <DataSet D_Genel::*member>
DataSet* dataSetOf(D_Genel& genel)
{
    return &(genel.*member);
}

// lookupCardByFormName walks only these kinds, so a new kind must be listed here as well as in the
// table.
constexpr LookupCardKind kAllKinds[] = {LookupCardKind::Institution, LookupCardKind::Workplace,
                                        LookupCardKind::WorkplaceType, LookupCardKind::Title,
                                        LookupCardKind::Education, LookupCardKind::LawNumber};

} // namespace

const LookupCardParameters& lookupCard(LookupCardKind kind)
{
    // The entries must follow the enumerator order, because the kind's integer value is the index:
    // Institution is 0 and LawNumber is 5. The table is built on the first call, and the
    // references handed out stay valid for the rest of the program.
    static const LookupCardParameters cards[] = {
        {"K_KurumKayitF", "Kurum Kayıtları", "KURUM", "BLKURUMKODU", &dataSetOf<&D_Genel::Kurum_Ds>,
         {{"Kurum Adı  : ", "KURUMADI"},
          {"Kurum Kodu  : ", "KURUMKODU", CardField::Code},
          {"İl Kodu  : ", "ILKODU", CardField::Code},
          {"İlçe Kodu  : ", "ILCEKODU", CardField::Code},
          {"Açıklama  : ", "ACIKLAMA", CardField::Note, 150},
          {"Hizmet Kolu Kodu ", "HIZMETKOLU", CardField::Shown}},
         {{"KURUMADI", "Kurum Adı"}, {"HIZMETKOLU", "Hizmet K.Kodu"}, {"KURUMKODU", "Kurum Kodu"},
          {"ILKODU", "İl Kodu"}, {"ILCEKODU", "İlçe kodu"}, {"BLKURUMKODU", "Bil. kodu"}},
         "BLKURUMKODU", "Öncelikle Kurum kaydını tamamlayınız..."},
        {"K_IsyeriF", "İşyeri Kayıtları", "ISYERI", "BLISYERIKODU", &dataSetOf<&D_Genel::Isyeri_Ds>,
         {{"İşyeri Adı : ", "ISYERIADI"},
          {"İşyeri Kodu : ", "ISYERIKODU", CardField::Code},
          {"Bil. Kodu : ", "BLISYERIKODU", CardField::Shown}},
         {{"ISYERIADI", "İşyeri Adı"}, {"ISYERIKODU", "İşyeri Kodu"}},
         "ISYERIADI", "Öncelikle İşyeri kaydını tamamlayınız..."},
        {"K_IsyeriTipiF", "İşyeri Tipleri", "ISYERITIPI", "BLISTIPKODU", &dataSetOf<&D_Genel::IsyeriTipi_Ds>,
         {{"İşyeri Tipi : ", "ISYERITIPI"}, {"Açıklama : ", "ACIKLAMA"}},
         {{"ISYERITIPI", "İşyeri Tipi"}, {"ACIKLAMA", "Açıklama"}},
         "ISYERITIPI", "Öncelikle İşyeri Tipi kaydını tamamlayınız..."},
        {"K_UnvanF", "Ünvan Kayıtları", "UNVAN", "BLUNVANKODU", &dataSetOf<&D_Genel::Unvan_Ds>,
         {{"Ünvan : ", "UNVAN"}, {"Ünvan Kodu : ", "UNVANKODU", CardField::Code}},
         {{"UNVAN", "Ünvan"}, {"UNVANKODU", "Ünvan Kodu"}},
         "BLUNVANKODU", "Öncelikle Unvan kaydını tamamlayınız..."},
        {"K_OgrenimF", "Öğrenim Durum Kayıtları", "OGRENIM", "BLOGRKODU", &dataSetOf<&D_Genel::Ogrenim_Ds>,
         {{"Öğrenim Adı : ", "OGRENIM", CardField::Code}, {"Öğrenim Kodu :", "KODU", CardField::Number, 9}},
         {{"OGRENIM", "Öğrenim Adı"}, {"KODU", "Öğrenim Kodu"}},
         "OGRENIM", "Öncelikle kaydını tamamlayınız..."},
        {"K_YasaNoF", "Yasa No", "YASANO", "BLYNKODU", &dataSetOf<&D_Genel::YasaNo_Ds>,
         {{"Yasa No :", "YASA_NO"}, {"Açıklama :", "ACIKLAMA"}},
         {{"YASA_NO", "Yasa No"}, {"ACIKLAMA", "Acıklama"}},
         "BLYNKODU", "Öncelikle yasa no kaydını tamamlayınız..."},
    };
    // kind must be one of the six enumerators; the index is not checked.
    return cards[int(kind)];
}

// A linear search over the six form names. When none matches, false is returned and *kind is left
// untouched.
bool lookupCardByFormName(const QString& formName, LookupCardKind* kind)
{
    for (LookupCardKind k : kAllKinds) {
        if (lookupCard(k).formName == formName) {
            *kind = k;
            return true;
        }
    }
    return false;
}

} // namespace tervona
