/*
 * Implements the `layout` admin command. `dump` reads a single or a merged layout file and prints
 * it as indented JSON. `render` parses its options, opens the main database, lets the report
 * builder pull data sets built on demand from the `--table` queries, and saves the finished job as
 * a PDF. RunLayoutCommand picks the subcommand from the first argument, turns database errors into
 * messages on err and clears the program folder afterwards. Rendering needs the GUI application
 * object, which CreateAdminApplication makes only when argv[1] is "layout", so that factory must
 * build the application before RunLayoutCommand runs.
 */
#include "maintenance/layout_commands.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "maintenance/admin_database.h"

#include "common/error_table.h"
#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/admin_password.h"
#include "data/data_error.h"
#include "data/database_names.h"
#include "data/dataset.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_transaction.h"
#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/layout_json.h"
#include "designer/layoutdoc/layout_paths.h"
#include "designer/layoutdoc/rap_file.h"
#include "printing/ozel_rapor.h"
#include "printing/report_output.h"
#include "printing/report_table_names.h"
#include "startup/font_stand_ins.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>

namespace tervona {

namespace ld = layoutdoc;

namespace {

// Printed for an unknown subcommand or a wrong argument count to dump, and passed to
// RefuseArguments when the render options are refused.
const char* const kUsage =
    "Kullanım:\n"
    "  tervona-admin layout dump DOSYA\n"
    "  tervona-admin layout render DOSYA --table AD=SQL ... --pdf ÇIKTI\n"
    "        (--program-folder KLASÖR | --database YOL) --password PAROLA [--user KULLANICI]\n";

// Messages the report builder shows go to the error stream.
int dump(const QString& file, QTextStream& out, QTextStream& err)
{
    QJsonObject json;
    // The path alone decides the reader. Merged layouts keep their own read result, and the paths
    // they name are resolved against the file's absolute folder.
    if (ld::isMergedLayoutPath(file)) {
        const ld::MergedLayoutReadResult merged = ld::readMergedLayoutFile(file);
        if (!merged.ok) {
            err << merged.error << "\n";
            return kFailed;
        }
        json = ld::mergedLayoutToJson(merged, ld::mergedLayoutPaths(merged, file, QFileInfo(file).absolutePath()));
    } else {
        const ld::LayoutReadResult read = ld::readLayoutFile(file);
        if (!read) {
            err << read.error << "\n";
            return kFailed;
        }
        json = ld::layoutToJson(*read.document);
        // Bytes the reader skipped after the layout show up as an extra top-level key, so the
        // output tells that the file was not read to its end.
        if (read.ignoredTrailingBytes > 0)
            json.insert(QStringLiteral("ignoredTrailingBytes"), read.ignoredTrailingBytes);
    }
    // toJson yields UTF-8 bytes, which are decoded before they go to the text stream.
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return kDone;
}

// Filled by parseRender. The user defaults to SYSDBA. QMap keeps the tables sorted by name, so the
// read-only check at the end reports the alphabetically first query it refuses.
struct RenderOptions {
    QString layout;
    QString pdf;
    QString programFolder;
    QString database;
    QString password;
    QString user = QStringLiteral("SYSDBA");
    QMap<QString, QString> tables; // name -> SELECT
};

bool parseRender(const QStringList& args, RenderOptions& o, QString& problem)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Advances the loop index past the value it returns. When no argument follows, it records
        // a problem and returns empty, and the check after the branch turns that into failure.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size()) {
                problem = QStringLiteral("%1 için bir değer verilmeli.").arg(a);
                return {};
            }
            return args.at(++i);
        };
        if (a == QLatin1String("--table")) {
            const QString v = value();
            // A result of eq <= 0 refuses both a missing '=' (-1) and an empty name (0). For
            // example, "X= SELECT 1" gives name "X" and SQL "SELECT 1". Only the SQL is trimmed,
            // and a repeated name replaces the earlier query.
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0) {
                problem = QStringLiteral("--table AD=SQL biçiminde verilmeli: %1").arg(v);
                return false;
            }
            o.tables.insert(v.left(eq), v.mid(eq + 1).trimmed());
        } else if (a == QLatin1String("--pdf")) {
            o.pdf = value();
        } else if (a == QLatin1String("--program-folder")) {
            o.programFolder = value();
        } else if (a == QLatin1String("--database")) {
            o.database = value();
        } else if (a == QLatin1String("--password")) {
            o.password = value();
        } else if (a == QLatin1String("--user")) {
            o.user = value();
        } else if (a.startsWith(QLatin1String("--"))) {
            problem = QStringLiteral("Bilinmeyen seçenek: %1").arg(a);
            return false;
        } else if (o.layout.isEmpty()) {
            o.layout = a;
        } else {
            problem = QStringLiteral("Fazla argüman: %1").arg(a);
            return false;
        }
        // Catches the missing value that value() recorded without returning.
        if (!problem.isEmpty())
            return false;
    }
    // Only the first missing item is reported. The last test demands exactly one of program folder
    // and database: equal emptiness means both were given or neither.
    if (o.layout.isEmpty())
        problem = QStringLiteral("Rapor dosyası verilmeli.");
    else if (o.pdf.isEmpty())
        problem = QStringLiteral("--pdf ile çıktı dosyası verilmeli.");
    else if (o.password.isEmpty())
        problem = QStringLiteral("--password verilmeli.");
    else if (o.programFolder.isEmpty() == o.database.isEmpty())
        problem = QStringLiteral("--program-folder ya da --database verilmeli (ikisi birden değil).");
    // Each query must start, after any whitespace, with the word SELECT or WITH in any case. "
    // select *" passes and "UPDATE" fails. Only the start of the text is tested.
    for (auto it = o.tables.cbegin(); problem.isEmpty() && it != o.tables.cend(); ++it) {
        static const QRegularExpression readOnly(QStringLiteral("^\\s*(SELECT|WITH)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (!readOnly.match(it.value()).hasMatch())
            problem = QStringLiteral("\"%1\" için yalnızca SELECT sorgusu verilebilir.").arg(it.key());
    }
    return problem.isEmpty();
}

// Hands OpenAdminDatabase the --database value unchanged, which is empty when --program-folder was
// chosen instead.
void openDatabase(const RenderOptions& o, fb::Connection& c)
{
    OpenAdminDatabase(o.database, o.user, o.password, c);
}

int render(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Text cannot be drawn with a core application only, so the command fails before parsing
    // anything.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << "layout render grafik uygulama nesnesi ister (CreateAdminApplication).\n";
        return kFailed;
    }
    UseWindowsFontStandIns();
    RenderOptions o;
    QString problem;
    if (!parseRender(args, o, problem))
        return RefuseArguments(problem, kUsage, err);
    // A failure returns without a further message here, since UseProgramFolder is given err for
    // its own.
    if (!UseProgramFolder(o.programFolder, err))
        return kFailed;
    // The two general tables read the settings table AYAR unless a --table query names them.
    if (!o.tables.contains(report_tables::kGenelBilgiler))
        o.tables.insert(report_tables::kGenelBilgiler, QStringLiteral("SELECT * FROM AYAR"));
    if (!o.tables.contains(report_tables::kKursBilgileri))
        o.tables.insert(report_tables::kKursBilgileri, QStringLiteral("SELECT * FROM AYAR"));

    fb::Connection connection;
    openDatabase(o, connection);
    // One transaction serves every data set. It is only rolled back at the end, so nothing the
    // queries do is kept.
    fb::Transaction transaction(connection);
    std::map<QString, std::unique_ptr<DataSet>> dataSets;
    QStringList unknown;
    // The builder calls this for each table name. Empty names and the special values table resolve
    // as Empty. Names without a --table query resolve as Unknown and are listed once for the error
    // message. Any other name gets a data set that is opened on first use and cached in dataSets,
    // so a table used in several places runs its query once.
    auto resolve = [&](const QString& name) -> ResolvedTable {
        if (name.isEmpty() || name == report_tables::kOzelDegerler)
            return {ResolvedTable::Empty, nullptr};
        if (!o.tables.contains(name)) {
            if (!unknown.contains(name))
                unknown << name;
            return {ResolvedTable::Unknown, nullptr};
        }
        std::unique_ptr<DataSet>& ds = dataSets[name];
        if (!ds) {
            ds = std::make_unique<DataSet>(connection, transaction, name);
            ds->setSelectSql(o.tables.value(name));
            ds->open();
        }
        return {ResolvedTable::Found, ds.get()};
    };

    // Questions the builder asks go to err and take their preselected answers, so the command
    // never waits for input.
    CommandDialogs dialogs(err, CommandDialogs::Answers::Preselected);
    ScopedUserDialogs use(dialogs);
    // Without a program folder, layouts referred to by this one are looked for beside it;
    // otherwise they come from ReportsFolder().
    const QString layoutsFolder = o.programFolder.isEmpty() ? QFileInfo(o.layout).absolutePath() : ReportsFolder();
    OzelRaporF builder(resolve, layoutsFolder, false);
    // An existing file is passed as an absolute path; anything else is passed as given.
    std::unique_ptr<ReportJob> job = builder.load(QFileInfo(o.layout).isFile() ? QFileInfo(o.layout).absoluteFilePath()
                                                                                : o.layout);
    // The status stays kFailed unless the PDF was written.
    int status = kFailed;
    if (!job) {
        // When the build fails, the tables that had no --table query are named, since resolve
        // returned Unknown for them.
        if (!unknown.isEmpty())
            err << "Rapor oluşturulamadı; --table ile verilmeyen tablo: " << unknown.join(QStringLiteral(", "))
                << "\n";
        else
            err << "Rapor oluşturulamadı.\n";
    } else if (!saveJobAsPdf(*job, o.pdf)) {
        err << "PDF dosyası yazılamadı: " << QDir::toNativeSeparators(o.pdf) << "\n";
    } else {
        out << QDir::toNativeSeparators(o.pdf) << ": " << job->pageCount() << " sayfa\n";
        status = kDone;
    }
    // The data sets are destroyed before the rollback and the close, because each was built on
    // that transaction and connection.
    dataSets.clear();
    transaction.rollback();
    connection.close();
    return status;
}

} // namespace

// dump needs exactly one file argument, and render gets everything after the subcommand. Firebird
// errors are rewritten through the error table and data errors print their message. In both cases
// the status stays kFailed.
int RunLayoutCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    int status = kFailed;
    const QString sub = arguments.value(0);
    try {
        if (sub == QLatin1String("dump") && arguments.size() == 2)
            status = dump(arguments.at(1), out, err);
        else if (sub == QLatin1String("render"))
            status = render(arguments.mid(1), out, err);
        else
            err << kUsage;
    } catch (const fb::FbError& e) {
        err << LookUpErrorTable({e.message(), e.facts(), {}}).text << "\n";
    } catch (const DataError& e) {
        err << e.message() << "\n";
    }
    // Runs on every path, exceptions included, so the process does not keep the program folder
    // afterwards.
    setProgramFolder(QString());
    out.flush();
    err.flush();
    return status;
}

// argv is examined before any application exists because the platform plugin is chosen when the
// application is constructed. Offscreen is set only when QT_QPA_PLATFORM is empty, so a platform
// the user chose is kept.
std::unique_ptr<QCoreApplication> CreateAdminApplication(int& argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "layout") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace tervona
