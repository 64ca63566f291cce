/*
 * Finds and starts the outside SMS program that sits in the program folder. A command value
 * becomes the word passed as its parameter text. StartSmsGateway checks that the file exists and
 * is executable before handing it to the shell opener, and tells the user in an info box when
 * either check fails.
 */
#include "messaging/sms_gateway.h"

#include "messaging/sms_texts.h"

#include "common/folders.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"

#include <QFileInfo>

namespace tervona {

QString SmsGatewayWord(SmsGatewayCommand command)
{
    switch (command) {
    case SmsGatewayCommand::Single:
        return QStringLiteral("TEKSMS");
    case SmsGatewayCommand::Report:
        return QStringLiteral("RAPOR");
    case SmsGatewayCommand::Credit:
        return QStringLiteral("KONTOR");
    case SmsGatewayCommand::Account:
        return QStringLiteral("AYAR");
    }
    // Reached only for a value outside the four enumerators, which then gives an empty parameter
    // text.
    return {};
}

QString SmsGatewayPath()
{
    return ProgramFolder() + QStringLiteral("smarvex");
}

bool SmsGatewayExists()
{
    return QFileInfo(SmsGatewayPath()).isFile();
}

bool StartSmsGateway(const QString& parameters)
{
    const QString gateway = SmsGatewayPath();
    if (!SmsGatewayExists()) {
        InfoBox(sms_texts::kGatewayMissing);
        return false;
    }
    // A gateway that is not a program would go to the desktop's opener,
    // which would show it instead of running it.
    if (!QFileInfo(gateway).isExecutable()) {
        InfoBox(gateway + QStringLiteral(" programı başlatılamadı."));
        return false;
    }
    return ShellOpenOrTell(gateway, parameters);
}

QString BulkSmsParameters(const QString& requestFileName)
{
    // Takes the bare name, not the path, so a name "x.txt" gives "TOPLUSMS x.txt".
    return QStringLiteral("TOPLUSMS ") + requestFileName;
}

} // namespace tervona
