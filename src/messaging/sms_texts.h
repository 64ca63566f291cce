/*
 * Texts the messaging code shows to the user, kept as shared constants so that the rules and the
 * windows use the same wording.
 */
#pragma once

#include <QString>

namespace tervona::sms_texts {

// What the messaging windows and rules tell the user.
inline const QString kGatewayMissing =
    QStringLiteral("Smarvex.exe programı bulunamadı.\r\nBu programı Cd nizdeki ZE_ARAC klasöründen veya internet "
                   "sitemizden edinebilirsiniz.");
// The limit stated here matches kMostSmsRecipients, so the two must change together.
inline const QString kTooManyRecipients =
    QStringLiteral("SMS Gönderme için maximum 5000 adet kayıt listelenebilir...\r\nFiltreleme kriterlerini "
                   "düzenleyip yeniden deneyiniz.");
inline const QString kNoTemplates = QStringLiteral("Aktarilacak mesaj sablonu yok");
inline const QString kNoRecipientMarked =
    QStringLiteral("Listede gönderilecek olarak işaretlenmiş, cep telefonu numarası düzgün bir alıcı yok.\r\n"
                   "SMS dosyası yalnızca mesaj satırıyla yazıldı. SMS programı yine de başlatılsın mı?");
// "#2" and "#3" are the placeholders that SmsPreview replaces with the first name and the surname.
inline const QString kBirthdayMessage = QStringLiteral("SAYIN #2 #3, Dogum Gununuz Kutlu Olsun.");

} // namespace tervona::sms_texts
