#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tervona::schema {

// One step of the schema upgrade: the probe is a query that succeeds once
// the step has been applied; the statements apply it. Both are sent
// exactly as written here.
struct UpgradeStep {
    QString probe;
    QStringList statements;
    bool commitEachStatement;
};

const std::vector<UpgradeStep>& upgradeSteps();

} // namespace tervona::schema
