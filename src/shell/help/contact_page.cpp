/*
 * Builds the guide's contact page from workstation settings and opens it in the browser.
 * LoadContactTexts reads the [Irtibat] section key by key over the defaults, and creates the file
 * from the defaults when it does not exist. ContactPageHtml turns the texts into a UTF-8 HTML page
 * that links to the guide's style sheet and first page. WriteContactPage stores that page in the
 * temporary folder, and OpenContactPage hands its path to the shell. Every text is HTML-escaped,
 * and only well-formed web and mail addresses become links.
 */
#include "shell/help/contact_page.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "common/program_version.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "shell/help/help_topics.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace tervona {

namespace {

const QString kSection = QStringLiteral("Irtibat");

// One ini key and the ContactTexts member it fills; through these member pointers, loading and
// writing the defaults share one list.
struct Key {
    const char* name;
    QString ContactTexts::*field;
};

const Key kKeys[] = {
    {"Baslik", &ContactTexts::heading}, {"Kurum", &ContactTexts::organisation}, {"Kisi", &ContactTexts::person},
    {"Telefon", &ContactTexts::phone},  {"EPosta", &ContactTexts::email},       {"Adres", &ContactTexts::address},
    {"Web", &ContactTexts::web},        {"Aciklama", &ContactTexts::note},
};

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString fileAddress(const QString& file)
{
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(file)).toString(QUrl::FullyEncoded);
}

// A web address is a link only when it is one (http or https); anything
// else is shown as text.
QString webLink(const QString& web)
{
    QString address = web.trimmed();
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("http://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return escaped(web);
    // The href is the encoded URL, while the visible text is the address as it was typed; both are
    // escaped.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped(url.toString(QUrl::FullyEncoded)), escaped(web));
}

QString mailLink(const QString& email)
{
    const QString address = email.trimmed();
    static const QString allowed = QStringLiteral("@._-+");
    bool plain = address.count(u'@') == 1 && !address.startsWith(u'@') && !address.endsWith(u'@');
    for (QChar c : address)
        plain = plain && c.unicode() < 128 && (c.isLetterOrNumber() || allowed.contains(c));
    if (!plain)
        return escaped(email);
    return QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(escaped(address));
}

QString row(const QString& caption, const QString& value)
{
    // Values arrive already escaped or already turned into links; a blank value shows the
    // "yazılmamış" placeholder instead.
    const QString shown = value.trimmed().isEmpty() ? QStringLiteral("<span class=\"bos\">yazılmamış</span>") : value;
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(caption, shown);
}

} // namespace

QString ContactIniFile()
{
    return IniFolder() + QLatin1String(kContactIniName);
}

ContactTexts DefaultContactTexts()
{
    ContactTexts t;
    t.heading = QStringLiteral("İrtibat");
    t.organisation = QStringLiteral("Sendikanızın bilgi işlem sorumlusu");
    t.note = QStringLiteral("Programla ilgili bir sorunuz olduğunda önce Tervona Yardım sayfalarına bakınız. "
                            "Çözemediğiniz bir sorunda ekrandaki mesajı not ederek aşağıdaki kişiye başvurunuz.");
    return t;
}

ContactTexts LoadContactTexts()
{
    const QString path = ContactIniFile();
    ContactTexts texts = DefaultContactTexts();
    IniFile ini;
    // When loading fails but the file exists, the defaults are returned and the file is left
    // untouched. Only a file that does not exist is written with the defaults.
    if (!ini.load(path)) {
        if (QFileInfo::exists(path))
            return texts;
        for (const Key& key : kKeys)
            ini.setValue(kSection, QLatin1String(key.name), texts.*key.field);
        ini.save(path);
        return texts;
    }
    // A key missing from the section keeps its default value; a key that is present, even if
    // empty, replaces the default.
    for (const Key& key : kKeys) {
        if (ini.contains(kSection, QLatin1String(key.name)))
            texts.*key.field = ini.value(kSection, QLatin1String(key.name));
    }
    return texts;
}

QByteArray ContactPageHtml(const ContactTexts& texts, const QString& helpFolder)
{
    const QString folder = QDir::fromNativeSeparators(helpFolder);
    const QString style = fileAddress(QDir(folder).filePath(QStringLiteral("stil.css")));
    const QString index = fileAddress(QDir(folder).filePath(QLatin1String(kHelpIndexPage)));
    // A blank heading falls back to the default heading; the result is used for the title, the
    // navigation line and the h1.
    const QString heading = escaped(texts.heading.trimmed().isEmpty() ? DefaultContactTexts().heading : texts.heading);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n");
    html += QStringLiteral("<title>%1 - Tervona Yardım</title>\n").arg(heading);
    html += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">\n</head>\n<body>\n").arg(style);
    html += QStringLiteral("<nav class=\"ust\"><a href=\"%1\">Tervona Yardım</a> › %2</nav>\n").arg(index, heading);
    html += QStringLiteral("<main>\n<h1>%1</h1>\n").arg(heading);
    if (!texts.note.trimmed().isEmpty())
        html += QStringLiteral("<p>%1</p>\n").arg(escaped(texts.note));
    html += QStringLiteral("<table class=\"irtibat\">\n");
    html += row(QStringLiteral("Kurum"), escaped(texts.organisation));
    html += row(QStringLiteral("İlgili kişi"), escaped(texts.person));
    html += row(QStringLiteral("Telefon"), escaped(texts.phone));
    // mailLink and webLink escape their own output, so their result is not escaped again. An empty
    // address passes an empty string, so the row shows the placeholder.
    html += row(QStringLiteral("E-posta"), texts.email.trimmed().isEmpty() ? QString() : mailLink(texts.email));
    html += row(QStringLiteral("Adres"), escaped(texts.address));
    html += row(QStringLiteral("Web"), texts.web.trimmed().isEmpty() ? QString() : webLink(texts.web));
    html += QStringLiteral("</table>\n");
    html += QStringLiteral("<p class=\"ipucu\">Bu sayfadaki bilgiler bu bilgisayarın program klasöründeki "
                           "<code>Data/Ini/%1</code> dosyasından gelir (bölüm <code>[Irtibat]</code>). Bilgileri "
                           "değiştirmek için bu dosyayı bir metin düzenleyiciyle açıp değerleri yazınız.</p>\n")
                .arg(QLatin1String(kContactIniName));
    html += QStringLiteral("</main>\n<footer>Tervona %1 · <a href=\"%2\">İçindekiler</a></footer>\n</body>\n</html>\n")
                .arg(escaped(ProgramVersionText()), index);
    // The meta tag above declares UTF-8, which matches this encoding.
    return html.toUtf8();
}

QString WriteContactPage()
{
    const QString folder = TempFolder();
    if (!EnsureFolder(folder))
        return {};
    const QString path = folder + QLatin1String(kContactPageName);
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier page in
    // place and yields an empty path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(ContactPageHtml(LoadContactTexts(), HelpFolder()));
    return file.commit() ? path : QString();
}

bool OpenContactPage()
{
    const QString path = WriteContactPage();
    if (path.isEmpty()) {
        // WriteContactPage reports failure only as an empty path, so the message rebuilds the path
        // it tried.
        InfoBox(TempFolder() + QLatin1String(kContactPageName) + QStringLiteral(" dosyası yazılamadı."));
        return false;
    }
    return ShellOpenOrTell(path);
}

} // namespace tervona
