/*
 * Shared frame for the command-line tools. CommandDialogs answers the program's dialogs on err
 * without waiting for anyone, and the helpers read common options. UseProgramFolder points the
 * program at a folder, and RunCommandWork turns the known thrown errors into messages and a failed
 * status. RunOnProgramDatabases combines these: it puts the dialogs in use, connects D_Genel as
 * the program's login does, and runs the work between Connect and Disconnect.
 */
#include "maintenance/command_frame.h"

#include "common/error_table.h"
#include "common/folders.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"
#include "maintenance/exit_status.h"

#include <QFileInfo>

namespace tervona {

CommandDialogs::CommandDialogs(QTextStream& err, Answers answers) : err_(err), answers_(answers) {}

void CommandDialogs::write(const QString& text)
{
    QString t = text;
    // CRLF line ends in dialog texts become plain newlines on the stream.
    err_ << t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void CommandDialogs::information(const QString&, const QString& text)
{
    write(text);
    err_ << "\n";
    err_.flush();
    // told counts the information messages shown.
    ++told;
}

DialogAnswer CommandDialogs::askYesNo(const QString&, const QString& text, DialogAnswer defaultAnswer)
{
    // Preselected takes each question's default; otherwise every question is answered No. The
    // chosen answer is printed after the text.
    const DialogAnswer answer = answers_ == Answers::Preselected ? defaultAnswer : DialogAnswer::No;
    write(text);
    err_ << (answer == DialogAnswer::Yes ? " Evet.\n" : " Hayır.\n");
    err_.flush();
    return answer;
}

DialogAnswer CommandDialogs::askYesNoCancel(const QString&, const QString& text)
{
    write(text);
    err_ << " İptal.\n";
    err_.flush();
    // Every yes/no/cancel question is answered Cancel.
    return DialogAnswer::Cancel;
}

std::optional<QString> CommandDialogs::inputText(const QString&, const QString&, const QString&)
{
    // Every text prompt gets no value.
    return {};
}

int RefuseArguments(const QString& problem, const char* usage, QTextStream& err)
{
    err << problem << "\n" << usage;
    err.flush();
    return kFailed;
}

bool ParseOneArgumentCommand(QCommandLineParser& p, const QString& command, const QStringList& arguments,
                             const QString& missing, QString& problem)
{
    // command takes the place of the program name that the parser drops from the list. Exactly one
    // positional argument must follow, or missing becomes the problem.
    if (!p.parse(QStringList{command} + arguments)) {
        problem = p.errorText();
        return false;
    }
    if (p.positionalArguments().size() != 1) {
        problem = missing;
        return false;
    }
    return true;
}

QString ProgramFolderOption(const QCommandLineParser& p)
{
    const QString given = p.value(QStringLiteral("program-folder"));
    // An empty or absent --program-folder falls back to TERVONA_PROGRAM_DIR.
    return given.isEmpty() ? qEnvironmentVariable("TERVONA_PROGRAM_DIR") : given;
}

bool ReadSheetOption(const QCommandLineParser& parser, int& sheet, QString& problem)
{
    // An absent --sheet leaves sheet unchanged and succeeds.
    if (!parser.isSet(QStringLiteral("sheet")))
        return true;
    bool ok = false;
    const int number = parser.value(QStringLiteral("sheet")).toInt(&ok);
    // For example, "0", "101" and "two" are all refused.
    if (!ok || number < 1 || number > 100) {
        problem = QStringLiteral("--sheet 1 ile 100 arasında bir sayı olmalı.");
        return false;
    }
    sheet = number;
    return true;
}

bool UseProgramFolder(const QString& folder, QTextStream& err)
{
    if (folder.isEmpty())
        return true;
    if (!QFileInfo(folder).isDir()) {
        err << "Program klasörü bulunamadı: " << folder << "\n";
        err.flush();
        return false;
    }
    // The folder is stored as an absolute path, so later relative paths do not depend on the
    // working directory.
    setProgramFolder(QFileInfo(folder).absoluteFilePath());
    return true;
}

int RunCommandWork(QTextStream& out, QTextStream& err, const std::function<int()>& work)
{
    // status stays kFailed when work throws. Only these three error types are caught; any other
    // exception leaves this function.
    int status = kFailed;
    try {
        status = work();
    } catch (const fb::FbError& e) {
        // the program's own message for the error, as its windows show it
        err << LookUpErrorTable({e.message(), e.facts(), {}}).text << "\n";
    } catch (const DataError& e) {
        err << e.message() << "\n";
    } catch (const ProgramMustEnd&) {
        // what the program ends on when the database files cannot be renamed
        err << "Veritabanı dosyalarının uzantıları değiştirilemedi; Data/Ini/FDBMessage.Ini dosyasına bakınız.\n";
    }
    out.flush();
    err.flush();
    return status;
}

int RunOnProgramDatabases(const QString& password, CommandDialogs& dialogs, QTextStream& out, QTextStream& err,
                          const std::function<int(D_Genel& genel)>& work)
{
    // The command dialogs are in use for the whole call, including Connect, UpdateKontrol-style
    // prompts raised inside work, and Disconnect.
    ScopedUserDialogs use(dialogs);
    return RunCommandWork(out, err, [&] {
        D_Dosya dosya;
        D_Genel genel(dosya);
        genel.Connect(ConnectMode::Server, QString(), password);
        const int status = work(genel);
        genel.Disconnect();
        return status;
    });
}

} // namespace tervona
