#pragma once

// New members saved through the member data set and the rules installed on
// it, per second: each row inserted, filled by the caller and posted.

#include "bench_timing.h"
#include "data/dataset.h"

#include <QElapsedTimer>
#include <functional>

namespace tervona::bench {

inline double newMemberSaves(DataSet& members, int count, const std::function<void(DataSet&, int)>& fill)
{
    members.close();
    members.setSelectSql(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU IS NULL"));
    members.open();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        members.insert();
        fill(members, i);
        members.post();
    }
    const double s = seconds(clock);
    members.close();
    return count / s;
}

} // namespace tervona::bench
