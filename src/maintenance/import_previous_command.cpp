/*
 * Imports the data of a previous installation into the program folder's main database. parse
 * requires the old data folder, the head office code and the password; the program folder may come
 * from the environment. run opens and reads the old tables first, then connects in server mode and
 * sets the session as an administrator's login would. It refuses a database that already holds
 * members unless --append is given, then runs the import with progress on err.
 * RunImportPreviousCommand wraps run in RunCommandWork, which turns database errors into kFailed,
 * and resets the session after.
 */
#include "maintenance/import_previous_command.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"
#include "maintenance/previous_version/previous_version_import.h"

#include "common/folders.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/database_names.h"
#include "data/fb/fb_statement.h"
#include "data/session_state.h"
#include "members/members_module.h"
#include "reference/reference_module.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

const char* const kUsage =
    "Kullanım: tervona-admin import-previous ESKİ-VERİ-KLASÖRÜ --head-office MERKEZ-ŞUBE-KODU\n"
    "                       [--program-folder KLASÖR] --password PAROLA [--append]\n"
    "  ESKİ-VERİ-KLASÖRÜ: eski kurulumun SUBE.DB dosyasını tutan klasörü\n"
    "  --append: veritabanında üye varken de aktarır (aktarılanlar eklenir)\n";

struct Options {
    QString dataFolder;
    QString headOffice;
    QString programFolder;
    QString password;
    bool append = false;
};

bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("folder"), QString());
    for (const char* name : {"head-office", "program-folder", "password"})
        p.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
    p.addOption({QStringLiteral("append"), QString()});
    if (!ParseOneArgumentCommand(p, QStringLiteral("tervona-admin"), arguments,
                                 QStringLiteral("Eski kurulumun veri klasörü (bir tane) verilmeli."), problem))
        return false;
    o.dataFolder = p.positionalArguments().first();
    o.headOffice = p.value(QStringLiteral("head-office"));
    o.programFolder = ProgramFolderOption(p);
    o.password = p.value(QStringLiteral("password"));
    o.append = p.isSet(QStringLiteral("append"));
    if (o.headOffice.trimmed().isEmpty()) {
        problem = QStringLiteral("--head-office ile merkez şubenin kodu verilmeli.");
        return false;
    }
    if (o.password.isEmpty()) {
        problem = QStringLiteral("--password verilmeli.");
        return false;
    }
    if (o.programFolder.isEmpty()) {
        problem = QStringLiteral("--program-folder verilmeli.");
        return false;
    }
    return true;
}

int run(const Options& o, QTextStream& out, QTextStream& err)
{
    QString message;
    // Tables are opened and read through before the database is touched.
    const auto tables = OpenPreviousVersionTables({o.dataFolder, o.headOffice}, &message);
    // A failure to open the old tables ends the command before any database is connected. CR LF in
    // its message is written as LF.
    if (!tables) {
        err << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
        return kFailed;
    }
    // A missing database file throws DataError; RunCommandWork catches it and ends the command
    // with kFailed.
    const QString main = serverDatabaseName(DataFolder(), kMainDatabaseFile);
    if (!QFileInfo::exists(main))
        throw DataError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(main)));
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Connect(ConnectMode::Server, QString(), o.password);
    // as after the administrator's login
    SessionState& s = session();
    // These settings are made before UpdateKontrol and Varsayilan, so both run as they would for
    // the administrator.
    s.ServerMode = true;
    s.HeadOfficeUser = true;
    s.AuthorisedUser = true;
    s.LoginUserName = QStringLiteral("Yetkili");
    genel.UpdateKontrol();
    genel.Varsayilan();
    const qlonglong members =
        fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("SELECT COUNT(*) FROM UYE")).toLongLong();
    // An empty database, or --append, lets the import go on. Otherwise the count is reported and
    // the connection closed before the command fails.
    if (members > 0 && !o.append) {
        err << "Veritabanında " << members
            << " üye kaydı var; aktarılan üyeler bunlara eklenir. Yine de aktarmak için --append verilmeli.\n";
        genel.Disconnect();
        return kFailed;
    }
    ReferenceModule reference(genel);
    MembersModule membersModule(genel);
    QString table;
    int total = 0;
    ImportProgress progress;
    // Records each table's name and record count so that recordSaved can compare against that
    // total.
    progress.tableStarted = [&](const QString& text, int records) {
        table = text.trimmed();
        total = records;
        err << table << " " << records << " kayıt\n";
        err.flush();
    };
    progress.recordSaved = [&](int done) {
        // Prints every 1000th record below the total. For example, with 2500 records it prints
        // 1000 and 2000, and nothing for the final record.
        if (done % 1000 == 0 && done < total) {
            err << "  " << done << "/" << total << "\n";
            err.flush();
        }
    };
    const ImportResult result = RunPreviousVersionImport(genel, *tables, progress);
    err << QString(result.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
    // Row counts are printed only for a committed import, one table a line, with the name padded
    // to 12 characters so the counts line up.
    if (result.committed)
        for (const auto& [name, rows] : result.rows)
            out << QStringLiteral("%1 %2\n").arg(name, -12).arg(rows);
    genel.Disconnect();
    // Committed means done. Any other result is kFailed, with the import's message already on err.
    return result.committed ? kDone : kFailed;
}

} // namespace

int RunImportPreviousCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    if (const std::optional<int> refused = ReadCommandOptions(arguments, parse, kUsage, o, err))
        return *refused;
    const int status = RunCommandWork(out, err, [&] { return run(o, out, err); });
    // run changed the session to an administrator's server login, so it is set back to a default
    // state, whatever the status.
    session() = SessionState{};
    return status;
}

} // namespace tervona
