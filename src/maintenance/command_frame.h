#pragma once

#include "common/user_dialogs.h"
#include "maintenance/exit_status.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <functional>
#include <optional>

namespace tervona {

class D_Genel;

// The message interface of the administrator's commands, where nobody is
// there to answer: messages go to the error stream (CR LF as LF) and are
// counted; a question is written there with the answer the command gives
// it: No (Cancel where there is one), or the question's own preselected
// answer where the command says so.
class CommandDialogs : public UserDialogs {
public:
    enum class Answers { No, Preselected };
    explicit CommandDialogs(QTextStream& err, Answers answers = Answers::No);

    void information(const QString& caption, const QString& text) override;
    DialogAnswer askYesNo(const QString& caption, const QString& text, DialogAnswer defaultAnswer) override;
    DialogAnswer askYesNoCancel(const QString& caption, const QString& text) override;
    std::optional<QString> inputText(const QString& caption, const QString& prompt, const QString& initial) override;

    int told = 0;

private:
    void write(const QString& text);

    QTextStream& err_;
    Answers answers_;
};

// Arguments a command cannot take: what is wrong with them, then how the
// command is used, on err; kFailed.
int RefuseArguments(const QString& problem, const char* usage, QTextStream& err);

// Parses the arguments of a command that takes exactly one argument besides
// its options (p knows the options); false, with the parser's message or
// `missing` where there is not one such argument, in `problem`. `command`
// names the command as its messages do.
bool ParseOneArgumentCommand(QCommandLineParser& p, const QString& command, const QStringList& arguments,
                             const QString& missing, QString& problem);

// --program-folder, or where it is not given the folder TERVONA_PROGRAM_DIR
// names, as the other programs take it.
QString ProgramFolderOption(const QCommandLineParser& p);

// --sheet N of the workbook commands into `sheet` (left as it is when the
// option is not given); false, with the message in `problem`, when it is no
// sheet number.
bool ReadSheetOption(const QCommandLineParser& parser, int& sheet, QString& problem);

// The program folder a command was given becomes the program's. False, with
// the message on err, when it is no folder. An empty one leaves the
// program's folder as it is.
bool UseProgramFolder(const QString& folder, QTextStream& err);

// A command's work: a database error, or the end the program would come to
// when its database files cannot be renamed, ends it with the program's own
// message on err and kFailed. Both streams are flushed after.
int RunCommandWork(QTextStream& out, QTextStream& err, const std::function<int()>& work);

// The same with `dialogs` answering the rules' messages and both databases
// of the program folder connected as the program connects them in server
// mode, and disconnected after.
int RunOnProgramDatabases(const QString& password, CommandDialogs& dialogs, QTextStream& out, QTextStream& err,
                          const std::function<int(D_Genel& genel)>& work);

// The start a command's arguments share: parse reads them into o (with
// what is wrong in problem when it cannot); arguments it refuses are
// refused with the usage on err, then the program folder they give
// (o.programFolder) becomes the program's. The status the command ends with
// there, nothing when its work may begin.
template <class Options>
std::optional<int> ReadCommandOptions(const QStringList& arguments,
                                      bool (*parse)(const QStringList&, Options&, QString&), const char* usage,
                                      Options& o, QTextStream& err)
{
    QString problem;
    if (!parse(arguments, o, problem))
        return RefuseArguments(problem, usage, err);
    if (!UseProgramFolder(o.programFolder, err))
        return kFailed;
    return std::nullopt;
}

} // namespace tervona
