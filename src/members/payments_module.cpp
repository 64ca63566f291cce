/*
 * Ties the payment window to Odeme_Ds. The constructor answers the window hook and installs the
 * payment rules, and the destructor removes them. The methods load one member's rows, spread
 * January, format amounts from the session's money settings and close the data set after a
 * pending-edit check.
 */
#include "members/payments_module.h"

#include "common/open_forms.h"
#include "common/sql_literal.h"
#include "data/d_genel.h"
#include "data/helpers/dataset_sql_helpers.h"
#include "data/helpers/pending_edit.h"
#include "members/payment_amounts.h"
#include "members/payment_months.h"

namespace tervona {

PaymentsModule::PaymentsModule(D_Genel& genel) : genel_(genel)
{
    hooks.windowOpen = [] { return isFormOpen(QLatin1String(kPaymentWindowFormName)); };
    InstallPaymentRules(genel_, hooks);
}

PaymentsModule::~PaymentsModule()
{
    RemovePaymentRules(genel_);
}

bool PaymentsModule::showCurrentMember()
{
    DataSet& members = genel_.Uye_Ds;
    const QVariant key = members.isActive() && !members.isEmpty() ? members.value(QStringLiteral("BLUYEKODU")) : QVariant();
    // When there is no current member, or its key is null, 0 or negative, the payments are closed
    // instead of loaded.
    if (key.isNull() || key.toDouble() <= 0) {
        genel_.Odeme_Ds.close();
        return false;
    }
    SetSelectSQL(genel_.Odeme_Ds, QStringLiteral("ODEME"), QStringLiteral("BLUYEKODU=") + SqlNumber(key.toDouble()),
                 QStringLiteral("YIL DESC"));
    return true;
}

void PaymentsModule::spreadJanuary()
{
    DataSet& d = genel_.Odeme_Ds;
    if (!d.isEditing())
        d.edit();
    const QVariant january = d.value(PaymentMonths()[0].column);
    // With January at 150, February to December all become 150; with January empty they become 0,
    // and January itself is left unchanged.
    const double amount = january.isNull() ? 0.0 : january.toDouble();
    for (size_t i = 1; i < PaymentMonths().size(); ++i)
        d.setValue(PaymentMonths()[i].column, amount);
}

QString PaymentsModule::displayText(const QVariant& amount) const
{
    return AmountText(amount, genel_.MoneyDisplayFormat);
}

QString PaymentsModule::editText(const QVariant& amount) const
{
    return AmountText(amount, genel_.MoneyEditFormat);
}

int PaymentsModule::decimals() const
{
    return genel_.MoneyDecimals;
}

bool PaymentsModule::close()
{
    DataSet& d = genel_.Odeme_Ds;
    // An inactive data set has nothing pending, so it is closed without asking.
    if (d.isActive() && !ConfirmPendingEdit(d))
        return false;
    d.close();
    return true;
}

} // namespace tervona
