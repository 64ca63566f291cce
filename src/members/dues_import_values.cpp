#include "members/dues_import_values.h"

#include "common/text_rules.h"
#include "members/payment_amounts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tervona {

namespace {

// Thirteen whole digits keep every amount exact in a double, as in the
// payment window.
constexpr int kMaxWholeDigits = 13;

QString withoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

// A cell as a problem's text names it.
QString quoted(const QString& cellText)
{
    return QLatin1Char('\'') + cellText.trimmed() + QLatin1Char('\'');
}

bool isThousandsGrouped(const QString& whole, QChar mark)
{
    static const QRegularExpression dots(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    static const QRegularExpression commas(QStringLiteral("^[1-9][0-9]{0,2}(,[0-9]{3})+$"));
    return (mark == QLatin1Char('.') ? dots : commas).match(whole).hasMatch();
}

// The amount with a comma as the decimal mark and no grouping, or a null
// text when the marks make no amount.
QString normalAmount(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (dot < 0 && comma < 0)
        return text;
    if (dot >= 0 && comma >= 0) {
        const QChar decimal = dot > comma ? QLatin1Char('.') : QLatin1Char(',');
        const QChar group = dot > comma ? QLatin1Char(',') : QLatin1Char('.');
        const qsizetype at = std::max(dot, comma);
        const QString whole = text.left(at);
        if (text.count(decimal) != 1 || !isThousandsGrouped(whole, group))
            return QString();
        return QString(whole).remove(group) + QLatin1Char(',') + text.mid(at + 1);
    }
    const QChar mark = dot >= 0 ? QLatin1Char('.') : QLatin1Char(',');
    if (text.count(mark) > 1)
        return isThousandsGrouped(text, mark) ? QString(text).remove(mark) : QString();
    // one mark: a comma is always the decimal mark; a full stop before
    // exactly three digits groups thousands ("1.250"), otherwise it is the
    // decimal point of a number cell ("1250.5")
    if (mark == QLatin1Char('.') && isThousandsGrouped(text, mark))
        return QString(text).remove(mark);
    return QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString DuesKeyCaption(DuesKey key)
{
    switch (key) {
    case DuesKey::Tc: return QStringLiteral("T.C. Kimlik No");
    case DuesKey::MemberNo: return QStringLiteral("Üye No");
    case DuesKey::BranchMemberNo: return QStringLiteral("Şube Üye No");
    }
    return QString();
}

QString DuesKeyWord(DuesKey key)
{
    switch (key) {
    case DuesKey::Tc: return QStringLiteral("tc");
    case DuesKey::MemberNo: return QStringLiteral("uyeno");
    case DuesKey::BranchMemberNo: return QStringLiteral("subeuyeno");
    }
    return QString();
}

bool DuesKeyFromWord(const QString& word, DuesKey& key)
{
    for (DuesKey k : {DuesKey::Tc, DuesKey::MemberNo, DuesKey::BranchMemberNo})
        if (word.trimmed().compare(DuesKeyWord(k), Qt::CaseInsensitive) == 0) {
            key = k;
            return true;
        }
    return false;
}

ListedValue ReadListedAmount(const QString& cellText, bool numberCell)
{
    // A number cell's text has a full stop as its decimal mark, and a
    // computed deduction may have more decimals than money has: "45.125" is
    // 45,13, never 45.125 in thousands.
    if (numberCell) {
        bool ok = false;
        const double value = cellText.toDouble(&ok);
        if (ok && std::isfinite(value)) {
            if (value < 0)
                return {{}, quoted(cellText) + QStringLiteral(" eksi bir tutar")};
            const double kurus = std::round(value * 100.0);
            if (kurus >= std::pow(10.0, kMaxWholeDigits + 2))
                return {{}, quoted(cellText) + QStringLiteral(" bir tutar değil")};
            return {QVariant(kurus / 100.0), QString()};
        }
    }
    QString text = withoutBlanks(cellText);
    if (text.endsWith(QStringLiteral("TL"), Qt::CaseInsensitive))
        text.chop(2);
    text.remove(QChar(0x20BA));  // ₺
    if (text.isEmpty())
        return {{}, QStringLiteral("tutar boş")};
    if (text.startsWith(QLatin1Char('-')))
        return {{}, quoted(cellText) + QStringLiteral(" eksi bir tutar")};
    const bool digitsAndMarks = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
    });
    const QString normal = digitsAndMarks ? normalAmount(text) : QString();
    const qsizetype comma = normal.indexOf(QLatin1Char(','));
    const qsizetype whole = comma < 0 ? normal.size() : comma;
    if (normal.isEmpty() || whole == 0 || whole > kMaxWholeDigits || normal.endsWith(QLatin1Char(',')))
        return {{}, quoted(cellText) + QStringLiteral(" bir tutar değil")};
    const QString accepted = AcceptedAmountInput(normal, comma < 0 ? 0 : int(normal.size() - comma - 1));
    const QVariant value = accepted.isNull() ? QVariant() : AmountValue(accepted);
    if (value.isNull())
        return {{}, quoted(cellText) + QStringLiteral(" bir tutar değil")};
    return {value, QString()};
}

ListedValue ReadListedKey(DuesKey key, const QString& cellText)
{
    const QString text = TrUpper(withoutBlanks(cellText));
    if (text.isEmpty())
        return {{}, DuesKeyCaption(key) + QStringLiteral(" boş")};
    switch (key) {
    case DuesKey::Tc:
        if (text.size() > 11)
            return {{}, quoted(cellText) + QStringLiteral(" 11 karakterden uzun")};
        return {text, QString()};
    case DuesKey::BranchMemberNo:
        if (text.size() > 10)
            return {{}, quoted(cellText) + QStringLiteral(" 10 karakterden uzun")};
        return {text, QString()};
    case DuesKey::MemberNo: {
        // a number cell shows a whole number plainly; a typed one may be
        // grouped in thousands
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,15}$|^[0-9]{1,3}(\\.[0-9]{3}){1,4}$"));
        if (!number.match(text).hasMatch())
            return {{}, quoted(cellText) + QStringLiteral(" bir üye numarası değil")};
        const QString digits = QString(text).remove(QLatin1Char('.'));
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        if (!ok || n <= 0)
            return {{}, quoted(cellText) + QStringLiteral(" bir üye numarası değil")};
        return {QString::number(n), QString()};
    }
    }
    return {{}, QString()};
}

} // namespace tervona
