/*
 * Writes the bulk SMS request file. SmsRequestContent turns the message and the marked recipients
 * with valid numbers into CR LF lines of '|'-separated fields, encoded in code page 1254.
 * WriteSmsRequestFile stores those bytes under a time-stamped name that never replaces an existing
 * file. Text fields pass through field and SmsRequestMessageLine, so no value can add a separator
 * or a line break.
 */
#include "messaging/sms_request_file.h"

#include "common/cp1254.h"
#include "common/folders.h"

#include <QDir>
#include <QFile>

namespace tervona {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// Allows up to 1000 names per second's stamp: the plain stamp, then "_2" through "_1000".
constexpr int kMostSuffixes = 1000;

// A '|' or a line break inside a name would shift the gateway's fields
// or lines.
QString field(const QString& value)
{
    QString v = value;
    return SmsRequestMessageLine(v.replace(u'|', u' '));
}

} // namespace

QString SmsRequestMessageLine(const QString& message)
{
    QString line = message;
    // CR LF pairs are replaced first, so each pair becomes one blank rather than two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // A lone CR or LF would end the line in the gateway's eyes too.
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

QByteArray SmsRequestContent(const QString& message, const SmsRecipientList& recipients)
{
    QString text = SmsRequestMessageLine(message) + kLineEnd;
    // Reserves about 64 characters per recipient line; the text still grows past that if needed.
    text.reserve(text.size() + qsizetype(recipients.size()) * 64);
    const QChar bar = u'|';
    for (const SmsRecipient& r : recipients.rows()) {
        if (!r.send || !r.hasValidNumber())
            continue;
        const QString name = field(r.name), surname = field(r.surname);
        // Fields in order: the normalised number, "name surname", the member number, the name and
        // the surname, each followed by a bar.
        text += r.normalisedGsm + bar + name + u' ' + surname + bar + field(r.memberNo) + bar + name + bar + surname
                + bar + kLineEnd;
    }
    return toCp1254(text);
}

SmsRequestWrite WriteSmsRequestFile(const QString& folder, const QByteArray& content, const QDateTime& now)
{
    SmsRequestWrite result;
    if (!EnsureFolder(folder)) {
        result.problem = QStringLiteral("%1 klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
    const QDir dir(folder);
    for (int n = 1; n <= kMostSuffixes; ++n) {
        const QString name = n == 1 ? stamp + QStringLiteral(".txt") : stamp + QStringLiteral("_%1.txt").arg(n);
        QFile file(dir.filePath(name));
        // NewOnly: made here or not at all, even when another workstation
        // writes into the same folder at the same moment.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // An existing file means the name is taken, so the next suffix is tried. Any other
            // failure to open stops at once with the error text.
            if (file.exists())
                continue;
            result.problem = QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(file.fileName()),
                                                                           file.errorString());
            return result;
        }
        if (file.write(content) != content.size() || !file.flush()) {
            result.problem = QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(file.fileName()),
                                                                           file.errorString());
            file.close();
            // A partly written file is removed rather than left in the folder.
            file.remove();
            return result;
        }
        file.close();
        // The bare name is what the gateway is given; the full path is kept alongside it.
        result.fileName = name;
        result.path = file.fileName();
        return result;
    }
    // Reached only when all 1000 names for this stamp are taken.
    result.problem = QStringLiteral("%1 klasöründe %2 adlı SMS dosyaları için yer kalmadı.")
                         .arg(QDir::toNativeSeparators(folder), stamp);
    return result;
}

} // namespace tervona
