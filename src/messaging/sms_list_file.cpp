/*
 * Saves and loads recipient lists and message templates as fixed-size block files. Both go through
 * a MemTable whose field list fixes the block layout. Writing is done by SaveMemTable and reading
 * by ReadMemBlockFile, whose checks and problem text are passed back unchanged.
 */
#include "messaging/sms_list_file.h"

#include "common/folders.h"
#include "common/mem_table_file.h"

namespace tervona {

namespace {

// A single 160-character text field, so one template fills one block.
QList<MemField> templateFields()
{
    return {MemField::text(QStringLiteral("MESAJ"), 160)};
}

} // namespace

bool SaveSmsList(const SmsRecipientList& list, const QString& fileName)
{
    return SaveMemTable(list.toTable(), fileName);
}

MemTableRead LoadSmsList(SmsRecipientList& list, const QString& fileName)
{
    MemTable table;
    table.fields = SmsRecipientFields();
    const MemTableRead read = ReadMemBlockFile(table, fileName);
    // The list is rebuilt even when the read reported a problem, so it then holds the good blocks
    // read before the damage.
    list.setFromTable(table);
    return read;
}

QString SmsTemplateFile()
{
    return DataFolder() + QStringLiteral("SmsSablon.ini");
}

bool SaveSmsTemplates(const QStringList& templates, const QString& fileName)
{
    MemTable table;
    table.fields = templateFields();
    for (const QString& text : templates)
        table.rows.append(QVariantList{text});
    return SaveMemTable(table, fileName);
}

MemTableRead LoadSmsTemplates(QStringList& templates, const QString& fileName)
{
    MemTable table;
    table.fields = templateFields();
    const MemTableRead read = ReadMemBlockFile(table, fileName);
    templates.clear();
    for (const QVariantList& row : table.rows)
        templates << row.value(0).toString();
    return read;
}

} // namespace tervona
