#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

// The drop-down lists of the member card that are not read from a table.

// Texts in Turkish alphabetical order (A B C Ç D E F G Ğ H I İ J K L M N O
// Ö P R S Ş T U Ü V Y Z); blanks and marks sort before letters.
bool TurkishAlphabeticalLess(const QString& a, const QString& b);

// The province of the workplace (IL): the 81 provinces of the plate-code
// table in alphabetical order, plate 46 offered as "MARAŞ".
const QStringList& WorkplaceProvinceList();
// The home city (O_IL): the same with "K. MARAŞ" for plate 46.
const QStringList& HomeCityList();

const QStringList& MembershipStatusList();   // "AKTİF", "İSTİFA"
const QStringList& SocialSecurityList();     // "EM", "SSK"
const QStringList& BloodGroupList();
const QStringList& ResignationReasonList();
const QStringList& ChildCountList();         // "1" to "6"

} // namespace tervona
