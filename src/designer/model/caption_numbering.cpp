#include "caption_numbering.h"

#include <set>

namespace tervona::designer {

int nextCaptionNumber(const QString& prefix, const QStringList& captions)
{
    // The number is read after the prefix itself rather than after the
    // caption's first "_": field entries such as "RAPOR_TARIHI-Rapor Tarihi"
    // carry "_" of their own.
    const QString head = prefix + QLatin1Char('_');
    std::set<int> used;
    for (const QString& caption : captions) {
        if (!caption.startsWith(head))
            continue;
        const QString tail = caption.mid(head.size());
        bool ok = false;
        const int n = tail.toInt(&ok);
        if (ok && n >= 1 && tail == QString::number(n))
            used.insert(n);
    }
    int n = 1;
    while (used.count(n))
        ++n;
    return n;
}

QString numberedCaption(const QString& prefix, const QStringList& captions)
{
    return prefix + QLatin1Char('_') + QString::number(nextCaptionNumber(prefix, captions));
}

} // namespace tervona::designer
