/*
 * Builds format pictures for money fields and renders a number by such a picture, with a comma
 * before the decimals and dots between thousands. FormatNumber reads the picture as a
 * positive;negative pair of sections, takes the count of decimals from the zeros after the point,
 * and groups thousands when the section holds a comma.
 */
#include "data/money_format.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace tervona {

MoneyFormats MoneyFormatsFor(int decimals)
{
    MoneyFormats f;
    f.decimals = decimals;
    // The picture's decimals are clamped to 0..5, while f.decimals keeps the caller's value. For
    // example, 2 gives display ",0.00;-,0.00" and edit "0.00;-0.00".
    const QString d = QStringLiteral("00000").left(std::clamp(decimals, 0, 5));
    f.display = QStringLiteral(",0.") + d + QStringLiteral(";-,0.") + d;
    f.edit = QStringLiteral("0.") + d + QStringLiteral(";-0.") + d;
    return f;
}

QString FormatNumber(double value, const QString& picture)
{
    const QStringList sections = picture.split(QLatin1Char(';'));
    const bool negative = value < 0;
    // The second section is used only for a negative value; a picture with one section gets a
    // plain minus instead.
    QString section = sections.value(negative && sections.size() > 1 ? 1 : 0);
    QString prefix;
    if (negative && sections.size() > 1) {
        // the negative section carries its own sign
        const int firstDigit = section.indexOf(QRegularExpression(QStringLiteral("[0#,.]")));
        prefix = section.left(std::max(firstDigit, 0));
        section = section.mid(std::max(firstDigit, 0));
    } else if (negative) {
        prefix = QStringLiteral("-");
    }
    const bool thousands = section.contains(QLatin1Char(','));
    const int dot = section.indexOf(QLatin1Char('.'));
    // Only zeros after the point count, so "0.00" gives 2 decimals and "0.##" gives 0.
    const int decimals = dot < 0 ? 0 : int(section.mid(dot + 1).count(QLatin1Char('0')));
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    // Dots go in every three digits from the right, so 1234567 becomes 1.234.567.
    if (thousands)
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    QString out = prefix + whole;
    if (decimals > 0)
        out += QLatin1Char(',') + fraction;
    // Spots a value that rounds to all zeros. For example, -0.001 with 2 decimals gives the digits
    // "0.00": 3 zeros plus 1 for the point equal its 4 characters, so the sign is dropped.
    if (negative && digits.count(QLatin1Char('0')) + (decimals > 0 ? 1 : 0) == digits.size())
        out = out.mid(prefix.size());  // -0,00 shows as 0,00
    return out;
}

} // namespace tervona
