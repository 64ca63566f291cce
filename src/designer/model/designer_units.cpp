/*
 * Converts between typed millimetres and pixels at 96 per inch, rounding to whole pixels (10 mm is
 * 37.8, so 38), and parses typed numbers, refusing non-numbers, infinities, NaN and magnitudes
 * over 1e7.
 */
#include "designer_units.h"

#include <cmath>

namespace tervona::designer {

qint32 mmToPixels(double mm)
{
    return qint32(std::lround(mm * kPixelsPerMm));
}

QString pixelsToMmText(qint32 pixels)
{
    return QString::number(pixels / kPixelsPerMm, 'f', 1);
}

std::optional<double> readNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e7)
        return std::nullopt;
    return value;
}

} // namespace tervona::designer
