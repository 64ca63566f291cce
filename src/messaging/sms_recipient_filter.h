#pragma once

#include "common/list_filter.h"
#include "members/member_list_filter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace tervona {

// The recipient selection of the bulk SMS window ("Aktar"): the member
// list's filter lines for the fields the window offers, in their order,
// over the four columns a recipient needs.

namespace sms_filter {
// "Sadece Cep Telefonu Olanlar": only members with a mobile number.
inline const QString kMobileOnly = QStringLiteral("SADECECEP");
} // namespace sms_filter

// The keys of the fields the window offers, in the order their lines go.
const QStringList& SmsFilterKeys();

// The ten sort choices; the first, "Üye No", is the default.
const std::vector<SortEntry>& SmsSortEntries();

// The member keys callers hand over as "0,k1,k2,…". Anything that is not
// a whole number is dropped, so nothing but numbers reaches the statement.
QList<qint64> ParseMemberKeySet(const QString& keys);

struct SmsSelection {
    FilterValues values;
    FilterScope scope;
    // Only these members when set (the preset member set of a caller).
    bool restricted = false;
    QList<qint64> memberKeys;
    int sortIndex = 0;
    bool reverse = false;
};

// "SELECT UYENO,ADI,SOYADI,CEPTEL FROM UYE", "WHERE BLUYEKODU>0", the
// preset set, the branch, one line per filled field, the sort line and
// " DESC" when reversed.
QStringList SmsRecipientStatement(const SmsSelection& selection);

// The most members one bulk SMS lists.
inline constexpr int kMostSmsRecipients = 5000;

} // namespace tervona
