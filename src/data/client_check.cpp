#include "data/client_check.h"

#include "data/fb/fb_api.h"

#include <QRegularExpression>

namespace tervona {

ClientCheckResult CheckClientVersion(const QString& version)
{
    ClientCheckResult r;
    static const QRegularExpression leadingNumber(QStringLiteral("^(\\d+)\\."));
    const QRegularExpressionMatch m = leadingNumber.match(version);
    const int major = m.hasMatch() ? m.captured(1).toInt() : 0;
    r.passes = version.contains(QLatin1String("2.1.3")) || version.contains(QLatin1String("2.5.")) || major >= 3;
    if (!r.passes)
        r.message = QStringLiteral("Uyumsuz firebird sürümü : \r\nKullanılan Sürüm : ") + version
                    + QStringLiteral("\r\nGerekli Sürüm : 2.1.3.xxxx veya 2.5.x.xxxx");
    return r;
}

QString LoadedClientVersion()
{
    const unsigned v = fb::clientVersion();
    if (v == 0)
        return {};
    // The build text reads like "LI-V6.3.11.33637 Firebird 3.0": release
    // and build are the third and fourth numbers.
    static const QRegularExpression build(QStringLiteral("V\\d+\\.\\d+\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = build.match(fb::clientVersionText());
    QString text = QStringLiteral("%1.%2").arg(v >> 8).arg(v & 0xFF);
    if (m.hasMatch())
        text += QLatin1Char('.') + m.captured(1) + QLatin1Char('.') + m.captured(2);
    return text;
}

} // namespace tervona
