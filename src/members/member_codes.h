#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tervona {

// The fixed lists of a member row whose chosen text carries a short code.
const QStringList& GenderList();         // CINSIYET -> CINSIYETKODU
const QStringList& MaritalStatusList();  // MEDENIDURUM -> MDNDURUMKODU
const QStringList& UnionDutyList();      // SENGOREVI -> SENGOREVKODU
const QStringList& PenaltyList();        // SENALDIGICEZA -> SENALCEZAKODU

// The position (from 1, as text) of the text in the list, compared
// without regard to case; nothing for a text outside the list.
std::optional<QString> ListCode(const QStringList& list, const QString& text);

// UYEDURUMU, compared exactly: "AKTİF" -> "1", "İSTİFA" -> "6".
std::optional<QString> MembershipStatusCode(const QString& status);

// SOSYALGUVENLIK: "EM" -> "1", "SSK" -> "2", "" -> "0".
std::optional<QString> SocialSecurityCode(const QString& text);
QString SocialSecurityMessage(const QString& text);

// The 81 provinces by vehicle plate code; line 0 is empty.
const QStringList& PlateCodeTable();

struct ProvinceMatch {
    QString name;
    QString code;  // two digits, "01" to "81"; empty for an empty province
};

// The province a typed text stands for: the first line, in plate-code
// order, that starts with the text in Turkish upper case. "MARAŞ" and
// "K. MARAŞ", the names the pick lists offer for plate 46, stand for
// KAHRAMANMARAŞ. Nothing when no line matches.
std::optional<ProvinceMatch> MatchProvince(const QString& typed);

} // namespace tervona
