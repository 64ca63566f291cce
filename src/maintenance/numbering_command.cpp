/*
 * Implements the `number-members` admin command. parse turns the options into filter values, a
 * sort index and two flags. numberMembers opens the main database, selects the filtered members
 * with the numbering window's statement, counts them and hands the data set to NumberingModule. It
 * prints one line per member from the module's progress hook and then a summary.
 * RunNumberingCommand runs parse through ReadCommandOptions and then runs the work inside
 * RunCommandWork.
 */
#include "maintenance/numbering_command.h"

#include "common/folders.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "maintenance/admin_database.h"
#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"
#include "maintenance/history_command.h"
#include "maintenance/server_init.h"
#include "members/numbering_filter.h"
#include "members/numbering_module.h"
#include "data/database_names.h"

#include <QCommandLineParser>

namespace tervona {

namespace {

// The ALAN line names the columns a sort entry is matched against after the "ORDER BY " prefix is
// added.
const char* const kUsage =
    "Kullanım: tervona-admin number-members [--branch KOD] [--order ALAN] [--desc] [--dry-run]\n"
    "          [--started-from|--started-to|--joined-from|--joined-to|--born-from|--born-to|\n"
    "           --resigned-from|--resigned-to GG.AA.YYYY]\n"
    "          --password PAROLA [--program-folder KLASÖR | --database YOL | --server SUNUCU --folder YOL]\n"
    "          [--user KULLANICI]\n"
    "ALAN: SUBEKODU, ADI, SOYADI, IL, ILCE, GRVBASTARIHI, UYEOLUSTARIHI, SUBEUYENO\n";

// Date options and the filter fields they fill.
const std::pair<const char*, const char*> kDateOptions[] = {
    {"started-from", "GRVBASTARIHI_BAS"}, {"started-to", "GRVBASTARIHI_SON"},
    {"joined-from", "UYEOLUSTARIHI_BAS"}, {"joined-to", "UYEOLUSTARIHI_SON"},
    {"born-from", "DOGUMTARIHI_BAS"},     {"born-to", "DOGUMTARIHI_SON"},
    {"resigned-from", "ISTIFATARIHI_BAS"}, {"resigned-to", "ISTIFATARIHI_SON"},
};

// values is the filter given to NumberingFilterStatement. sort indexes NumberingSortEntries, with
// 0 as the first entry and the default. reverse and dryRun come from --desc and --dry-run.
struct Options {
    QString programFolder;
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    FilterValues values;
    int sort = 0;
    bool reverse = false;
    bool dryRun = false;
};

bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    // Each of these options takes one value. A name added here is only used where it is read by
    // the same name below.
    for (const char* name : {"program-folder", "database", "server", "folder", "user", "password", "branch", "order"})
        p.addOption({QLatin1String(name), QString(), QStringLiteral("value")});
    for (const auto& [name, key] : kDateOptions)
        p.addOption({QLatin1String(name), QString(), QStringLiteral("day")});
    p.addOption({QStringLiteral("desc"), QString()});
    p.addOption({QStringLiteral("dry-run"), QString()});
    // QCommandLineParser treats the first element as the program name, so a name is put in front
    // of the real arguments.
    if (!p.parse(QStringList{QStringLiteral("tervona-admin number-members")} + arguments)) {
        problem = p.errorText();
        return false;
    }
    // No option takes bare arguments, so any left over is refused and the first one is named.
    if (!p.positionalArguments().isEmpty()) {
        problem = QStringLiteral("Beklenmeyen değer: %1").arg(p.positionalArguments().first());
        return false;
    }
    o.password = p.value(QStringLiteral("password"));
    if (o.password.isEmpty()) {
        problem = QStringLiteral("--password verilmeli.");
        return false;
    }
    if (p.isSet(QStringLiteral("user")))
        o.user = p.value(QStringLiteral("user"));
    o.programFolder = p.value(QStringLiteral("program-folder"));
    o.database = p.value(QStringLiteral("database"));
    // --server needs --folder. Together they build the address of the main database file, which
    // replaces any --database value.
    const QString server = p.value(QStringLiteral("server"));
    if (!server.isEmpty()) {
        const QString folder = p.value(QStringLiteral("folder"));
        if (folder.isEmpty()) {
            problem = QStringLiteral("--server ile --folder verilmeli.");
            return false;
        }
        o.database = ServerDatabaseAddress(server, folder, kMainDatabaseFile);
    }
    // TERVONA_PROGRAM_DIR is read only when neither a folder nor a database was given on the
    // command line.
    if (o.programFolder.isEmpty() && o.database.isEmpty())
        o.programFolder = qEnvironmentVariable("TERVONA_PROGRAM_DIR");
    if (o.programFolder.isEmpty() && o.database.isEmpty()) {
        problem = QStringLiteral("--program-folder, --database ya da --server verilmeli.");
        return false;
    }
    // Only options actually given enter the filter values, each under its filter key.
    if (p.isSet(QStringLiteral("branch")))
        o.values.insert(numbering_filter::kBranchCode, p.value(QStringLiteral("branch")));
    for (const auto& [name, key] : kDateOptions) {
        if (!p.isSet(QLatin1String(name)))
            continue;
        // Each date goes through ParseHistoryDay, and the first invalid one stops the parse. For
        // example, --joined-from fills UYEOLUSTARIHI_BAS.
        const QDate day = ParseHistoryDay(p.value(QLatin1String(name)));
        if (!day.isValid()) {
            problem = QStringLiteral("--%1 GG.AA.YYYY biçiminde bir gün olmalı: %2")
                          .arg(QLatin1String(name), p.value(QLatin1String(name)));
            return false;
        }
        o.values.insert(QLatin1String(key), day);
    }
    // The value is trimmed, upper-cased and prefixed, then compared with each entry's line. For
    // example, "--order adi" looks for "ORDER BY ADI". Starting at -1 marks no match, and a later
    // equal entry overrides an earlier one.
    if (p.isSet(QStringLiteral("order"))) {
        const QString wanted = QStringLiteral("ORDER BY ") + p.value(QStringLiteral("order")).trimmed().toUpper();
        const auto& sorts = NumberingSortEntries();
        o.sort = -1;
        for (size_t i = 0; i < sorts.size(); ++i)
            if (sorts[i].line == wanted)
                o.sort = int(i);
        if (o.sort < 0) {
            problem = QStringLiteral("Bilinmeyen sıralama: %1").arg(p.value(QStringLiteral("order")));
            return false;
        }
    }
    o.reverse = p.isSet(QStringLiteral("desc"));
    o.dryRun = p.isSet(QStringLiteral("dry-run"));
    return true;
}

int numberMembers(const Options& o, QTextStream& out)
{
    // D_Genel is built over D_Dosya. Its connection and transactions are what the numbering module
    // and the query below work on.
    D_Dosya dosya;
    D_Genel genel(dosya);
    OpenAdminDatabase(o.database, o.user, o.password, genel.Tervona_DB);
    // The member list reads through genel's own transaction, so the module sees the same data set
    // it is handed.
    DataSet listed(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("UyeNo_Ds"));
    // The command works as the administrator: any branch, or the one given.
    listed.setSelectSql(NumberingFilterStatement(o.values, NumberingScope{true, {}}, o.sort, o.reverse));
    listed.open();
    // Counts over the UYE table by BLUYEKODU with NewKodu_Tr. The count is passed to run as the
    // total.
    const int total = CountRows(listed, genel.NewKodu_Tr, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU"));
    NumberingModule numbering(genel);
    // Prints whatever row listed stands on when the module calls the hook: member key, number or
    // "-" when it has none, name and branch, separated by tabs.
    numbering.hooks.progress = [&](int, int) {
        const QVariant number = listed.value(QStringLiteral("UYENO"));
        out << QString::number(listed.value(QStringLiteral("BLUYEKODU")).toLongLong()) << '\t'
            << (number.isNull() ? QStringLiteral("-") : QString::number(number.toLongLong())) << '\t'
            << listed.value(QStringLiteral("ADI")).toString() << ' ' << listed.value(QStringLiteral("SOYADI")).toString()
            << '\t' << listed.value(QStringLiteral("SUBEKODU")).toString() << '\n';
    };
    // In a dry run the module is told to write nothing, but the hook still prints each member it
    // would number.
    const NumberingOutcome outcome = numbering.run(listed, total, o.dryRun);
    // Closed and disconnected before the summary is printed. A database error thrown earlier skips
    // this and reaches RunCommandWork.
    listed.close();
    genel.Disconnect();
    if (o.dryRun)
        out << outcome.numbered << " üyeye numara verilecek (deneme: hiçbir şey yazılmadı).\n";
    else
        out << outcome.numbered << " üyeye numara verildi, " << outcome.skipped
            << " kayıt zaten numaralı olduğundan atlandı.\n";
    return kDone;
}

} // namespace

// ReadCommandOptions returns a status only when it refused the arguments. Otherwise numberMembers
// runs inside RunCommandWork, which receives both streams.
int RunNumberingCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    if (const std::optional<int> refused = ReadCommandOptions(arguments, parse, kUsage, o, err))
        return *refused;
    return RunCommandWork(out, err, [&] { return numberMembers(o, out); });
}

} // namespace tervona
