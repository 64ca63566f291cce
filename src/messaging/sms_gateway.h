#pragma once

#include <QString>

namespace tervona {

// The outside SMS program: the file "smarvex" in the program folder. It is
// started without waiting for it; nothing comes back from it.
enum class SmsGatewayCommand { Single, Report, Credit, Account };

// "TEKSMS", "RAPOR", "KONTOR", "AYAR".
QString SmsGatewayWord(SmsGatewayCommand command);

QString SmsGatewayPath();
bool SmsGatewayExists();

// Starts the gateway with the parameter text (split at blanks). When the
// program is missing the user is told where to get it; when it cannot be
// started, that it could not. True when it was started.
bool StartSmsGateway(const QString& parameters);
inline bool StartSmsGateway(SmsGatewayCommand command) { return StartSmsGateway(SmsGatewayWord(command)); }

// "TOPLUSMS " and the bare name of a request file in the SMS folder.
QString BulkSmsParameters(const QString& requestFileName);

} // namespace tervona
