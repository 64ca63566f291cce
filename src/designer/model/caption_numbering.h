#pragma once

#include <QString>
#include <QStringList>

namespace tervona::designer {

// The smallest n >= 1 for which no caption is prefix + "_" + n.
int nextCaptionNumber(const QString& prefix, const QStringList& captions);

QString numberedCaption(const QString& prefix, const QStringList& captions);

} // namespace tervona::designer
