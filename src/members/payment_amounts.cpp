/*
 * Converts payment amounts between stored values and the clerk's text. Display goes through the
 * money picture, typed input is checked against a pattern that is cached per number of decimals,
 * and an accepted text is turned back into a nullable double.
 */
#include "members/payment_amounts.h"

#include "data/money_format.h"

#include <QHash>
#include <QRegularExpression>

namespace tervona {

QString AmountText(const QVariant& amount, const QString& picture)
{
    if (amount.isNull())
        return QString();
    bool ok = false;
    const double value = amount.toDouble(&ok);
    // A value that does not convert to a number also shows nothing.
    return ok ? FormatNumber(value, picture) : QString();
}

QString AcceptedAmountInput(const QString& typed, int decimals)
{
    QString text = typed;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // Thirteen whole digits keep every amount exact in a double.
    // compiled once per number of decimals: imports check every amount
    // of long lists through here
    static QHash<int, QRegularExpression> patterns;
    auto known = patterns.constFind(decimals);
    if (known == patterns.constEnd())
        known = patterns.insert(decimals, QRegularExpression(
                                              decimals > 0
                                                  ? QStringLiteral("^-?[0-9]{0,13}(,[0-9]{0,%1})?$").arg(decimals)
                                                  : QStringLiteral("^-?[0-9]{0,13}$")));
    if (!known->match(text).hasMatch())
        return QString();
    // Empty but accepted input returns a non-null empty text, which keeps it apart from the null
    // text of a refusal.
    return text.isEmpty() ? QStringLiteral("") : text;
}

QVariant AmountValue(const QString& accepted)
{
    QString digits = accepted;
    // Emptiness is judged by what is left after removing the sign and the comma, so "-," leaves
    // nothing and gives a null double.
    digits.remove(QLatin1Char('-')).remove(QLatin1Char(','));
    if (digits.isEmpty())
        return QVariant(QMetaType(QMetaType::Double));
    QString normal = accepted;
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    // A trailing comma, as in "12,", becomes "12." here and is chopped, so the value is 12.
    if (normal.endsWith(QLatin1Char('.')))
        normal.chop(1);
    bool ok = false;
    const double value = normal.toDouble(&ok);
    return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Double));
}

} // namespace tervona
