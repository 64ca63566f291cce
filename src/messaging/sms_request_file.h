#pragma once

#include "messaging/sms_recipients.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tervona {

// The request file a bulk SMS hands to the gateway, in code page 1254 with
// CR LF after every line: the message as typed (line breaks as blanks,
// placeholders left for the gateway), then one line per marked recipient
// with a valid number, in list order:
//   90-532-1234567|AHMET YILMAZ|1234|AHMET|YILMAZ|
QByteArray SmsRequestContent(const QString& message, const SmsRecipientList& recipients);

// The message line as the file holds it: every CR LF, then every lone CR
// or LF, one blank.
QString SmsRequestMessageLine(const QString& message);

// Where a request file went: its bare name (what the gateway is given)
// and its path, or the reason it could not be written.
struct SmsRequestWrite {
    QString fileName;
    QString path;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Writes the content into folder (made when missing) under the time stamp
// yyyyMMddhhmmss + ".txt". A file of that name is never replaced: a batch
// sent within the same second as another (which the gateway may not have
// read yet) gets the stamp with "_2", "_3" … appended instead.
SmsRequestWrite WriteSmsRequestFile(const QString& folder, const QByteArray& content, const QDateTime& now);

} // namespace tervona
