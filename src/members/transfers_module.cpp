#include "members/transfers_module.h"

#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "reference/branch_rules.h"

namespace tervona {

namespace {

QVariant stored(DataSet& members, const QString& field)
{
    return members.state() == DataSetState::Edit ? members.oldValue(field) : members.value(field);
}

} // namespace

TransfersModule::TransfersModule(D_Genel& genel) : genel_(genel) {}

TransferBranch TransfersModule::activeBranch() const
{
    DataSet& members = genel_.Uye_Ds;
    if (!members.isActive() || members.state() == DataSetState::Insert || members.isEmpty())
        return {};
    TransferBranch branch;
    branch.code = stored(members, QStringLiteral("SUBEKODU")).toString();
    branch.name = stored(members, QStringLiteral("SUBEADI")).toString();
    return branch;
}

bool TransfersModule::transfer(const TransferBranch& target, const QDate& date)
{
    using namespace transfer_texts;
    if (target.code.trimmed().isEmpty()) {
        InfoBox(kNoTarget);
        return false;
    }
    if (!date.isValid()) {
        InfoBox(kNoDate);
        return false;
    }
    const TransferBranch from = activeBranch();
    if (target.code.trimmed().compare(from.code.trimmed(), Qt::CaseInsensitive) == 0) {
        InfoBox(kSameBranch);
        return false;
    }
    if (AskYesNo(kQuestion) != DialogAnswer::Yes)
        return false;

    // The number is drawn first: a counter that cannot be read stops the
    // transfer before the row is touched. A save that fails afterwards
    // leaves a gap in the target branch's numbers.
    const int next = genel_.NewKodu(1, BranchCounterName(target.code.trimmed().toUpper()));
    DataSet& members = genel_.Uye_Ds;
    if (members.state() != DataSetState::Edit)
        members.edit();
    members.setValue(QStringLiteral("TAYINYERKODU"), from.code);
    members.setValue(QStringLiteral("TAYINYERI"), from.name);
    members.setValue(QStringLiteral("SUBEKODU"), target.code);
    members.setValue(QStringLiteral("SUBEADI"), target.name);
    members.setValue(QStringLiteral("SUBEUYENO"), target.specialCode + QString::number(next));
    members.setValue(QStringLiteral("NAKILTARIHI"), date);
    // The member's branch key follows its branch code, as the database's
    // upgrade filled it; left as it was it would name the branch left.
    if (target.key > 0)
        members.setValue(QStringLiteral("BLSUBEKODU"), target.key);
    members.post();
    InfoBox(kDone);
    return true;
}

} // namespace tervona
