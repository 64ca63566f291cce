/*
 * Keeps the list of layouts a form offers in a code page 1254 text file and starts the external
 * layout designer. On disk the default layout's line carries a leading star; in memory it does
 * not. addFiles grows the list and pulls in the parts of merged layouts. The designer is looked
 * for in the program folder and beside the running program, and is started with a quoted path
 * while a program-folder environment variable is set for it.
 */
#include "printing/layout_choice.h"

#include "common/cp1254.h"
#include "common/folders.h"
#include "common/shell_open.h"
#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/layout_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tervona {

void LayoutChoiceList::load(const QString& listFile)
{
    // Cleared first, so a missing or unreadable file leaves an empty list with no default.
    items.clear();
    defaultLayout.clear();
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = fromCp1254(file.readAll());
    // Splitting on LF and dropping a trailing CR reads both CR LF and LF files.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A starred line sets the default, and the last starred line wins. A lone "*" clears the
        // default and adds no item. Duplicate lines are kept.
        if (line.startsWith(QLatin1Char('*'))) {
            line.remove(0, 1);
            defaultLayout = line;
            if (line.isEmpty())
                continue;
        }
        if (!line.isEmpty())
            items << line;
    }
}

bool LayoutChoiceList::save(const QString& listFile) const
{
    // An empty list means no file: success when the file was absent or could be removed.
    if (items.isEmpty())
        return !QFile::exists(listFile) || QFile::remove(listFile);
    QByteArray bytes;
    for (const QString& item : items) {
        // Every item equal to a non-empty default gets the star, duplicates included.
        const QString line = (!defaultLayout.isEmpty() && item == defaultLayout) ? QLatin1Char('*') + item : item;
        bytes += toCp1254(line);
        bytes += "\r\n";
    }
    // QSaveFile writes aside and replaces the file only on commit, so a failed write leaves the
    // old list intact.
    QSaveFile file(listFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

bool LayoutChoiceList::addFiles(const QStringList& files, const QString& layoutsFolder)
{
    bool mergedAdded = false;
    for (const QString& file : files) {
        // Missing files and ones already listed are skipped, so addFiles never adds a duplicate.
        if (!QFileInfo::exists(file) || items.contains(file))
            continue;
        items << file;
        // A merged layout's parts are resolved against the layouts folder and appended after it;
        // they are not checked for existence.
        if (!layoutdoc::isMergedLayoutPath(file))
            continue;
        mergedAdded = true;
        const auto merged = layoutdoc::readMergedLayoutFile(file);
        for (const QString& part : layoutdoc::mergedLayoutPaths(merged, file, layoutsFolder))
            if (!items.contains(part))
                items << part;
    }
    return mergedAdded;
}

QString LayoutListFileOf(const QString& formName)
{
    return IniFolder() + formName + QStringLiteral("OZR.ini");
}

QString MergedLayoutEditMessage(const QString& item, const QString& layoutsFolder)
{
    const QString path = layoutdoc::resolveLayoutPath(item, layoutsFolder);
    const auto merged = layoutdoc::readMergedLayoutFile(path);
    // An unreadable merged file gives an empty message.
    if (!merged.ok)
        return {};
    QString text = QStringLiteral("Bu rapor dosyası diğer rapor dosyalarının birleşmesinden oluşmuştur.\r\n"
                                  "Bu raporu düzenlemek için aşağıdaki rapor dosyalarını seçip düzenlemeniz "
                                  "gerekmektedir.\r\n\r\n");
    text += merged.names.join(QStringLiteral("\r\n"));
    return text;
}

QString LayoutDesignerProgram(const QString& runningProgramFolder)
{
    const QString inProgramFolder = ProgramFolder() + QLatin1String(kDesignerProgram);
    // The program folder's designer wins. If it is missing and a running folder is given, the
    // designer beside the running program is used when it exists; otherwise the program folder's
    // path is returned anyway.
    if (QFileInfo(inProgramFolder).isFile() || runningProgramFolder.isEmpty())
        return inProgramFolder;
    // A program folder given on the command line or in TERVONA_PROGRAM_DIR
    // holds the data; the programs themselves may lie elsewhere together.
    const QString beside = QDir(runningProgramFolder).filePath(QLatin1String(kDesignerProgram));
    return QFileInfo(beside).isFile() ? beside : inProgramFolder;
}

QString DesignerCommandLine(const QString& layoutPath)
{
    // In quotes the path reaches the designer as one word, so blanks in a
    // row and quote characters survive its joining of the words.
    if (layoutPath.isEmpty())
        return {};
    QString quoted = layoutPath;
    // Each quote becomes three: a"b becomes "a"""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool StartLayoutDesigner(const QString& layoutPath)
{
    // The designer keeps its layouts and pictures in the same program
    // folder; it inherits it while it is started, this program's own
    // environment is left as it was.
    const char* const variable = "TERVONA_PROGRAM_DIR";
    // The previous state is recorded so the variable can be restored, or removed, once the
    // designer has been started, whatever the result.
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QByteArray previous = qgetenv(variable);
    qputenv(variable, QDir::toNativeSeparators(ProgramFolder()).toLocal8Bit());
    const bool started =
        ShellOpenOrTell(LayoutDesignerProgram(QCoreApplication::applicationDirPath()), DesignerCommandLine(layoutPath));
    if (wasSet)
        qputenv(variable, previous);
    else
        qunsetenv(variable);
    return started;
}

} // namespace tervona
