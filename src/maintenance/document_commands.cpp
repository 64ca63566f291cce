/*
 * Runs the three document actions of tervona-admin, add, list and get, against the program
 * folder's databases. parse reads the action, the remaining positional arguments as files, and the
 * options into Options, and refuses any action that lacks what it needs. RunDocumentCommand passes
 * it through ReadCommandOptions, then picks add, list or get inside RunOnProgramDatabases. add and
 * list first go through openMember, which throws DataError for an unknown member key. get reads
 * one DOSYA row's stored blob by its key and writes it to --out.
 */
#include "maintenance/document_commands.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "common/folders.h"
#include "common/sql_literal.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/fb/fb_statement.h"
#include "data/helpers/dataset_sql_helpers.h"
#include "members/document_files.h"
#include "members/documents_module.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tervona {

namespace {

// Written on err after the problem whenever parse refuses the arguments.
const char* const kUsage =
    "Kullanım:\n"
    "  tervona-admin document add --member ÜYE DOSYA...\n"
    "  tervona-admin document list --member ÜYE\n"
    "  tervona-admin document get --key ANAHTAR --out DOSYA\n"
    "Her biri ayrıca: --program-folder KLASÖR --password PAROLA\n";

// What the rules would tell the clerk goes to the error stream; nothing
// here asks a question.
struct Options {
    QString action;
    // Taken only from --program-folder, not through ProgramFolderOption, so TERVONA_PROGRAM_DIR
    // never stands in for it here, and parse requires it.
    QString programFolder;
    QString password;
    // -1 marks an option that was not given; parse refuses any action that needs it, since it
    // checks for values <= 0.
    double member = -1;
    double key = -1;
    QString out;
    // Every positional argument after the action. Only add uses them; list and get ignore any
    // extras.
    QStringList files;
};

// Does not use ParseOneArgumentCommand, because add takes any number of positional files after the
// action.
bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("action"), QString());
    for (const char* name : {"program-folder", "password", "member", "key", "out"})
        p.addOption({QLatin1String(name), QString(), QStringLiteral("value")});
    // QCommandLineParser::parse treats the first element as the program name and skips it, so a
    // name is put in front of the real arguments.
    if (!p.parse(QStringList{QStringLiteral("tervona-admin document")} + arguments)) {
        problem = p.errorText();
        return false;
    }
    const QStringList positional = p.positionalArguments();
    o.action = positional.value(0);
    o.files = positional.mid(1);
    o.programFolder = p.value(QStringLiteral("program-folder"));
    o.password = p.value(QStringLiteral("password"));
    o.out = p.value(QStringLiteral("out"));
    // Leaves `into` untouched when the option is absent. A given value must parse as a double
    // above zero, so "--member 0" or "--key x" is refused here. An absent option keeps its -1 and
    // is caught later by the action checks.
    auto number = [&](const char* name, double& into) {
        if (!p.isSet(QLatin1String(name)))
            return true;
        bool ok = false;
        into = p.value(QLatin1String(name)).toDouble(&ok);
        if (!ok || into <= 0) {
            problem = QStringLiteral("--%1 bir pozitif sayı olmalı.").arg(QLatin1String(name));
            return false;
        }
        return true;
    };
    // --member is checked before --key, so when both are bad only the member message is shown.
    if (!number("member", o.member) || !number("key", o.key))
        return false;
    // Checked before the action, so an unknown action given without a password reports the missing
    // options instead.
    if (o.programFolder.isEmpty() || o.password.isEmpty()) {
        problem = QStringLiteral("--program-folder ve --password verilmeli.");
        return false;
    }
    // add and list both need a member; only add needs files. For example, "add --member 12" with
    // no files is refused.
    if (o.action == QLatin1String("add") || o.action == QLatin1String("list")) {
        if (o.member <= 0) {
            problem = QStringLiteral("--member ile üyenin anahtarı verilmeli.");
            return false;
        }
        if (o.action == QLatin1String("add") && o.files.isEmpty()) {
            problem = QStringLiteral("Eklenecek dosyalar verilmeli.");
            return false;
        }
        return true;
    }
    // get needs --key and --out; --member is ignored for it.
    if (o.action == QLatin1String("get")) {
        if (o.key <= 0 || o.out.isEmpty()) {
            problem = QStringLiteral("--key ve --out verilmeli.");
            return false;
        }
        return true;
    }
    // An empty action, where no positional argument was given, also ends here.
    problem = QStringLiteral("Bilinmeyen işlem: %1").arg(o.action);
    return false;
}

// Opens the member's UYE row in genel.Uye_Ds. An empty result throws DataError, which ends the
// command with kFailed and the message on err.
void openMember(D_Genel& genel, double member)
{
    DataSet& m = genel.Uye_Ds;
    OpenTableWhere(m, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU=") + SqlNumber(member));
    if (m.isEmpty())
        throw DataError(QStringLiteral("%1 anahtarlı üye bulunamadı.").arg(SqlNumber(member)));
}

// The number added is the dataset's record count after addDocuments minus the count before. Files
// that were not stored therefore do not count. Missing files are noted before the call but
// reported only after it, through dialogs. Each message told there or by the module raises `told`,
// and any message makes the status kFailed. For example, with three files and one missing, the
// output says 2 and the command fails.
int add(D_Genel& genel, const Options& o, QTextStream& out, CommandDialogs& dialogs)
{
    openMember(genel, o.member);
    DocumentsModule documents(genel);
    documents.showCurrentMember();
    const int before = documents.dosya().Dosya_Ds.recordCount();
    QStringList missing;
    for (const QString& f : o.files)
        if (!QFileInfo(f).isFile())
            missing << f;
    documents.addDocuments(o.files);
    const int added = documents.dosya().Dosya_Ds.recordCount() - before;
    for (const QString& f : missing)
        dialogs.information({}, f + QStringLiteral(" bulunamadı; atlandı."));
    out << added << " dosya eklendi.\n";
    return dialogs.told == 0 ? kDone : kFailed;
}

// The member is opened only so that an unknown key is refused. The rows themselves come from a
// direct query on DOSYA, matched on the value documentLink gives for the member.
int list(D_Genel& genel, const Options& o, QTextStream& out)
{
    openMember(genel, o.member);
    D_Dosya& d = genel.dosya();
    fb::Statement st(d.Dosya_DB, d.Dosya_Tr);
    // OCTET_LENGTH gives the size of FILEDATA as stored, which get decompresses when writing it
    // out.
    st.prepare(QStringLiteral("SELECT BLKODU, DOSYAADI, ACIKLAMA, OZELKODU, OCTET_LENGTH(FILEDATA) FROM DOSYA "
                              "WHERE BAGKODU=? ORDER BY BLKODU"));
    // The link is bound as a parameter rather than written into the SQL text.
    st.setParam(0, DocumentsModule::documentLink(o.member));
    auto cur = st.openCursor();
    while (cur->fetch()) {
        // The key is printed through SqlNumber, the same form get builds its query from, so a
        // listed key can be given back as --key.
        out << SqlNumber(cur->value(0).toDouble()) << "\t" << cur->value(1).toString() << "\t"
            << cur->value(2).toString() << "\t" << cur->value(3).toString() << "\t" << cur->value(4).toLongLong()
            << "\n";
    }
    return kDone;
}

// No member is opened. The row is found by its own key alone.
int get(D_Genel& genel, const Options& o, QTextStream& out, QTextStream& err)
{
    D_Dosya& d = genel.dosya();
    const QVariant blob = fb::Statement::scalar(d.Dosya_DB, d.Dosya_Tr,
                                                QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BLKODU=") + SqlNumber(o.key));
    // scalar yields no BlobId both when no row matches and when FILEDATA is empty, so one message
    // covers both cases.
    if (blob.userType() != qMetaTypeId<fb::BlobId>()) {
        err << QStringLiteral("%1 anahtarlı dosya kaydı bulunamadı ya da içeriği boş.\n").arg(SqlNumber(o.key));
        return kFailed;
    }
    // DecompressBlobToFile returns a message on failure and nothing on success.
    if (std::optional<QString> error = DecompressBlobToFile(d.Dosya_DB, d.Dosya_Tr, blob.value<fb::BlobId>(), o.out)) {
        err << *error << "\n";
        return kFailed;
    }
    out << o.out << " yazıldı.\n";
    return kDone;
}

} // namespace

// Relies on parse accepting only add, list or get, so any action that reaches the last branch is
// get.
int RunDocumentCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    if (const std::optional<int> refused = ReadCommandOptions(arguments, parse, kUsage, o, err))
        return *refused;
    // Default answers (No), since no document action is meant to ask anything.
    CommandDialogs dialogs(err);
    return RunOnProgramDatabases(o.password, dialogs, out, err, [&](D_Genel& genel) {
        if (o.action == QLatin1String("add"))
            return add(genel, o, out, dialogs);
        if (o.action == QLatin1String("list"))
            return list(genel, o, out);
        return get(genel, o, out, err);
    });
}

} // namespace tervona
