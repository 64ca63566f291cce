/*
 * Holds the reader's messages to the user as UTF-8 character arrays, which callers turn into
 * QString with QString::fromUtf8 before throwing SpreadsheetError. Several are prefixes that
 * callers extend: kFileMissing takes the path, kDamaged takes a detail, and kSheetMissing takes
 * the sheet number followed by kSheetMissingTail. kTrue and kFalse are not errors: they are the
 * text given to boolean cells of an .xlsx sheet.
 */
#pragma once

// The reader's messages to the user.
namespace tervona::spreadsheet_texts {

inline constexpr char kNotConnected[] = "Baglanti Kurulmadı...";
inline constexpr char kFileMissing[] = "Dosya bulunamadı ya da açılamadı: ";
inline constexpr char kUnknownFormat[] =
    "Dosya bir Excel (.xls, .xlsx) ya da OpenOffice Calc (.ods) çalışma kitabı değil.";
inline constexpr char kDamaged[] = "Çalışma kitabı bozuk, okunamadı: ";
inline constexpr char kEncrypted[] =
    "Çalışma kitabı şifreli. Şifresiz olarak kaydedip yeniden deneyiniz.";
inline constexpr char kTooLarge[] =
    "Çalışma kitabı açıldığında 200 MB'tan büyük oluyor; okunmadı.";
inline constexpr char kTooManyRows[] =
    "Çalışma sayfası 1.048.576 satırdan fazlasını bildiriyor; okunmadı.";
inline constexpr char kTooManyColumns[] =
    "Çalışma sayfası 16.384 sütundan fazlasını bildiriyor; okunmadı.";
inline constexpr char kTooManyCells[] =
    "Çalışma sayfası 10 milyondan fazla dolu hücre içeriyor; okunmadı.";
inline constexpr char kBadSharedString[] =
    "Çalışma kitabı bozuk: bir hücre olmayan bir ortak metne başvuruyor.";
// followed by the sheet number and kSheetMissingTail
inline constexpr char kSheetMissing[] = "Çalışma kitabında ";
inline constexpr char kSheetMissingTail[] = ". çalışma sayfası yok.";
// An .xlsx boolean cell whose value is "1" gets kTrue; any other non-empty value gets kFalse.
inline constexpr char kTrue[] = "DOĞRU";
inline constexpr char kFalse[] = "YANLIŞ";

} // namespace tervona::spreadsheet_texts
