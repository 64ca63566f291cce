#pragma once

#include <QString>
#include <QVariant>

namespace tervona {

// What identifies the member on a line of an employer's deduction list.
enum class DuesKey { Tc, MemberNo, BranchMemberNo };

// "T.C. Kimlik No", "Üye No", "Şube Üye No".
QString DuesKeyCaption(DuesKey key);
// The word the command line takes: "tc", "uyeno", "subeuyeno".
QString DuesKeyWord(DuesKey key);
// The key of a word; false for a word that names none.
bool DuesKeyFromWord(const QString& word, DuesKey& key);

// A cell read for the import: the value, or why it cannot be used.
struct ListedValue {
    QVariant value;   // the amount (double) or the key as it is matched (text)
    QString problem;  // empty when the value is usable
    bool ok() const { return problem.isEmpty(); }
};

// An amount as the sheet shows it: "1.250,50", "1250,5", "1.250", with or
// without "TL" or "₺" and blanks. Where both a full stop and a comma
// occur the later one is the decimal mark; a lone full stop between a
// whole number not starting with 0 and exactly three digits groups
// thousands ("1.250" is 1250, "0.125" and "1250.5" are fractions). A
// number cell (`numberCell`, as the sheet reader tells) is the number it
// holds, rounded to kuruş: "1.125" there is 1,13. A text that is no
// amount, an empty cell and a negative amount are problems, never 0.
ListedValue ReadListedAmount(const QString& cellText, bool numberCell = false);

// The member's identity as it is compared: a T.C. number and a branch
// member number as upper-cased text without blanks, a member number as
// the whole number's decimal text.
ListedValue ReadListedKey(DuesKey key, const QString& cellText);

} // namespace tervona
