/*
 * Turns the import's outcome into the Turkish texts the user reads: one state per line for the
 * check table, and a closing message for the whole run. A line's text depends on its kind, on
 * whether the run has already written, and on the overwrite option. The summary names the month
 * and year, then gives counts that differ between a check, a finished import and a failure.
 */
#include "members/dues_import.h"

#include "members/payment_months.h"

namespace tervona {

QString DuesRowStateText(const DuesRow& row, bool overwrite, bool afterImport)
{
    // Adds ": " and the line's detail only when there is one; for example, "Listede tekrar" with
    // detail "x" becomes "Listede tekrar: x".
    auto withDetail = [&row](const QString& text) {
        return row.detail.isEmpty() ? text : text + QStringLiteral(": ") + row.detail;
    };
    switch (row.kind) {
    case DuesRowKind::New:
        return afterImport ? (row.written ? QStringLiteral("Yazıldı") : QStringLiteral("Yazılmadı"))
                           : QStringLiteral("Aktarılacak");
    // Checked in this order: a written line wins, then a detail marks it as skipped whatever the
    // option says. Only after that does overwrite choose the text; with overwrite on and
    // afterImport set but nothing written, it shows "Yazılmadı".
    case DuesRowKind::Replace:
        if (afterImport && row.written)
            return QStringLiteral("Mevcut tutarın üzerine yazıldı");
        if (!row.detail.isEmpty())
            return withDetail(QStringLiteral("Atlandı"));
        if (overwrite)
            return afterImport ? QStringLiteral("Yazılmadı") : QStringLiteral("Mevcut tutarın üzerine yazılacak");
        return afterImport ? QStringLiteral("Ayda başka tutar var, atlandı")
                           : QStringLiteral("Ayda başka tutar var, atlanacak");
    case DuesRowKind::Same: return QStringLiteral("Aynı tutar zaten kayıtlı");
    case DuesRowKind::NotFound: return QStringLiteral("Üye bulunamadı");
    case DuesRowKind::Twice: return withDetail(QStringLiteral("Birden çok üye bulundu"));
    case DuesRowKind::OtherBranch: return QStringLiteral("Başka şubenin üyesi, dikkate alınmadı");
    case DuesRowKind::Repeated: return withDetail(QStringLiteral("Listede tekrar"));
    case DuesRowKind::TwoYearRows: return withDetail(QStringLiteral("Ödeme satırı belirsiz"));
    case DuesRowKind::BadKey: return withDetail(QStringLiteral("Kimlik okunamadı"));
    case DuesRowKind::BadAmount: return withDetail(QStringLiteral("Tutar okunamadı"));
    }
    // Reached only for a kind value outside the enum.
    return QString();
}

QString DuesImportSummary(const DuesImportResult& r, const DuesImportOptions& o)
{
    using Outcome = DuesImportResult::Outcome;
    const QString period = QStringLiteral("%1 %2").arg(PaymentMonths()[size_t(o.month - 1)].name).arg(o.year);
    QStringList lines;
    // Counts the Replace lines whatever overwrite says; below they are either to be overwritten or
    // kept.
    const int kept = r.count(DuesRowKind::Replace);
    // A failure shows only the period and the database's reason, because nothing was written.
    if (r.outcome == Outcome::Failed) {
        lines << QStringLiteral("Aktarım tamamlanamadı, hiçbir tutar yazılmadı (%1).").arg(period) << r.reason;
        return lines.join(QStringLiteral("\r\n"));
    }
    if (r.outcome == Outcome::Checked) {
        lines << QStringLiteral("Kontrol tamamlandı (%1), hiçbir şey yazılmadı.").arg(period)
              << QStringLiteral("Okunan satır: %1").arg(r.rows.size())
              << QStringLiteral("Aktarılacak: %1").arg(r.count(DuesRowKind::New));
        if (kept > 0)
            lines << (o.overwrite ? QStringLiteral("Mevcut tutarın üzerine yazılacak: %1")
                                  : QStringLiteral("Ayda başka tutar olduğu için atlanacak: %1"))
                         .arg(kept);
        if (r.unchanged > 0)
            lines << QStringLiteral("Aynı tutar zaten kayıtlı: %1").arg(r.unchanged);
        // When overwrite is off, skipped also counts the kept Replace lines, so they are taken out
        // to leave only problem lines; for example, skipped 7 with kept 3 shows 4.
        lines << QStringLiteral("Sorunlu, atlanacak: %1").arg(r.skipped - (o.overwrite ? 0 : kept));
    } else {
        // Every outcome other than Failed and Checked ends up here and reports written,
        // overwritten and skipped counts.
        lines << QStringLiteral("Aktarım tamamlandı (%1).").arg(period)
              << QStringLiteral("Yazılan: %1 (%2 tanesi mevcut tutarın üzerine)").arg(r.written).arg(r.overwritten)
              << QStringLiteral("Atlanan: %1").arg(r.skipped);
        if (r.unchanged > 0)
            lines << QStringLiteral("Aynı tutar zaten kayıtlı olduğu için değişmeyen: %1").arg(r.unchanged);
    }
    if (r.otherBranch > 0)
        lines << QStringLiteral("Başka şubelerin üyesi olduğu için dikkate alınmayan: %1").arg(r.otherBranch);
    // When an import changed nothing and months were kept because overwrite was off, the message
    // points to the option that would change them.
    if (r.outcome == Outcome::Written && r.written == 0) {
        QString nothing = QStringLiteral("Hiçbir tutar değişmedi.");
        if (kept > 0 && !o.overwrite)
            nothing += QStringLiteral(" %1 satırın ayında zaten başka bir tutar var; bunları değiştirmek için "
                                      "\"Mevcut tutarların üzerine yaz\" seçeneğini işaretleyiniz.")
                           .arg(kept);
        lines << nothing;
    }
    // The lines are joined with CR LF.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace tervona
