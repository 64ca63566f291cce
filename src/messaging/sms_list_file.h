#pragma once

#include "messaging/sms_recipients.h"
#include "messaging/sms_table_files.h"

#include <QString>

namespace tervona {

// Saved recipient lists (".sms"): one 302-byte block per row, in list
// order, no header.
bool SaveSmsList(const SmsRecipientList& list, const QString& fileName);

// Replaces the list with the rows the file holds (what ReadMemBlocks
// reads of it); normalised numbers are computed again.
MemTableRead LoadSmsList(SmsRecipientList& list, const QString& fileName);

// The message templates ("SmsSablon.ini" in the data folder): one 162-byte
// block (the field MESAJ, 160 characters) per template.
QString SmsTemplateFile();
bool SaveSmsTemplates(const QStringList& templates, const QString& fileName);
MemTableRead LoadSmsTemplates(QStringList& templates, const QString& fileName);

} // namespace tervona
