/*
 * Holds the candidate recipients of a bulk SMS and converts them to and from the table of the
 * saved-list file. Every row enters through append, which recomputes the normalised number from
 * the stored one. This is why setFromTable ignores the normalised column a file holds.
 */
#include "messaging/sms_recipients.h"

#include "common/text_rules.h"

namespace tervona {

namespace {

// Positions within a table row. They must follow the field order of SmsRecipientFields, because
// toTable writes and setFromTable reads by these indexes; ColumnCount sizes each row.
enum Column { Send, Name, Surname, Gsm, Normalised, State, Message, MemberNo, ColumnCount };

} // namespace

bool SmsRecipient::hasValidNumber() const
{
    return !normalisedGsm.contains(u'?') && !normalisedGsm.isEmpty();
}

QList<MemField> SmsRecipientFields()
{
    return {
        MemField::boolean(QStringLiteral("GONDER")),   MemField::text(QStringLiteral("ADI"), 25),
        MemField::text(QStringLiteral("SOYADI"), 25),  MemField::text(QStringLiteral("GSM"), 25),
        MemField::text(QStringLiteral("DUZGUNCEPTEL"), 20), MemField::text(QStringLiteral("DURUM"), 10),
        MemField::text(QStringLiteral("MESAJ"), 160),  MemField::text(QStringLiteral("UYENO"), 20),
    };
}

void SmsRecipientList::append(SmsRecipient recipient)
{
    recipient.normalisedGsm = NormaliseGsm(recipient.gsm);
    rows_.append(std::move(recipient));
}

void SmsRecipientList::setMarked(int row, bool send)
{
    // A row index outside the list is ignored.
    if (row >= 0 && row < rows_.size())
        rows_[row].send = send;
}

void SmsRecipientList::toggle(int row)
{
    if (row >= 0 && row < rows_.size())
        rows_[row].send = !rows_[row].send;
}

void SmsRecipientList::markAll(bool send)
{
    for (SmsRecipient& r : rows_)
        r.send = send;
}

int SmsRecipientList::markedCount() const
{
    int n = 0;
    for (const SmsRecipient& r : rows_)
        n += r.send ? 1 : 0;
    return n;
}

int SmsRecipientList::sendableCount() const
{
    int n = 0;
    // For example, three marked rows, one of them with an empty normalised number, give a
    // markedCount of 3 and a sendableCount of 2.
    for (const SmsRecipient& r : rows_)
        n += (r.send && r.hasValidNumber()) ? 1 : 0;
    return n;
}

MemTable SmsRecipientList::toTable() const
{
    MemTable table;
    table.fields = SmsRecipientFields();
    table.rows.reserve(rows_.size());
    for (const SmsRecipient& r : rows_) {
        QVariantList row(ColumnCount);
        row[Send] = r.send;
        row[Name] = r.name;
        row[Surname] = r.surname;
        row[Gsm] = r.gsm;
        row[Normalised] = r.normalisedGsm;
        row[State] = r.state;
        row[Message] = r.message;
        row[MemberNo] = r.memberNo;
        table.rows.append(row);
    }
    return table;
}

void SmsRecipientList::setFromTable(const MemTable& table)
{
    rows_.clear();
    for (const QVariantList& row : table.rows) {
        SmsRecipient r;
        r.send = row.value(Send).toBool();
        r.name = row.value(Name).toString();
        r.surname = row.value(Surname).toString();
        r.gsm = row.value(Gsm).toString();
        // The normalised column is not read here, because append computes it from gsm.
        r.state = row.value(State).toString();
        r.message = row.value(Message).toString();
        r.memberNo = row.value(MemberNo).toString();
        append(std::move(r));
    }
}

} // namespace tervona
