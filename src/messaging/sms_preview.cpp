/*
 * Builds the sample message one recipient would get and the counter of characters left, shown
 * beside the message.
 */
#include "messaging/sms_preview.h"

#include "common/text_rules.h"

namespace tervona {

QString SmsPreview(const QString& message, const QString& memberNo, const QString& name, const QString& surname)
{
    QString text = message;
    text.replace(QStringLiteral("#1"), memberNo);
    text.replace(QStringLiteral("#2"), name);
    text.replace(QStringLiteral("#3"), surname);
    return CleanSmsText(text).left(kSmsLength);
}

QString SmsCounter(const QString& text)
{
    // The count goes negative for long text: 165 characters give "-5/160".
    return QString::number(kSmsLength - text.size()) + QStringLiteral("/160");
}

} // namespace tervona
