#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tervona {

// A column of the member list as the window is designed: field, title,
// whether it starts hidden and, where the window chooses it, its width in
// pixels (0: the list's own choice).
struct ListColumnDef {
    QString field;
    QString caption;
    bool hidden = false;
    int width = 0;
};

// Every column of the member list in its design order.
const std::vector<ListColumnDef>& MemberListColumns();

// The columns the two exports of the member list show, by set name:
// "Excel" for the member list, "Istifa" for the resignation list. Other
// names give an empty set.
const QStringList& ExcelExportSet();
const QStringList& IstifaExportSet();
const QStringList& ExportSet(const QString& name);

} // namespace tervona
