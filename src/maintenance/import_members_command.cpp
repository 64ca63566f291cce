/*
 * Runs the member import of the spreadsheet window without the window. parse fills Options from
 * one workbook argument and its options. RunImportMembersCommand builds the field mapping, either
 * the saved default or the --mapping file, and runs MemberImport inside RunOnProgramDatabases with
 * progress going to err. It then writes the error lines to out and the counts to err. statusOf
 * maps the result to 0, 1 or 2, and the same mapping decides the closing message.
 */
#include "maintenance/import_members_command.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "common/folders.h"
#include "common/open_forms.h"
#include "data/d_genel.h"
#include "members/members_module.h"
#include "output/member_import.h"
#include "output/member_import_mapping.h"

#include <QCommandLineParser>

namespace tervona {

namespace {

// Exit status for an import that saved, or checked, rows but reported errors or did not finish.
constexpr int kImportedWithProblems = 1;

const char* const kUsage =
    "Kullanım: tervona-admin import-members DOSYA --program-folder KLASÖR --password PAROLA\n"
    "            [--sheet N] [--mapping INI] [--no-header] [--dry-run]\n"
    "  DOSYA      .xls, .xlsx ya da .ods çalışma kitabı\n"
    "  --sheet    bilgilerin alınacağı çalışma sayfası (1'den başlar, verilmezse 1)\n"
    "  --mapping  alan eşleştirme dosyası (verilmezse Data/Ini/ExcelTransfer0.Ini)\n"
    "  --no-header  ilk satır başlık değil, o da aktarılır\n"
    "  --dry-run  hiçbir şey kaydetmeden her satırı denetler\n";

// Messages for the clerk go to the error stream; nothing the import does
// asks a question.
struct Options {
    QString file;
    QString programFolder;
    QString password;
    // Empty means the default mapping that BuildImportMapping(0) gives.
    QString mapping;
    // Sheets count from 1. ReadSheetOption leaves this value when --sheet is not given.
    int sheet = 1;
    bool headings = true;
    bool dryRun = false;
};

bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("file"), QString());
    for (const char* name : {"program-folder", "password", "sheet", "mapping"})
        p.addOption({QLatin1String(name), QString(), QStringLiteral("value")});
    p.addOption({QStringLiteral("no-header"), QString()});
    p.addOption({QStringLiteral("dry-run"), QString()});
    // Exactly one positional argument, the workbook, is accepted. Any other count is refused with
    // the parser's message or the message given here.
    if (!ParseOneArgumentCommand(p, QStringLiteral("tervona-admin import-members"), arguments,
                                 QStringLiteral("Bir çalışma kitabı dosyası verilmeli."), problem))
        return false;
    o.file = p.positionalArguments().first();
    o.programFolder = ProgramFolderOption(p);
    o.password = p.value(QStringLiteral("password"));
    o.mapping = p.value(QStringLiteral("mapping"));
    o.headings = !p.isSet(QStringLiteral("no-header"));
    o.dryRun = p.isSet(QStringLiteral("dry-run"));
    if (!ReadSheetOption(p, o.sheet, problem))
        return false;
    if (o.programFolder.isEmpty() || o.password.isEmpty()) {
        problem = QStringLiteral("--program-folder ve --password verilmeli.");
        return false;
    }
    return true;
}

int statusOf(const MemberImportResult& r)
{
    using Outcome = MemberImportResult::Outcome;
    if (r.outcome == Outcome::NotStarted || r.outcome == Outcome::Unreadable)
        return kFailed;
    if (r.saved == 0 && r.lastRow >= r.firstRow)
        return kFailed;
    return r.errors.isEmpty() && r.outcome == Outcome::Finished ? kDone : kImportedWithProblems;
}

} // namespace

int RunImportMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    if (const std::optional<int> refused = ReadCommandOptions(arguments, parse, kUsage, o, err))
        return *refused;
    CommandDialogs dialogs(err);
    return RunOnProgramDatabases(o.password, dialogs, out, err, [&](D_Genel& genel) {
        const ImportMapping mapping = o.mapping.isEmpty()
                                          ? BuildImportMapping(0)
                                          : BuildImportMapping(o.mapping, ImportOperationFields(0));
        MembersModule members(genel);
        // Held for the rest of the work, so the import runs while the import form's name is
        // registered as open.
        OpenFormScope importMode{QLatin1String(kSpreadsheetImportFormName)};
        MemberImport import(genel);
        import.progress = [&err](int row, int last) {
            if (row % 500 == 0 || row == last) {
                err << "Satır " << row << " / " << last << "\n";
                err.flush();
            }
        };
        MemberImportOptions options;
        options.fileName = o.file;
        options.sheet = o.sheet;
        options.firstRowHeadings = o.headings;
        options.dryRun = o.dryRun;
        const MemberImportResult result = import.run(options, mapping);
        for (const QString& line : result.errors)
            out << line << "\n";
        // The count is written only when the file was read. In a dry run it counts checked rows
        // instead of saved members.
        if (result.outcome != MemberImportResult::Outcome::NotStarted
            && result.outcome != MemberImportResult::Outcome::Unreadable)
            err << (o.dryRun ? "Denetlenen satır: " : "Kaydedilen üye: ") << result.saved << "\n";
        // Said only when the import finished yet statusOf fails it, which means data rows existed
        // and none was saved.
        if (statusOf(result) == kFailed && result.outcome == MemberImportResult::Outcome::Finished)
            err << "Hiçbir üye aktarılamadı.\n";
        return statusOf(result);
    });
}

} // namespace tervona
