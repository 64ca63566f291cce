/*
 * Keeps a process-wide list of result queries that list windows register under table names, newest
 * last, and maps a layout's table name to a data set. Fixed program tables resolve directly, list
 * tables through that list, so a list table prints only while a window has it registered.
 */
#include "printing/report_table_names.h"

#include "data/d_genel.h"

#include <vector>

namespace tervona {

namespace {

struct Registration {
    QString name;
    DataSet* dataSet;
};

std::vector<Registration>& registrations()
{
    static std::vector<Registration> open;
    return open;
}

bool isListTable(const QString& name)
{
    using namespace report_tables;
    return name == kUyeListesi || name == kBakiyelerListesi || name == kTayinBilgileri ||
           name == kDegisiklikBilgileri;
}

} // namespace

OpenReportTable::OpenReportTable(QString tableName, DataSet& resultQuery)
    : name_(std::move(tableName)), dataSet_(&resultQuery)
{
    registrations().push_back({name_, dataSet_});
}

OpenReportTable::~OpenReportTable()
{
    auto& all = registrations();
    // Searches from the back and removes only the newest entry with this exact name and data set.
    // std::next(it).base() turns the reverse iterator into the forward one erase needs.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->name == name_ && it->dataSet == dataSet_) {
            all.erase(std::next(it).base());
            break;
        }
    }
}

DataSet* openReportTable(const QString& tableName)
{
    const auto& all = registrations();
    // When two open windows registered the same name, the newer one wins.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->name == tableName)
            return it->dataSet;
    return nullptr;
}

ResolvedTable resolveProgramTable(const QString& tableName, D_Genel& genel)
{
    using namespace report_tables;
    if (tableName == kUyeKarti)
        return {ResolvedTable::Found, &genel.Uye_Ds};
    if (tableName == kGenelBilgiler || tableName == kKursBilgileri)
        return {ResolvedTable::Found, &genel.Ayar_Q};
    if (tableName.isEmpty() || tableName == kOzelDegerler)
        return {ResolvedTable::Empty, nullptr};
    if (isListTable(tableName)) {
        if (DataSet* open = openReportTable(tableName))
            return {ResolvedTable::Found, open};
        return {ResolvedTable::WindowNotOpen, nullptr};
    }
    return {ResolvedTable::Unknown, nullptr};
}

} // namespace tervona
