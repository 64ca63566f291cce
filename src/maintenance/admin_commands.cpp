/*
 * Runs the administrators' command-line tool. RunAdminCommand first hands layout, document,
 * number-members, send-sms, the three import commands, backup and restore to their own runners,
 * passing the rest of the arguments. The remaining commands are parsed into an Options record.
 * parse checks each command's required options, turns --server and --folder into the main
 * database's server address, and falls back to TERVONA_PROGRAM_DIR when neither a program folder
 * nor a database is given. Once the program folder is set, RunCommandWork runs the chosen command
 * and turns the errors it throws into messages on err.
 */
#include "maintenance/admin_commands.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "maintenance/admin_database.h"

#include "common/folders.h"
#include "data/admin_password.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "maintenance/document_commands.h"
#include "maintenance/history_command.h"
#include "maintenance/numbering_command.h"
#include "maintenance/import_members_command.h"
#include "maintenance/import_dues_command.h"
#include "maintenance/import_previous_command.h"
#include "maintenance/backup_commands.h"
#include "maintenance/layout_commands.h"
#include "maintenance/server_init.h"
#include "maintenance/sms_command.h"
#include "common/program_version.h"
#include "data/generator_usage.h"
#include "data/member_history_install.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

// Printed with the problem by RefuseArguments when parse fails. It lists the commands forwarded
// before parsing as well as the six that parse accepts.
const char* const kUsage =
    "Kullanım: tervona-admin KOMUT [seçenekler]\n"
    "  init      boş ana ve doküman veritabanlarını oluşturur\n"
    "  upgrade   ana veritabanını güncel yapıya getirir\n"
    "  info      yapı sürümünü ve tablo başına kayıt sayılarını yazar\n"
    "  password  yönetici parolasını değiştirir (--new YENİ)\n"
    "  server-init  bir Firebird sunucusunda büroyu hazırlar: iki veritabanı, YETKILI hesabı,\n"
    "            ayar satırı ve sürüm (--server SUNUCU[/PORT] --folder YOL\n"
    "            --sysdba-password PAROLA --password YETKİLİ-PAROLASI)\n"
    "  layout    rapor dosyasını gösterir ya da PDF'e basar (tervona-admin layout)\n"
    "  document  üye dosyalarını topluca ekler, listeler ya da dışarı yazar (tervona-admin document)\n"
    "  number-members  numarasız üyelere merkez üye numarası verir (tervona-admin number-members)\n"
    "  history   üye değişiklik geçmişini sekmeyle ayrılmış metin olarak yazar\n"
    "            (--member ÜYE-KODU ve/veya --since GG.AA.YYYY)\n"
    "  backup    veritabanlarını yedekler (--program-folder KLASÖR [--target KLASÖR])\n"
    "  restore   bir yedeği geri yükler (--record DOSYA.IBD ya da --set KLASÖR)\n"
    "  send-sms  toplu SMS dosyasını yazar ve SMS programını başlatır (tervona-admin send-sms)\n"
    "  import-members  bir çalışma kitabından üye aktarır (tervona-admin import-members)\n"
    "  import-dues  işverenin kesinti listesinden bir ayın aidatlarını aktarır (tervona-admin import-dues)\n"
    "  import-previous  önceki sürümün tablolarını aktarır (tervona-admin import-previous)\n"
    "Seçenekler: --program-folder KLASÖR (verilmezse TERVONA_PROGRAM_DIR), --password PAROLA, --new YENİ,\n"
    "            --database YOL, --user KULLANICI,\n"
    "            --server SUNUCU[/PORT] --folder YOL (info ve upgrade sunucudaki veritabanında)\n";

// The parsed arguments for the commands handled in this file. user keeps SYSDBA unless --user is
// given. member stays 0 and since stays an invalid date when their options are absent, and the
// later checks read those values as "not given".
struct Options {
    QString command;
    QString programFolder;
    QString password;
    QString newPassword;
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString server;
    QString folder;
    QString sysdbaPassword;
    double member = 0;
    QDate since;
};

// Fills o from arguments and returns false at the first broken rule, with a message for the user
// in problem. The checks run in order, so a bad --member or --since is reported before an unknown
// command name.
bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    // Exactly one positional argument, the command name, is expected. The help texts are empty
    // because kUsage is printed instead of the parser's help.
    p.addPositionalArgument(QStringLiteral("command"), QString());
    p.addOption({QStringLiteral("program-folder"), QString(), QStringLiteral("dir")});
    p.addOption({QStringLiteral("password"), QString(), QStringLiteral("pw")});
    p.addOption({QStringLiteral("new"), QString(), QStringLiteral("pw")});
    p.addOption({QStringLiteral("database"), QString(), QStringLiteral("db")});
    p.addOption({QStringLiteral("user"), QString(), QStringLiteral("name")});
    p.addOption({QStringLiteral("server"), QString(), QStringLiteral("host")});
    p.addOption({QStringLiteral("folder"), QString(), QStringLiteral("path")});
    p.addOption({QStringLiteral("sysdba-password"), QString(), QStringLiteral("pw")});
    p.addOption({QStringLiteral("member"), QString(), QStringLiteral("key")});
    p.addOption({QStringLiteral("since"), QString(), QStringLiteral("day")});
    // QCommandLineParser treats the first entry as the program name, so one is put in front.
    // Without it, the command itself would be taken as the program name and lost.
    if (!p.parse(QStringList{QStringLiteral("tervona-admin")} + arguments)) {
        problem = p.errorText();
        return false;
    }
    // Both no command and extra words, for example "info extra", are refused here.
    if (p.positionalArguments().size() != 1) {
        problem = QStringLiteral("Bir komut verilmeli.");
        return false;
    }
    o.command = p.positionalArguments().first();
    o.programFolder = p.value(QStringLiteral("program-folder"));
    o.password = p.value(QStringLiteral("password"));
    o.newPassword = p.value(QStringLiteral("new"));
    o.database = p.value(QStringLiteral("database"));
    // Only an explicit --user replaces the SYSDBA default, since p.value gives an empty string for
    // an absent option.
    if (p.isSet(QStringLiteral("user")))
        o.user = p.value(QStringLiteral("user"));
    o.server = p.value(QStringLiteral("server"));
    o.folder = p.value(QStringLiteral("folder"));
    o.sysdbaPassword = p.value(QStringLiteral("sysdba-password"));
    if (p.isSet(QStringLiteral("member"))) {
        bool number = false;
        // The member key is read as a double. The check below is written as !(o.member > 0) so
        // that a NaN fails too; "0", "-3" and "abc" are all refused.
        o.member = p.value(QStringLiteral("member")).toDouble(&number);
        if (!number || !(o.member > 0)) {
            problem = QStringLiteral("--member bir üye kodu olmalı: %1").arg(p.value(QStringLiteral("member")));
            return false;
        }
    }
    if (p.isSet(QStringLiteral("since"))) {
        // An invalid QDate returned here means the text could not be read as a day.
        o.since = ParseHistoryDay(p.value(QStringLiteral("since")));
        if (!o.since.isValid()) {
            problem = QStringLiteral("--since GG.AA.YYYY biçiminde bir gün olmalı: %1").arg(p.value(QStringLiteral("since")));
            return false;
        }
    }
    // Only these six commands ever reach parse, because RunAdminCommand forwarded every other
    // known command before calling it.
    if (!QStringList{"init", "upgrade", "info", "password", "server-init", "history"}.contains(o.command)) {
        problem = QStringLiteral("Bilinmeyen komut: %1").arg(o.command);
        return false;
    }
    // Every command handled here, server-init included, needs --password.
    if (o.password.isEmpty()) {
        problem = QStringLiteral("--password verilmeli.");
        return false;
    }
    if (o.command == QLatin1String("password") && o.newPassword.isEmpty()) {
        problem = QStringLiteral("--new ile yeni parola verilmeli.");
        return false;
    }
    // server-init returns early, so the --server rules and the program-folder fallback below never
    // apply to it. Its program folder stays as --program-folder gave it, possibly empty.
    if (o.command == QLatin1String("server-init")) {
        if (o.server.isEmpty() || o.folder.isEmpty() || o.sysdbaPassword.isEmpty()) {
            problem = QStringLiteral("server-init için --server, --folder, --sysdba-password ve --password verilmeli.");
            return false;
        }
        return true;
    }
    // history needs at least one filter; --member and --since may also be given together.
    if (o.command == QLatin1String("history") && !(o.member > 0) && !o.since.isValid()) {
        problem = QStringLiteral("history için --member ya da --since verilmeli.");
        return false;
    }
    // A server run replaces any --database value with the server address and returns before the
    // program-folder fallback. It therefore needs no local program folder unless --program-folder
    // is passed. init and password are refused with --server.
    if (!o.server.isEmpty()) {
        if (o.command != QLatin1String("info") && o.command != QLatin1String("upgrade")
            && o.command != QLatin1String("history")) {
            problem = QStringLiteral("--server yalnızca info, upgrade, history ve server-init ile çalışır.");
            return false;
        }
        if (o.folder.isEmpty()) {
            problem = QStringLiteral("--server ile --folder verilmeli.");
            return false;
        }
        // the main database on that server
        o.database = ServerDatabaseAddress(o.server, o.folder, kMainDatabaseFile);
        return true;
    }
    // The installed starter names the user's program folder in
    // TERVONA_PROGRAM_DIR, as the other programs take it.
    if (o.programFolder.isEmpty() && o.database.isEmpty())
        o.programFolder = qEnvironmentVariable("TERVONA_PROGRAM_DIR");
    // Still empty after the environment fallback, so there is nothing to find the main database
    // with.
    if (o.programFolder.isEmpty() && o.database.isEmpty()) {
        problem = QStringLiteral("--program-folder ya da --database verilmeli.");
        return false;
    }
    // init builds its files in DataFolder() and never reads o.database. password is kept to the
    // program folder's file as well, so an explicit --database is refused for both.
    if (!o.database.isEmpty() && (o.command == QLatin1String("init") || o.command == QLatin1String("password"))) {
        problem = QStringLiteral("%1 yalnızca --program-folder ile çalışır.").arg(o.command);
        return false;
    }
    return true;
}

// Gives the main database file in the data folder unless --database named one. Only upgrade uses
// it, and only when o.database is empty, to check that the file exists before connecting.
QString mainDatabasePath(const Options& o)
{
    return o.database.isEmpty() ? serverDatabaseName(DataFolder(), kMainDatabaseFile) : o.database;
}

// Opens the main database; on the embedded engine the administrator
// password is checked here, as the program does.
void openMain(const Options& o, fb::Connection& c)
{
    OpenAdminDatabase(o.database, o.user, o.password, c);
}

// Refuses if either database file already exists, so nothing is changed unless both are absent. It
// then creates them with o.password and prints both paths.
int init(const Options& o, QTextStream& out)
{
    const QString data = DataFolder();
    const QString main = serverDatabaseName(data, kMainDatabaseFile);
    const QString docs = serverDatabaseName(data, kDocumentsDatabaseFile);
    for (const QString& f : {main, docs})
        if (QFileInfo::exists(f))
            throw DataError(QStringLiteral("%1 zaten var; hiçbir şey değiştirilmedi.").arg(QDir::toNativeSeparators(f)));
    // kDone is returned only if creation returns without throwing. A thrown DataError or FbError
    // becomes the message printed by RunCommandWork.
    CreateDatabasesIfMissing(data, o.password);
    out << QDir::toNativeSeparators(main) << " ve " << QDir::toNativeSeparators(docs) << " oluşturuldu.\n";
    return kDone;
}

// Updates the main database's structure. With no --database and no --server it goes through
// D_Genel::Connect, as an administrator login does. Otherwise it opens the given address directly,
// also opens the documents database on a server, and on a server also mends rights and stores the
// program version.
int upgrade(const Options& o, QTextStream& out)
{
    if (o.database.isEmpty()) {
        // the same path as an administrator login, data folder check included
        const QString path = mainDatabasePath(o);
        if (!QFileInfo::exists(path))
            throw DataError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(path)));
        D_Dosya dosya;
        D_Genel genel(dosya);
        // ConnectMode::Server with an empty second argument is the same call RunOnProgramDatabases
        // makes, so this path matches the program's own login.
        genel.Connect(ConnectMode::Server, QString(), o.password);
        genel.UpdateKontrol();
        genel.Varsayilan();
        genel.Disconnect();
    } else {
        D_Dosya dosya;
        D_Genel genel(dosya);
        // Opening genel.Tervona_DB directly, rather than calling Connect, lets the --database or
        // server address and the --user account be used.
        openMain(o, genel.Tervona_DB);
        if (!o.server.isEmpty()) {
            // both databases of the office, as the administrator's login
            // brings them up to date
            OpenAdminDatabase(ServerDatabaseAddress(o.server, o.folder, kDocumentsDatabaseFile), o.user, o.password,
                              dosya.Dosya_DB);
        }
        // UpdateKontrol runs before Varsayilan. Ayar_Ds is opened only for the Varsayilan call and
        // closed right after it.
        genel.UpdateKontrol();
        genel.Ayar_Ds.open();
        genel.Varsayilan();
        genel.Ayar_Ds.close();
        // Only for a server run: the generator and member-history rights are granted, then
        // PROG_SURUM in AYAR is set to ProgramVersion() in its own transaction, which is committed
        // before Disconnect.
        if (!o.server.isEmpty()) {
            GrantMissingGeneratorUsage(genel);
            MendMemberHistoryRights(genel.Tervona_DB, genel.Tervona_Tr);
            fb::Transaction t(genel.Tervona_DB);
            fb::Statement::run(genel.Tervona_DB, t, QStringLiteral("UPDATE AYAR SET PROG_SURUM = ?"), {ProgramVersion()});
            t.commit();
        }
        genel.Disconnect();
    }
    out << "Veritabanı güncel yapıda.\n";
    return kDone;
}

// Prints the database name, its ODS version and a row count for each user table. It reads the
// table names from RDB$RELATIONS and counts each table in the same transaction.
int info(const Options& o, QTextStream& out)
{
    fb::Connection c;
    openMain(o, c);
    const fb::OdsVersion ods = c.odsVersion();
    out << "Veritabanı: " << c.databaseName() << "\n";
    out << "Yapı sürümü (ODS): " << ods.major << "." << ods.minor << "\n";
    fb::Transaction t(c);
    fb::Statement tables(c, t);
    // A system flag of 0 or null leaves out system tables, and a null RDB$VIEW_BLR leaves out
    // views. TRIM removes the blank padding of the CHAR name, so the name can be quoted below.
    tables.prepare("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                   "AND RDB$VIEW_BLR IS NULL ORDER BY RDB$RELATION_NAME");
    QStringList names;
    auto cur = tables.openCursor();
    while (cur->fetch())
        names << cur->value(0).toString();
    // The names are all gathered and the cursor is released before the COUNT queries run on the
    // same transaction.
    cur.reset();
    for (const QString& name : names) {
        // names come from the system table and are plain identifiers
        const qlonglong n = fb::Statement::scalar(c, t, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(name)).toLongLong();
        // arg(name, -20) left-aligns the name in a 20-character field, so a table named AYAR is
        // followed by 16 spaces and then its count.
        out << QStringLiteral("%1 %2\n").arg(name, -20).arg(n);
    }
    t.commit();
    c.close();
    return kDone;
}

// Refuses a main database that does not yet keep member history. Otherwise it hands the member and
// day filters to PrintMemberHistory, which writes to out.
int history(const Options& o, QTextStream& out)
{
    D_Dosya dosya;
    D_Genel genel(dosya);
    openMain(o, genel.Tervona_DB);
    if (!MemberHistoryInstalled(genel.Tervona_DB, genel.Tervona_Tr))
        throw DataError(QStringLiteral("Bu veritabanı üye geçmişini henüz tutmuyor; önce upgrade komutu ya da bir "
                                       "yönetici girişi gerekir."));
    PrintMemberHistory(genel, o.member, o.since, out);
    genel.Disconnect();
    return kDone;
}

// openMain checks the current --password against a local file before SetAdminPassword stores the
// --new value.
int changePassword(const Options& o, QTextStream& out)
{
    fb::Connection c;
    openMain(o, c);
    SetAdminPassword(c, o.newPassword);
    c.close();
    out << "Yönetici parolası değiştirildi.\n";
    return kDone;
}

} // namespace

// Commands that have their own option sets are picked on the first argument before parsing, and
// receive the arguments after it. With no arguments, value(0) is empty, nothing matches, and parse
// then reports the missing command.
int RunAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.value(0) == QLatin1String("layout"))
        return RunLayoutCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("document"))
        return RunDocumentCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("number-members"))
        return RunNumberingCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("send-sms"))
        return RunSmsCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("import-members"))
        return RunImportMembersCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("import-dues"))
        return RunImportDuesCommand(arguments.mid(1), out, err);
    if (arguments.value(0) == QLatin1String("import-previous"))
        return RunImportPreviousCommand(arguments.mid(1), out, err);
    if (IsBackupCommand(arguments.value(0)))
        return RunBackupCommand(arguments.value(0), arguments.mid(1), out, err);
    Options o;
    QString problem;
    if (!parse(arguments, o, problem))
        return RefuseArguments(problem, kUsage, err);
    // A missing program folder is created only for init. For the other commands, UseProgramFolder
    // reports that the folder is missing.
    if (!o.programFolder.isEmpty()) {
        // init makes the program folder of a new installation; the other
        // commands work on one that is there.
        if (o.command == QLatin1String("init") && !QFileInfo::exists(o.programFolder)
            && !QDir().mkpath(o.programFolder)) {
            err << "Program klasörü oluşturulamadı: " << o.programFolder << "\n";
            err.flush();
            return kFailed;
        }
    }
    // An empty folder passes through unchanged, as in --database or --server runs where no folder
    // was given.
    if (!UseProgramFolder(o.programFolder, err))
        return kFailed;
    // An FbError, DataError or ProgramMustEnd from any command below becomes a message on err and
    // the kFailed status.
    return RunCommandWork(out, err, [&] {
        if (o.command == QLatin1String("server-init")) {
            ServerInit({o.server, o.folder, o.sysdbaPassword, o.password}, out);
            return int(kDone);
        }
        if (o.command == QLatin1String("init"))
            return init(o, out);
        if (o.command == QLatin1String("upgrade"))
            return upgrade(o, out);
        if (o.command == QLatin1String("info"))
            return info(o, out);
        if (o.command == QLatin1String("history"))
            return history(o, out);
        // parse admits only six commands and the five above are handled, so what reaches this line
        // is password.
        return changePassword(o, out);
    });
}

} // namespace tervona
