/*
 * Fixed drop-down lists for the member card, plus a comparison that orders text by the Turkish
 * alphabet. Each list is built once, on first use, as a function-local static. The two province
 * lists are copies of the plate-code table with plate 46's entry replaced, sorted with that
 * comparison.
 */
#include "members/ui/member_pick_lists.h"

#include "common/text_rules.h"
#include "members/member_codes.h"

#include <algorithm>

namespace tervona {

namespace {

// Position of a character in the Turkish alphabet; characters outside it
// come first, in code order.
int alphabetRank(QChar c)
{
    static const QString alphabet = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVWXYZ");
    const int at = int(alphabet.indexOf(c));
    // A character outside the alphabet ranks as unicode() - 0x10000, which is always negative
    // because unicode() is at most 0xFFFF. For example, a space (0x20) ranks -65504, before 'A' at
    // 0, and such characters keep their code order among themselves.
    return at < 0 ? c.unicode() - 0x10000 : at;
}

QStringList sortedProvinces(const QString& plate46)
{
    // mid(1) drops the table's first entry, so names[45] holds what was at index 46 of the table.
    QStringList names = PlateCodeTable().mid(1);
    names[45] = plate46;
    std::sort(names.begin(), names.end(), TurkishAlphabeticalLess);
    return names;
}

} // namespace

bool TurkishAlphabeticalLess(const QString& a, const QString& b)
{
    // Both texts are compared after TrUpper. For example, "ŞEKER" against "TUZ" compares Ş at rank
    // 22 with T at rank 23, so ŞEKER comes first, although Ş has the higher character code.
    const QString x = TrUpper(a);
    const QString y = TrUpper(b);
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int rx = alphabetRank(x.at(i));
        const int ry = alphabetRank(y.at(i));
        if (rx != ry)
            return rx < ry;
    }
    // When the texts match up to the shorter length, the shorter comes first, so "ADA" sorts
    // before "ADANA". Equal texts compare false in both directions.
    return x.size() < y.size();
}

const QStringList& WorkplaceProvinceList()
{
    // The two province lists differ only in the text used for plate 46.
    static const QStringList list = sortedProvinces(QStringLiteral("MARAŞ"));
    return list;
}

const QStringList& HomeCityList()
{
    static const QStringList list = sortedProvinces(QStringLiteral("K. MARAŞ"));
    return list;
}

const QStringList& MembershipStatusList()
{
    static const QStringList list{QStringLiteral("AKTİF"), QStringLiteral("İSTİFA")};
    return list;
}

const QStringList& SocialSecurityList()
{
    static const QStringList list{QStringLiteral("EM"), QStringLiteral("SSK")};
    return list;
}

const QStringList& BloodGroupList()
{
    static const QStringList list{QStringLiteral("0 Rh+"), QStringLiteral("0 Rh-"), QStringLiteral("AB Rh+"),
                                  QStringLiteral("AB Rh-"), QStringLiteral("A Rh+"), QStringLiteral("A Rh-"),
                                  QStringLiteral("B Rh+"), QStringLiteral("B Rh-")};
    return list;
}

const QStringList& ResignationReasonList()
{
    static const QStringList list{QStringLiteral("HİZMET KOLU DEĞİŞİKLİĞİ"), QStringLiteral("ÖLÜM"),
                                  QStringLiteral("EMEKLİLİK"), QStringLiteral("ÜNVAN DEĞİŞİKLİĞİ"),
                                  QStringLiteral("DİĞER"), QStringLiteral("İSTİFA FORMU YOK")};
    return list;
}

const QStringList& ChildCountList()
{
    static const QStringList list{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return list;
}

} // namespace tervona
