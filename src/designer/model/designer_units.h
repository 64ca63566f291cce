#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tervona::designer {

// Lengths are pixels at 96 per inch; the user sees and types millimetres.
inline constexpr double kPixelsPerMm = 96.0 / 25.4;

qint32 mmToPixels(double mm);
// Millimetres with one decimal, as the inspector shows them ("10.1").
QString pixelsToMmText(qint32 pixels);

// A typed number; both "." and "," are taken as the decimal point.
std::optional<double> readNumber(const QString& text);

} // namespace tervona::designer
