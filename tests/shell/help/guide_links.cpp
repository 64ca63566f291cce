/*
 * Checks HTML pages with regular expressions over their UTF-8 text, without an HTML parser.
 * LinksOf sorts each double-quoted href or src value into external (http, https, mailto) or local.
 * IdsOf collects id values, and WhyNotThere turns one address into a path and an optional place,
 * then checks both. BrokenLinks runs WhyNotThere over a page's local links, resolved against that
 * page. A file that cannot be opened reads as empty text, giving no links and no ids.
 */
#include "guide_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace tervona::test {

namespace {

QString text(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

PageLinks LinksOf(const QString& htmlFile)
{
    // Only double-quoted values are seen; single-quoted or unquoted attributes are not matched at
    // all.
    static const QRegularExpression link(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    PageLinks links;
    for (const QRegularExpressionMatch& m : link.globalMatch(text(htmlFile))) {
        const QString target = m.captured(1);
        // Any other scheme, such as javascript: or file:, is counted local, so BrokenLinks checks
        // it and reports it.
        const QString scheme = QUrl(target).scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
            links.external << target;
        else
            links.local << target;
    }
    return links;
}

QStringList IdsOf(const QString& htmlFile)
{
    // The leading \s stops data-id="x" and similar attribute names from counting as an id.
    static const QRegularExpression id(QStringLiteral(R"re(\sid\s*=\s*"([^"]*)")re"), QRegularExpression::CaseInsensitiveOption);
    QStringList ids;
    for (const QRegularExpressionMatch& m : id.globalMatch(text(htmlFile)))
        ids << m.captured(1);
    return ids;
}

QString WhyNotThere(const QString& address, const QString& relativeTo)
{
    if (address.isEmpty())
        return QStringLiteral("an empty link");
    QString path;
    QString place;
    const QUrl url(address);
    if (url.scheme() == QLatin1String("file")) {
        path = url.toLocalFile();
        place = url.fragment();
    } else if (!url.scheme().isEmpty() && url.scheme().size() > 1) {
        return address + QStringLiteral(": not a file");
    } else {
        // "a.html#top" gives path a.html and place top; "#top" gives an empty path, which then
        // means the page itself.
        path = address.section(u'#', 0, 0);
        place = address.section(u'#', 1);
        // Decoding comes after the split, so an encoded %23 stays part of the file name and is not
        // read as a place.
        path = QUrl::fromPercentEncoding(path.toUtf8());
        if (path.isEmpty())
            path = relativeTo;
        else if (QDir::isRelativePath(path) && !relativeTo.isEmpty())
            path = QFileInfo(relativeTo).dir().filePath(path);
    }
    if (!QFileInfo(path).isFile())
        return address + QStringLiteral(": no file ") + path;
    if (!place.isEmpty() && !IdsOf(path).contains(place))
        return address + QStringLiteral(": no place #") + place + QStringLiteral(" on ") + path;
    return {};
}

QStringList BrokenLinks(const QString& htmlFile)
{
    QStringList broken;
    for (const QString& link : LinksOf(htmlFile).local) {
        const QString why = WhyNotThere(link, htmlFile);
        if (!why.isEmpty())
            broken << QFileInfo(htmlFile).fileName() + QStringLiteral(": ") + why;
    }
    return broken;
}

} // namespace tervona::test
