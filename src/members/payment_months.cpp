/*
 * Holds the twelve payment months in a table built once on first use. Each row gives the ODEME
 * column, the display name, the capitalised name and the totals' column and caption. A month is
 * looked up by its capitalised name.
 */
#include "members/payment_months.h"

namespace tervona {

const std::array<PaymentMonth, 12>& PaymentMonths()
{
    static const std::array<PaymentMonth, 12> months = [] {
        // Columns are, in order: ODEME column, name, capitalised name, sum name and sum caption.
        // Rows run from January to December, so a month's index is its number minus one.
        const char* const table[12][5] = {
            {"KES_OCA", "Ocak", "OCAK", "OCAK", "Ocak"},
            {"KES_SUB", "Şubat", "ŞUBAT", "SUBAT", "Şubat"},
            {"KES_MAR", "Mart", "MART", "MART", "Mart"},
            {"KES_NIS", "Nisan", "NİSAN", "NISAN", "Nisan"},
            {"KES_MAY", "Mayıs", "MAYIS", "MAYIS", "Mayıs"},
            {"KES_HAZ", "Haziran", "HAZİRAN", "HAZIRAN", "Haziran"},
            {"KES_TEM", "Temmuz", "TEMMUZ", "TEMMUZ", "Temmuz"},
            {"KES_AGU", "Ağustos", "AĞUSTOS", "AGUSTOS", "Agustos"},
            {"KES_EYL", "Eylül", "EYLÜL", "EYLUL", "Eylül"},
            {"KES_EKI", "Ekim", "EKİM", "EKIM", "Ekim"},
            {"KES_KAS", "Kasım", "KASIM", "KASIM", "Kasım"},
            {"KES_ARA", "Aralık", "ARALIK", "ARALIK", "Aralık"},
        };
        std::array<PaymentMonth, 12> m;
        for (size_t i = 0; i < m.size(); ++i)
            m[i] = {QString::fromUtf8(table[i][0]), QString::fromUtf8(table[i][1]), QString::fromUtf8(table[i][2]),
                    QString::fromUtf8(table[i][3]), QString::fromUtf8(table[i][4])};
        return m;
    }();
    return months;
}

int PaymentMonthIndex(const QString& upperName)
{
    const QString wanted = upperName.trimmed();
    if (wanted.isEmpty())
        return -1;
    const auto& months = PaymentMonths();
    for (size_t i = 0; i < months.size(); ++i)
        if (months[i].upperName == wanted)
            return int(i);
    return -1;
}

} // namespace tervona
