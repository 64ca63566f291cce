#pragma once

#include "common/mem_table.h"

#include <QList>
#include <QString>

namespace tervona {

// One candidate recipient of a bulk SMS (a row of RxSms_Ds). The
// normalised number is computed from the stored number whenever a row is
// written, so it never disagrees with it.
struct SmsRecipient {
    bool send = false;  // GONDER, shown as "X"
    QString name;       // ADI
    QString surname;    // SOYADI
    QString gsm;        // GSM, the mobile number as stored
    QString normalisedGsm;  // DUZGUNCEPTEL
    QString state;      // DURUM, carried
    QString message;    // MESAJ, carried
    QString memberNo;   // UYENO, the member number as text

    bool hasValidNumber() const;
};

// The recipient list of the bulk SMS window.
class SmsRecipientList {
public:
    int size() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    const SmsRecipient& at(int row) const { return rows_[row]; }
    const QList<SmsRecipient>& rows() const { return rows_; }

    void clear() { rows_.clear(); }
    // Appends a copy with its number normalised.
    void append(SmsRecipient recipient);
    void setMarked(int row, bool send);
    void toggle(int row);
    void markAll(bool send);
    int markedCount() const;
    // Marked rows whose number is valid: the lines a request file gets.
    int sendableCount() const;

    // The list as a table of the saved-list file, and back; loading
    // recomputes every normalised number.
    MemTable toTable() const;
    void setFromTable(const MemTable& table);

private:
    QList<SmsRecipient> rows_;
};

// The fields of a recipient-list block, in file order: GONDER, ADI 25,
// SOYADI 25, GSM 25, DUZGUNCEPTEL 20, DURUM 10, MESAJ 160, UYENO 20; a
// block is 302 bytes.
QList<MemField> SmsRecipientFields();

} // namespace tervona
