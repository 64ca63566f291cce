/*
 * Builds the statistics menu entries once from two fixed tables and turns an entry into the lines
 * of its query, adding the member status and, for a branch user, a branch condition. ChartOffered
 * and ChartBars then judge and read the opened result for the chart window. Only a result with
 * exactly two columns gives bars.
 */
#include "output/statistics_queries.h"

#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "data/dataset.h"

namespace tervona {

const std::vector<StatisticsEntry>& StatisticsEntries()
{
    // A function-local static, so the tables are turned into entries on the first call only and
    // every later call returns the same vector. Active rows come first, so entries 0 to 7 count
    // active members and 8 to 14 count resigned ones.
    static const std::vector<StatisticsEntry> entries = [] {
        struct Row {
            const char* caption;
            const char* title;  // nullptr: the caption
            const char* select;
            const char* group;
        };
        // "Kurumlara Göre Üye Dağılımı" is the only row whose SELECT line ends with " WHERE".
        // StatisticsQuery then adds its status line without a second WHERE.
        const Row active[] = {
            {"Kurumlara Göre Meslek Dağılımları", nullptr, "SELECT KURUMADI,UNVANI ,COUNT(*) ADET FROM UYE",
             "GROUP BY KURUMADI,UNVANI"},
            {"Cinsiyete Göre Meslek Dağılımı", nullptr, "SELECT CINSIYET , UNVANI ,COUNT(*) ADET FROM UYE",
             "GROUP BY CINSIYET,UNVANI"},
            {"Cinsiyete Göre Öğrenim Durumları", nullptr, "SELECT CINSIYET ,OGRENIMDURUMU ,COUNT(*) ADET FROM UYE",
             "GROUP BY CINSIYET,OGRENIMDURUMU"},
            {"Meslek Gruplarına Göre Üyelerimiz", nullptr, "SELECT UNVANI ,COUNT(*) ADET FROM UYE", "GROUP BY UNVANI"},
            {"Cinsiyete Göre Dağılım", nullptr, "SELECT CINSIYET ,COUNT(*) ADET FROM UYE", "GROUP BY CINSIYET"},
            {"Öğrenim Durumuna Göre Dağılım", nullptr, "SELECT OGRENIMDURUMU ,COUNT(*) ADET FROM UYE",
             "GROUP BY OGRENIMDURUMU"},
            {"Kurumlara Göre Üye Dağılımı", nullptr, "SELECT KURUMADI ,COUNT(*) ADET FROM UYE WHERE",
             "GROUP BY KURUMADI"},
            {"Şubelere Göre Üye Sayısı", nullptr, "SELECT SUBEADI ,COUNT(*) ADET FROM UYE", "GROUP BY SUBEADI"},
        };
        const Row resigned[] = {
            {"Kurumlara Göre İstifa Dağılımları", nullptr,
             "SELECT KURUMADI ,UNVANI ,UYEDURUMSEBEP IstifaNedeni , COUNT(*) ADET FROM UYE",
             "GROUP BY KURUMADI,UNVANI, UYEDURUMSEBEP"},
            {"Kurumlara Göre İstifa Sayısı", nullptr, "SELECT KURUMADI , COUNT(*) ADET FROM UYE", "GROUP BY KURUMADI"},
            {"Cinsiyete Göre İstifa Dağılımları", "Cinsiyete Göre İstafa Dağılımı",
             "SELECT CINSIYET, UYEDURUMSEBEP IstifaNedeni, COUNT(*) ADET FROM UYE", "GROUP BY CINSIYET, UYEDURUMSEBEP"},
            {"Cinsiyete Göre İstifa Sayısı", nullptr, "SELECT CINSIYET, COUNT(*) ADET FROM UYE", "GROUP BY CINSIYET"},
            {"Meslek Grpl.Göre İstifa Dağılımı", "Meslek Gruplarına Göre İstifa Dağılımı",
             "SELECT UNVANI, UYEDURUMSEBEP IstifaNedeni ,COUNT(*) ADET FROM UYE", "GROUP BY UNVANI, UYEDURUMSEBEP"},
            {"Meslek Grpl.Göre İstifa Sayısı", "Meslek Gruplarına Göre İstifa Sayısı",
             "SELECT UNVANI, COUNT(*) ADET FROM UYE", "GROUP BY UNVANI"},
            {"Şubelere Göre İstifa Sayısı", nullptr, "SELECT SUBEKODU , SUBEADI, COUNT(*) ADET FROM UYE",
             "GROUP BY SUBEKODU,SUBEADI"},
        };
        std::vector<StatisticsEntry> list;
        // The title falls back to the caption when the row gives none. isResigned later picks the
        // status value that StatisticsQuery puts on the status line.
        auto add = [&list](const Row& r, bool isResigned) {
            const QString caption = QString::fromUtf8(r.caption);
            list.push_back({caption, r.title ? QString::fromUtf8(r.title) : caption, QString::fromUtf8(r.select),
                            QString::fromUtf8(r.group), isResigned});
        };
        for (const Row& r : active)
            add(r, false);
        for (const Row& r : resigned)
            add(r, true);
        return list;
    }();
    return entries;
}

// Example: "Cinsiyete Göre Dağılım" for a branch user gives four lines. They are its SELECT line,
// "WHERE UYEDURUMU=" with the quoted active status, " AND UPPER(SUBEKODU)=" with the quoted
// CodeUpper form of the user's code, and "GROUP BY CINSIYET". A head office user gets the same
// lines without the third.
QStringList StatisticsQuery(const StatisticsEntry& entry, bool headOfficeUser, const QString& userBranchCode)
{
    const QString status = SqlText(entry.resigned ? kResignedStatus : kActiveStatus);
    // The test is case-sensitive and needs the leading space, so only a line ending exactly in "
    // WHERE" counts.
    const bool whereOnSelect = entry.selectLine.endsWith(QLatin1String(" WHERE"));
    QStringList lines{entry.selectLine,
                      (whereOnSelect ? QStringLiteral("UYEDURUMU=") : QStringLiteral("WHERE UYEDURUMU=")) + status};
    // Branch codes are stored in plain capitals, as every list compares them.
    if (!headOfficeUser)
        lines << QStringLiteral(" AND UPPER(SUBEKODU)=") + SqlText(CodeUpper(userBranchCode));
    // The GROUP BY line goes last so that every condition comes before it.
    lines << entry.groupLine;
    return lines;
}

bool ChartOffered(const DataSet& result)
{
    // Only the column count is checked. What the second column holds is left to ChartBars'
    // conversion.
    return result.isActive() && result.fieldCount() == 2;
}

std::vector<ChartBar> ChartBars(DataSet& result)
{
    std::vector<ChartBar> bars;
    if (!ChartOffered(result))
        return bars;
    // Fetches every row first, so fetchedCount covers the whole result and each row gives one bar,
    // in result order.
    result.fetchAll();
    for (int row = 0; row < result.fetchedCount(); ++row)
        bars.push_back({result.valueAt(row, 0).toString(), result.valueAt(row, 1).toDouble()});
    return bars;
}

} // namespace tervona
