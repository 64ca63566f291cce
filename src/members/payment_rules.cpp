/*
 * Installs the event handlers of Odeme_Ds. A new row gets the current year, a save is checked for
 * year and member and given its keys, a delete needs the user's yes, and TOPLAM is recalculated as
 * the year total. The handlers capture genel and hooks by reference, so both must outlive the
 * installed rules. RemovePaymentRules clears these seven handlers and leaves autoCommit and the
 * TOPLAM field in place.
 */
#include "members/payment_rules.h"

#include "common/silent_abort.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "members/payment_months.h"

#include <QDate>

namespace tervona {

namespace {

void checkAndKey(D_Genel& genel, DataSet& d)
{
    const QVariant year = d.value(QStringLiteral("YIL"));
    // A missing, zero or negative year stops the save with a message.
    AbortWithInfo(year.isNull() || year.toInt() <= 0, QStringLiteral("İşlemm Yılını giriniz"));
    // A row saved without its member would belong to nobody and never be
    // seen again.
    DataSet& members = genel.Uye_Ds;
    const bool hasMember = members.isActive() && !members.isEmpty()
                           && !members.value(QStringLiteral("BLUYEKODU")).isNull()
                           && members.value(QStringLiteral("BLUYEKODU")).toDouble() > 0;
    AbortWithInfo(!hasMember, QStringLiteral("Üye seçmelisiniz."));
    // A new key is drawn from ODEME_GEN only when the row has none, so an edited row keeps its
    // key.
    if (d.value(QStringLiteral("BLODKODU")).isNull())
        d.setValue(QStringLiteral("BLODKODU"), genel.NewKodu(1, QStringLiteral("ODEME_GEN")));
    // The member key is always taken from the current row of Uye_Ds and overwrites whatever the
    // payment row held.
    d.setValue(QStringLiteral("BLUYEKODU"), members.value(QStringLiteral("BLUYEKODU")));
    if (genel.Odeme_Tr.isActive())
        genel.Odeme_Tr.rollbackRetaining();
}

} // namespace

double PaymentYearTotal(DataSet& payments)
{
    double total = 0;
    for (const PaymentMonth& month : PaymentMonths()) {
        const QVariant amount = payments.value(month.column);
        if (!amount.isNull())
            total += amount.toDouble();
    }
    return total;
}

void InstallPaymentRules(D_Genel& genel, const PaymentHooks& hooks)
{
    DataSet& d = genel.Odeme_Ds;
    // The field is added only when absent, so installing the rules a second time does not
    // duplicate it.
    if (!d.hasField(QStringLiteral("TOPLAM")))
        d.addCalculatedField(QStringLiteral("TOPLAM"), QMetaType::Double);
    d.onCalcFields = [](DataSet& p) { p.setValue(QStringLiteral("TOPLAM"), PaymentYearTotal(p)); };
    // Saves and deletes are committed and cancels rolled back by the data
    // set itself, in Tervona_Tr, before the after-events run.
    d.autoCommit = true;
    d.beforeInsert = [&hooks](DataSet&) {
        if (hooks.isWindowOpen() && hooks.focusYear)
            hooks.focusYear();
    };
    d.onNewRecord = [](DataSet& p) { p.setValue(QStringLiteral("YIL"), QDate::currentDate().year()); };
    d.beforePost = [&genel](DataSet& p) { checkAndKey(genel, p); };
    d.beforeDelete = [](DataSet&) {
        // Any answer but yes aborts the delete without a further message.
        if (AskDeleteRecord() != DialogAnswer::Yes)
            throw SilentAbort();
    };
    d.afterCancel = [&genel](DataSet&) {
        if (genel.Odeme_Tr.isActive())
            genel.Odeme_Tr.rollbackRetaining();
    };
    d.beforeRefresh = [](DataSet& p) { p.requeryKeepPosition(); };
}

void RemovePaymentRules(D_Genel& genel)
{
    DataSet& d = genel.Odeme_Ds;
    for (DataSet::Event* e : {&d.onCalcFields, &d.beforeInsert, &d.onNewRecord, &d.beforePost, &d.beforeDelete,
                              &d.afterCancel, &d.beforeRefresh})
        *e = nullptr;
}

} // namespace tervona
