/*
 * Writes the classified lines of a deduction list into ODEME inside the caller's transaction. A
 * first pass counts the lines to write and the payment rows to create, so one block of keys can be
 * drawn from ODEME_GEN. Three statements are then prepared on the chosen month's column: an insert
 * for a new row, an overwriting update, and an update that only fills an empty month. A second
 * pass writes each line with the right statement and records the outcome on the line for the
 * caller.
 */
#include "members/dues_import_writer.h"

#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/fb/fb_statement.h"
#include "members/payment_months.h"

namespace tervona {

DuesImportWriter::DuesImportWriter(D_Genel& genel, fb::Transaction& transaction, const DuesImportOptions& options)
    : genel_(genel), transaction_(transaction), options_(options)
{
}

void DuesImportWriter::write(std::vector<DuesRow>& rows)
{
    // The payment rules refuse a row without a year; the options were
    // checked, but a row must never be written without one.
    if (options_.year <= 0)
        throw DataError(QStringLiteral("İşlemm Yılını giriniz"));
    // The options' month counts from 1: month 3 selects PaymentMonths()[2], and that entry's
    // column is the one every statement below writes.
    const QString column = PaymentMonths()[size_t(options_.month - 1)].column;
    int toWrite = 0;
    int newRows = 0;
    for (const DuesRow& r : rows) {
        // This is the same test the writing loop uses, so toWrite equals the number of lines that
        // loop handles. A line that is neither New nor an overwritten Replace is counted nowhere.
        const bool writes = r.kind == DuesRowKind::New || (options_.overwrite && r.kind == DuesRowKind::Replace);
        toWrite += writes;
        newRows += writes && r.paymentRow == 0;
    }
    // one draw for the whole list; the keys of a rolled back import are
    // lost, as every drawn key may be
    qint64 nextKey = 0;
    if (newRows > 0)
        nextKey = qint64(genel_.NewKodu(newRows, QStringLiteral("ODEME_GEN"))) - newRows + 1;
    if (newRows > 0 && nextKey <= 0)
        throw DataError(QStringLiteral("ODEME_GEN sayacından anahtar alınamadı."));

    fb::Connection& c = genel_.Tervona_DB;
    fb::Statement insert(c, transaction_);
    fb::Statement update(c, transaction_);
    fb::Statement fill(c, transaction_);
    insert.prepare(QStringLiteral("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, %1) VALUES (?, ?, ?, ?)").arg(column));
    update.prepare(QStringLiteral("UPDATE ODEME SET %1 = ? WHERE BLODKODU = ?").arg(column));
    // COALESCE makes an empty month and a zero month alike. A month that already holds an amount
    // matches no row, and affectedRows() then reports 0.
    fill.prepare(QStringLiteral("UPDATE ODEME SET %1 = ? WHERE BLODKODU = ? AND COALESCE(%1, 0) = 0").arg(column));
    int done = 0;
    if (progress)
        progress(QStringLiteral("Tutarlar yazılıyor"), 0, toWrite);
    for (DuesRow& r : rows) {
        const bool replace = options_.overwrite && r.kind == DuesRowKind::Replace;
        if (r.kind != DuesRowKind::New && !replace)
            continue;
        if (r.paymentRow == 0) {
            // Keys are handed out in line order. The key is stored back on the line, so the caller
            // can see which row was made.
            r.paymentRow = double(nextKey++);
            insert.setParam(0, r.paymentRow);
            insert.setParam(1, r.member);
            insert.setParam(2, options_.year);
            insert.setParam(3, r.amount.toDouble());
            insert.execute();
            r.written = true;
        } else {
            fb::Statement& s = replace ? update : fill;
            s.setParam(0, r.amount.toDouble());
            s.setParam(1, r.paymentRow);
            s.execute();
            // An overwrite counts as written whatever it touched. A fill that changed no row means
            // the month gained an amount after classification, so the line becomes Replace, is
            // left unwritten and carries the reason.
            if (replace || s.affectedRows() == 1) {
                r.written = true;
            } else {
                r.kind = DuesRowKind::Replace;
                r.detail = QStringLiteral("ayın tutarı bu arada başka bir kullanıcı tarafından girildi");
            }
        }
        // Only lines actually handled are counted. Progress is reported on every 2000th of them;
        // after the last line no further report is made here.
        if (progress && ++done % 2000 == 0)
            progress(QStringLiteral("Tutarlar yazılıyor"), done, toWrite);
    }
}

} // namespace tervona
