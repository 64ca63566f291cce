#include "data/client_check.h"

#include "data/fb/fb_api.h"

namespace tervona {

namespace {

// The run of digits at `from` (empty when there is none); read by hand, as
// the program checks the client before anything else and a pattern costs
// more to prepare than the whole check.
QStringView digitsAt(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return text.mid(from, end - from);
}

// Release and build from a build text like "LI-V6.3.11.33637 Firebird 3.0":
// the third and fourth numbers after the first "V" followed by four
// numbers joined by dots.
bool releaseAndBuild(QStringView text, QString& release, QString& build)
{
    for (qsizetype v = text.indexOf(u'V'); v >= 0; v = text.indexOf(u'V', v + 1)) {
        QStringView numbers[4];
        qsizetype at = v + 1;
        int found = 0;
        for (; found < 4; ++found) {
            if (found > 0) {
                if (at >= text.size() || text.at(at) != u'.')
                    break;
                ++at;
            }
            numbers[found] = digitsAt(text, at);
            if (numbers[found].isEmpty())
                break;
            at += numbers[found].size();
        }
        if (found == 4) {
            release = numbers[2].toString();
            build = numbers[3].toString();
            return true;
        }
    }
    return false;
}

} // namespace

ClientCheckResult CheckClientVersion(const QString& version)
{
    ClientCheckResult r;
    const QStringView leading = digitsAt(version, 0);
    const bool numbered = !leading.isEmpty() && leading.size() < version.size() && version.at(leading.size()) == u'.';
    const int major = numbered ? leading.toInt() : 0;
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
    return ClientVersionText(v, fb::clientVersionText());
}

QString ClientVersionText(unsigned version, const QString& buildText)
{
    QString release;
    QString build;
    QString text = QStringLiteral("%1.%2").arg(version >> 8).arg(version & 0xFF);
    if (releaseAndBuild(buildText, release, build))
        text += QLatin1Char('.') + release + QLatin1Char('.') + build;
    return text;
}

} // namespace tervona
