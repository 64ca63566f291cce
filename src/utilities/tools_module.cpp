/*
 * Keeps the built-in tools (Sabitler) and the user's tools (Tanimlar), reads and writes them
 * through the two tools files, and runs or edits them. Editor rows number the built-ins first and
 * the user tools after them; entryOfRow, isUserToolRow, applyEntry and askRemove all keep that
 * numbering. With blank file names, readFiles changes nothing and writeFiles writes nothing.
 */
#include "utilities/tools_module.h"

#include "common/shell_open.h"
#include "common/user_dialogs.h"

#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <stdexcept>

namespace tervona {

namespace {

// Tools files are a few records; a file far larger is not one.
constexpr qint64 kMaxToolsFileBytes = 4 << 20;

std::optional<ToolsFileRead> readToolsFile(const QString& path)
{
    // A blank path or a missing file gives no result, so the caller keeps its lists.
    if (path.trimmed().isEmpty() || !QFile::exists(path))
        return std::nullopt;
    QFile file(path);
    ToolsFileRead read;
    // A file that cannot be opened, or one over 4 MiB, counts as incomplete without being read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxToolsFileBytes) {
        read.complete = false;
    } else {
        read = DecodeToolsFile(file.readAll());
    }
    file.close();
    // An incomplete file is deleted, yet its whole records are still returned.
    if (!read.complete)
        QFile::remove(path);
    return read;
}

void writeToolsFile(const QString& path, const std::vector<ToolEntry>& entries)
{
    if (path.trimmed().isEmpty())
        return;
    QFile::remove(path);
    QSaveFile file(path);
    const QByteArray bytes = EncodeToolsFile(entries);
    // QSaveFile writes to a temporary file and replaces the target only on commit; any failure is
    // thrown with the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(("Araçlar dosyası yazılamadı: " + path).toStdString());
}

} // namespace

ToolsModule::ToolsModule() : Sabitler(defaultBuiltIns()) {}

std::vector<ToolEntry> ToolsModule::defaultBuiltIns()
{
    return {
        {QStringLiteral("Kavrelon Ajanda"), QStringLiteral("Kavrelon Ajanda"), 15, QStringLiteral("F10"),
         kCompanionFolder + QStringLiteral("ajanda")},
        {QStringLiteral("Kavrelon Saat"), QStringLiteral("Kavrelon Saat"), 16, QStringLiteral("F11"),
         kCompanionFolder + QStringLiteral("saat")},
        {QStringLiteral("Hesap Makinesi"), QStringLiteral("Hesap Makinesi"), 17, QStringLiteral("F12"), QString()},
    };
}

void ToolsModule::readFiles()
{
    if (const auto read = readToolsFile(SbtFileName)) {
        // Only the file name and shortcut come from the file, and only for as many entries as both
        // lists have; captions, hints and image indexes keep their defaults.
        for (size_t i = 0; i < read->entries.size() && i < Sabitler.size(); ++i) {
            Sabitler[i].fileName = read->entries[i].fileName;
            Sabitler[i].shortCut = read->entries[i].shortCut;
        }
    }
    if (const auto read = readToolsFile(TnmFileName))
        Tanimlar = read->entries;
}

void ToolsModule::writeFiles() const
{
    writeToolsFile(SbtFileName, Sabitler);
    writeToolsFile(TnmFileName, Tanimlar);
}

std::vector<ToolMenuEntry> ToolsModule::menuEntries() const
{
    std::vector<ToolMenuEntry> items;
    // Built-ins are named AraclarSabit0, AraclarSabit1 and so on after their index, and user tools
    // AraclarTanim0 onward; the item between them is added only when there are user tools.
    for (size_t i = 0; i < Sabitler.size(); ++i)
        items.push_back({false, QStringLiteral("AraclarSabit%1").arg(i), true, int(i), Sabitler[i]});
    if (!Tanimlar.empty())
        items.push_back({true, QString(), false, -1, {}});
    for (size_t i = 0; i < Tanimlar.size(); ++i)
        items.push_back({false, QStringLiteral("AraclarTanim%1").arg(i), false, int(i), Tanimlar[i]});
    return items;
}

void ToolsModule::startProgram(const ToolEntry& entry, bool companion) const
{
    const QFileInfo program(entry.fileName);
    if (!entry.fileName.isEmpty() && program.exists() && program.isFile()) {
        ShellOpenOrTell(entry.fileName);
        return;
    }
    // Built-ins add the install advice to the message; user tools show only the missing-file text.
    InfoBox(entry.fileName + kToolMissingSuffix + (companion ? kCompanionInstallAdvice : QString()));
}

void ToolsModule::runBuiltIn(int itemNo)
{
    // Item 2, the third built-in, has no program file; it calls the showCalculator hook, or does
    // nothing when that hook is unset.
    if (itemNo == 2) {
        if (showCalculator)
            showCalculator();
        return;
    }
    if (itemNo >= 0 && itemNo < int(Sabitler.size()))
        startProgram(Sabitler[size_t(itemNo)], true);
}

void ToolsModule::runUserTool(int itemNo)
{
    if (itemNo >= 0 && itemNo < int(Tanimlar.size()))
        startProgram(Tanimlar[size_t(itemNo)], false);
}

bool ToolsModule::applyEntry(int row, const QString& caption, const QString& fileName, const QString& shortCut)
{
    // An empty caption is refused for every row, built-in rows included, even though their caption
    // would not be stored.
    if (caption.isEmpty()) {
        userDialogs().information(QString(), kProgramNameMissing);
        return false;
    }
    ToolEntry* entry = nullptr;
    if (row < 0) {
        // A negative row appends a new user tool, which then takes the fields below.
        Tanimlar.push_back({QString(), QString(), -1, QString(), QString()});
        entry = &Tanimlar.back();
    } else {
        entry = entryOfRow(row);
    }
    // A row past both lists gives no entry and changes nothing.
    if (entry == nullptr)
        return false;
    // built-in tools keep their captions
    if (row < 0 || isUserToolRow(row))
        entry->caption = caption;
    entry->fileName = fileName;
    entry->shortCut = shortCut;
    return true;
}

bool ToolsModule::askRemove(int row)
{
    if (!isUserToolRow(row)) {
        tellChooseEntry();
        return false;
    }
    // The row maps past the built-ins: with three built-ins, row 4 is Tanimlar[1].
    const QString caption = Tanimlar[size_t(row) - Sabitler.size()].caption;
    if (userDialogs().askYesNo(QStringLiteral("Onay"), caption + kRemoveToolSuffix, DialogAnswer::No) !=
        DialogAnswer::Yes)
        return false;
    Tanimlar.erase(Tanimlar.begin() + (row - int(Sabitler.size())));
    return true;
}

void ToolsModule::tellChooseEntry()
{
    userDialogs().information(QStringLiteral("Bilgi"), kChooseEntryMessage);
}

QStringList ToolsModule::editorCaptions() const
{
    QStringList captions;
    for (const ToolEntry& e : Sabitler)
        captions.append(e.caption);
    for (const ToolEntry& e : Tanimlar)
        captions.append(e.caption);
    return captions;
}

bool ToolsModule::isUserToolRow(int row) const
{
    // User rows run from Sabitler.size() to the total minus one.
    return row >= int(Sabitler.size()) && row < int(Sabitler.size() + Tanimlar.size());
}

ToolEntry* ToolsModule::entryOfRow(int row)
{
    if (row < 0)
        return nullptr;
    if (row < int(Sabitler.size()))
        return &Sabitler[size_t(row)];
    if (isUserToolRow(row))
        return &Tanimlar[size_t(row) - Sabitler.size()];
    return nullptr;
}

} // namespace tervona
