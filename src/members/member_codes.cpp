/*
 * Holds the member card's fixed pick lists and turns a chosen text into the short code stored
 * beside it. List entries give their position from 1, membership status and social security use
 * fixed maps, and provinces get their vehicle plate code. List and province matching go through
 * TrUpper; status and social security are compared exactly.
 */
#include "members/member_codes.h"

#include "common/text_rules.h"

namespace tervona {

const QStringList& GenderList()
{
    static const QStringList list{QStringLiteral("ERKEK"), QStringLiteral("KADIN")};
    return list;
}

const QStringList& MaritalStatusList()
{
    static const QStringList list{QStringLiteral("EVLİ"), QStringLiteral("BEKAR")};
    return list;
}

const QStringList& UnionDutyList()
{
    static const QStringList list{QStringLiteral("ÜYE"),          QStringLiteral("İŞYERİ TEMSİLCİSİ"),
                                  QStringLiteral("ŞUBE BAŞKANI"), QStringLiteral("ŞUBE YÖNETİCİSİ"),
                                  QStringLiteral("TMSCL.BAŞKANI"), QStringLiteral("TMSCL.YÖNETİCİSİ"),
                                  QStringLiteral("MYK")};
    return list;
}

const QStringList& PenaltyList()
{
    static const QStringList list{QStringLiteral("UYARI"), QStringLiteral("GEÇİCİ UZAKLAŞMA"),
                                  QStringLiteral("ÜYELİK ASKIYA ALINDI"), QStringLiteral("İHRAÇ")};
    return list;
}

std::optional<QString> ListCode(const QStringList& list, const QString& text)
{
    const QString wanted = TrUpper(text);
    for (int i = 0; i < list.size(); ++i)
        if (TrUpper(list.at(i)) == wanted)
            return QString::number(i + 1);
    return std::nullopt;
}

std::optional<QString> MembershipStatusCode(const QString& status)
{
    // The comparison is exact, so a lower-case or blank-padded status gives nothing.
    if (status == QStringLiteral("İSTİFA"))
        return QStringLiteral("6");
    if (status == QStringLiteral("AKTİF"))
        return QStringLiteral("1");
    return std::nullopt;
}

std::optional<QString> SocialSecurityCode(const QString& text)
{
    if (text == QLatin1String("EM"))
        return QStringLiteral("1");
    if (text == QLatin1String("SSK"))
        return QStringLiteral("2");
    // An empty text maps to "0", so a cleared field is accepted; any other text outside the two
    // names gives nothing.
    if (text.isEmpty())
        return QStringLiteral("0");
    return std::nullopt;
}

QString SocialSecurityMessage(const QString& text)
{
    return QStringLiteral("Sosyal güvenliği ") + text + QStringLiteral(" olan bir seçenek yok\r\n")
           + QStringLiteral("Mevcut seçenekleri açılır listeden görebilirsiniz");
}

const QStringList& PlateCodeTable()
{
    // The blank first entry makes each index equal its plate code: ADANA is 1, İSTANBUL 34, DÜZCE
    // 81.
    static const QStringList table = QStringList{QString()} + QStringList{
        "ADANA", "ADIYAMAN", "AFYON", "AĞRI", "AMASYA", "ANKARA", "ANTALYA", "ARTVİN", "AYDIN", "BALIKESİR",
        "BİLECİK", "BİNGÖL", "BİTLİS", "BOLU", "BURDUR", "BURSA", "ÇANAKKALE", "ÇANKIRI", "ÇORUM", "DENİZLİ",
        "DİYARBAKIR", "EDİRNE", "ELAZIĞ", "ERZİNCAN", "ERZURUM", "ESKİŞEHİR", "GAZİANTEP", "GİRESUN", "GÜMÜŞHANE",
        "HAKKARİ", "HATAY", "ISPARTA", "İÇEL", "İSTANBUL", "İZMİR", "KARS", "KASTAMONU", "KAYSERİ", "KIRKLARELİ",
        "KIRŞEHİR", "KOCAELİ", "KONYA", "KÜTAHYA", "MALATYA", "MANİSA", "KAHRAMANMARAŞ", "MARDİN", "MUĞLA", "MUŞ",
        "NEVŞEHİR", "NİĞDE", "ORDU", "RİZE", "SAKARYA", "SAMSUN", "SİİRT", "SİNOP", "SİVAS", "TEKİRDAĞ", "TOKAT",
        "TRABZON", "TUNCELİ", "ŞANLIURFA", "UŞAK", "VAN", "YOZGAT", "ZONGULDAK", "AKSARAY", "BAYBURT", "KARAMAN",
        "KIRIKKALE", "BATMAN", "ŞIRNAK", "BARTIN", "ARDAHAN", "IĞDIR", "YALOVA", "KARABÜK", "KİLİS", "OSMANİYE",
        "DÜZCE"};
    return table;
}

std::optional<ProvinceMatch> MatchProvince(const QString& typed)
{
    // An empty text is a match with an empty code, which callers can tell apart from no match at
    // all.
    if (typed.isEmpty())
        return ProvinceMatch{typed, QString()};
    const QStringList& table = PlateCodeTable();
    // Each line is tested against the value as it stands, which a match
    // replaces by the full name; later lines then only match that name.
    QString value = typed;
    std::optional<ProvinceMatch> found;
    for (int n = 0; n < table.size(); ++n) {
        const QString t = TrUpper(value);
        // Each line is compared on its first t.size() characters. Once a line matches, value
        // becomes that full name, so typed "KAR" gives KARS, 36, even though KARAMAN and KARABÜK
        // also start with "KAR".
        if (TrUpper(table.at(n).left(int(t.size()))) == t) {
            value = table.at(n);
            found = ProvinceMatch{value, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))};
        }
    }
    if (found)
        return found;
    // These names are not prefixes of KAHRAMANMARAŞ, so they are tested separately, on the trimmed
    // upper-cased text, only after every line has failed.
    static const QStringList plate46{QStringLiteral("MARAŞ"), QStringLiteral("K. MARAŞ"), QStringLiteral("K.MARAŞ")};
    if (plate46.contains(TrUpper(typed).trimmed()))
        return ProvinceMatch{table.at(46), QStringLiteral("46")};
    return std::nullopt;
}

} // namespace tervona
