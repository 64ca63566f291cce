#pragma once

#include "utilities/tools_file.h"

#include <QString>

#include <functional>
#include <vector>

namespace tervona {

// Where the companion programs of the first two built-in tools are
// installed, each separately.
inline const QString kCompanionFolder = QStringLiteral("/opt/kavrelon/araclar/");

inline const QString kToolMissingSuffix = QStringLiteral(" dosyasi bulunamadi.");
inline const QString kCompanionInstallAdvice =
    QStringLiteral("\r\nBu programi internet sitemizdeki Araclar bolumunden veya\r\n"
                   "KAVRELON CD sindeki ZE_ARAC klasoründen kurabilirsiniz.");

inline const QString kChooseEntryMessage = QStringLiteral("Düzenlenecek elemanı seçiniz.");
inline const QString kProgramNameMissing = QStringLiteral("Program Adını girmelisiniz.");
inline const QString kRemoveToolSuffix = QStringLiteral(" menusunu silmek istiyor musunuz?");

// One item of the tools in the "Araçlar" menu, after the main window's
// own "Araçlar Menüsünü Düzenle" and its separator.
struct ToolMenuEntry {
    bool separator = false;
    QString name;       // "AraclarSabit" or "AraclarTanim" + item number
    bool builtIn = false;
    int itemNo = -1;    // the entry's place in its own list
    ToolEntry entry;
};

// The tools menu of the workstation: three built-in tools whose program
// path and shortcut the users may change, then the tools they added
// themselves, kept in the two tools files of the INI folder.
class ToolsModule {
public:
    ToolsModule();
    ToolsModule(const ToolsModule&) = delete;
    ToolsModule& operator=(const ToolsModule&) = delete;

    static std::vector<ToolEntry> defaultBuiltIns();

    std::vector<ToolEntry> Sabitler;
    std::vector<ToolEntry> Tanimlar;
    QString SbtFileName;
    QString TnmFileName;

    // Opens the calculator (built-in tool 2).
    std::function<void()> showCalculator;

    // Reads both files into the lists: only the path and shortcut of each
    // built-in tool, every user tool. A file that cannot be read whole is
    // deleted; the lists keep what they had and what was read before the
    // break.
    void readFiles();
    // Writes both lists, each file made anew. Throws std::runtime_error
    // when a file cannot be written.
    void writeFiles() const;

    // The tool items of the menu, in order: the built-in tools, then a
    // separator and the user tools when there are any.
    std::vector<ToolMenuEntry> menuEntries() const;

    // A click on a tool's item.
    void runBuiltIn(int itemNo);
    void runUserTool(int itemNo);

    // The entry dialog's "Tamam": row -1 adds a user tool. An empty name
    // is refused with a message and changes nothing; false then.
    bool applyEntry(int row, const QString& caption, const QString& fileName, const QString& shortCut);
    // "Kaldır": asks, then removes the user tool of the editor's row.
    bool askRemove(int row);
    // "Düzenle" or "Kaldır" without a chosen row.
    static void tellChooseEntry();

    // The editor's list: built-in captions, then user tools.
    QStringList editorCaptions() const;
    bool isUserToolRow(int row) const;
    ToolEntry* entryOfRow(int row);

private:
    void startProgram(const ToolEntry& entry, bool companion) const;
};

} // namespace tervona
