/*
 * Message texts for the member import, kept as UTF-8 char arrays that the import decodes into
 * QStrings. Their placeholders are filled in order by QString::arg.
 */
#pragma once

// The member import's messages to the clerk.
namespace tervona::member_import_texts {

inline constexpr char kExcelName[] = "Excel dosyasını belirtiniz...";
inline constexpr char kOpenOfficeName[] = "OpenOffice dosyasını belirtiniz...";
inline constexpr char kFileMissing[] = "isimli dosya bulunamadı...";
inline constexpr char kExcelUnfinished[] = "Excel den bilgi alma islemi tamamlanamadı !";
inline constexpr char kOpenOfficeUnfinished[] = "OpenOffice den bilgi alma islemi tamamlanamadı !";
inline constexpr char kMarkFields[] = "Lutfen Aktarilacak alanlari isaretleyiniz (Aktar \"X\")";
inline constexpr char kExcelDone[] = "Excel den bilgi alma islemi tamamlandi";
inline constexpr char kOpenOfficeDone[] = "OpenOffice den bilgi alma islemi tamamlandi";
inline constexpr char kProblems[] =
    "Aktarim sirasinda bazi problemler meydana geldi. Hatalar sayfasinda bu hatalari gorebilirsiniz.";
// kNoColumn and kNoSuchField follow a field name and a space. kBadColumn follows the letters in
// quotes.
inline constexpr char kNoColumn[] = "alanı için Excel sütunu seçilmemiş";
inline constexpr char kBadColumn[] = "geçerli bir Excel sütunu değil";
inline constexpr char kNoSuchField[] = "alanı üye kayıtlarında yok";
// kCheckClean takes the number of checked rows. kCheckProblems takes that number, then the number
// of error lines.
inline constexpr char kCheckClean[] = "Kontrol tamamlandı: %1 satırın hiçbirinde sorun bulunmadı. Hiçbir kayıt yapılmadı.";
inline constexpr char kCheckProblems[] =
    "Kontrol tamamlandı: %1 satırda %2 sorun bulundu. Hatalar sayfasinda bu sorunları görebilirsiniz. "
    "Hiçbir kayıt yapılmadı.";
// row, reason, members saved before it
inline constexpr char kStopped[] =
    "Aktarım %1. satırda durdu: %2\r\nBu satırdan önceki %3 üye kaydedildi; %1. satır ve sonrası aktarılmadı.";
inline constexpr char kNothingToRead[] = "Çalışma sayfasında aktarılacak satır yok.";

} // namespace tervona::member_import_texts
