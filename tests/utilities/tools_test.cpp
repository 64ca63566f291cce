// The tools files, the menu's entries and separators, the shortcut text
// and starting the tools.
#include "utilities/shortcut_text.h"
#include "utilities/tools_file.h"
#include "utilities/tools_module.h"

#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "file_bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

// Both tools file names point into a temporary folder that starts empty. menu flattens the entries
// into "name caption shortcut" strings, with "-" for a separator.
struct ToolsRig {
    QTemporaryDir dir;
    ToolsModule tools;
    ToolsRig()
    {
        tools.SbtFileName = dir.filePath(QStringLiteral("AraclarSabit.Ini"));
        tools.TnmFileName = dir.filePath(QStringLiteral("AraclarTanim.Ini"));
    }
    QStringList menu() const
    {
        QStringList items;
        for (const ToolMenuEntry& e : tools.menuEntries())
            items.append(e.separator ? QStringLiteral("-") : e.name + QLatin1Char(' ') + e.entry.caption +
                                                               QLatin1Char(' ') + e.entry.shortCut);
        return items;
    }
};

// A user tool has a caption and an optional file name, an empty hint, image index -1 and no
// shortcut.
ToolEntry userTool(const QString& caption, const QString& file = QString())
{
    return {caption, QString(), -1, QString(), file};
}

} // namespace

TEST(ToolsFile, RecordLayoutAndCutTexts)
{
    ToolEntry e{QString(120, QLatin1Char('a')), QStringLiteral("İpucu"), 17, QStringLiteral("Shift+Ctrl+Alt+F10"),
                QStringLiteral("/usr/bin/ğ")};
    // One record takes 380 bytes. Each text field starts with a length byte: caption at 0, with at
    // most 100 characters; hint at 101; shortcut at 208, with at most 20; file name at 229. The
    // image index is four little-endian bytes at 204. Each character takes one byte.
    const QByteArray bytes = EncodeToolsFile({e});
    ASSERT_EQ(bytes.size(), 380);
    EXPECT_EQ(quint8(bytes[0]), 100);
    EXPECT_EQ(quint8(bytes[101]), 5);
    EXPECT_EQ(bytes.mid(102, 5), QByteArray("\xDDpucu"));
    EXPECT_EQ(bytes.mid(204, 4), QByteArray("\x11\0\0\0", 4));
    EXPECT_EQ(quint8(bytes[208]), 18);
    EXPECT_EQ(quint8(bytes[229]), 10);
    const ToolsFileRead read = DecodeToolsFile(bytes);
    ASSERT_TRUE(read.complete);
    ASSERT_EQ(read.entries.size(), 1u);
    // The 120-character caption is cut to its 100-character field.
    EXPECT_EQ(read.entries[0].caption, QString(100, QLatin1Char('a')));
    EXPECT_EQ(read.entries[0].hint, e.hint);
    EXPECT_EQ(read.entries[0].imageIndex, 17);
    EXPECT_EQ(read.entries[0].shortCut, e.shortCut);
    EXPECT_EQ(read.entries[0].fileName, e.fileName);

    QByteArray broken = bytes;
    broken[0] = char(250);   // beyond the caption's field
    broken[208] = char(99);  // beyond the shortcut's
    // Lengths past their fields are clamped to 100 and 20. The 10 extra bytes form no whole
    // record, so complete is false, but the first record is still read.
    const ToolsFileRead clipped = DecodeToolsFile(broken + QByteArray(10, 'x'));
    EXPECT_FALSE(clipped.complete);
    ASSERT_EQ(clipped.entries.size(), 1u);
    EXPECT_EQ(clipped.entries[0].caption.size(), 100);
    EXPECT_EQ(clipped.entries[0].shortCut.size(), 20);
}

TEST(ToolsMenu, SeparatorOnlyWithUserTools)
{
    ToolsRig rig;
    // With no files, the menu holds just the three built-ins on F10 to F12, and no separator.
    rig.tools.readFiles();
    EXPECT_EQ(rig.menu(), (QStringList{"AraclarSabit0 Kavrelon Ajanda F10", "AraclarSabit1 Kavrelon Saat F11",
                                       "AraclarSabit2 Hesap Makinesi F12"}));
    rig.tools.Tanimlar.push_back(userTool(QStringLiteral("Not Defteri")));
    rig.tools.writeFiles();
    ToolsRig after;
    // after deletes its own folder and reads rig's files, so the read comes from a fresh module. A
    // separator then appears before the user tool, whose empty shortcut leaves a trailing space.
    after.dir.remove();
    after.tools.SbtFileName = rig.tools.SbtFileName;
    after.tools.TnmFileName = rig.tools.TnmFileName;
    after.tools.readFiles();
    EXPECT_EQ(after.menu(), (QStringList{"AraclarSabit0 Kavrelon Ajanda F10", "AraclarSabit1 Kavrelon Saat F11",
                                         "AraclarSabit2 Hesap Makinesi F12", "-", "AraclarTanim0 Not Defteri "}));
    after.tools.Tanimlar.clear();
    after.tools.writeFiles();
    // With no user tools, the definitions file is written empty, and the menu shrinks back to
    // three entries.
    EXPECT_EQ(readBytes(after.tools.TnmFileName).size(), 0);
    after.tools.readFiles();
    EXPECT_EQ(after.menu().size(), 3);
}

TEST(ToolsFiles, BuiltInsTakeOnlyPathAndShortcutFromTheFile)
{
    ToolsRig rig;
    std::vector<ToolEntry> stored = ToolsModule::defaultBuiltIns();
    stored[0].caption = QStringLiteral("Başka Ad");
    stored[0].fileName = QStringLiteral("/bin/true");
    stored[0].shortCut = ShortcutText(QKeyCombination(Qt::ControlModifier, Qt::Key_K));
    stored.push_back(userTool(QStringLiteral("fazla")));
    writeBytes(rig.tools.SbtFileName, EncodeToolsFile(stored));
    // Built-ins keep their default captions and take only the file name and shortcut from the
    // file. The extra fourth record is ignored, so there are still three.
    rig.tools.readFiles();
    EXPECT_EQ(rig.tools.Sabitler[0].caption, QStringLiteral("Kavrelon Ajanda"));
    EXPECT_EQ(rig.tools.Sabitler[0].fileName, QStringLiteral("/bin/true"));
    EXPECT_EQ(rig.tools.Sabitler[0].shortCut, QStringLiteral("Ctrl+K"));
    EXPECT_EQ(ParseShortcutText(rig.tools.Sabitler[0].shortCut), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(rig.tools.Sabitler.size(), 3u);
}

TEST(ToolsFiles, BrokenFileIsDeletedAndWholeRecordsKept)
{
    ToolsRig rig;
    rig.tools.Tanimlar = {userTool(QStringLiteral("eski"))};
    writeBytes(rig.tools.TnmFileName,
               EncodeToolsFile({userTool(QStringLiteral("bir")), userTool(QStringLiteral("iki"))}) + "yarım");
    writeBytes(rig.tools.SbtFileName, QByteArray(200, '\xFF'));
    // The two whole records replace "eski" and the partial tail is dropped. 200 0xFF bytes give
    // the default built-ins, and both broken files are deleted.
    rig.tools.readFiles();
    ASSERT_EQ(rig.tools.Tanimlar.size(), 2u);
    EXPECT_EQ(rig.tools.Tanimlar[1].caption, QStringLiteral("iki"));
    EXPECT_EQ(rig.tools.Sabitler, ToolsModule::defaultBuiltIns());
    EXPECT_FALSE(QFile::exists(rig.tools.TnmFileName));
    EXPECT_FALSE(QFile::exists(rig.tools.SbtFileName));
}

TEST(ToolsFiles, WriteErrorIsReported)
{
    ToolsRig rig;
    rig.tools.TnmFileName = rig.dir.filePath(QStringLiteral("yok/AraclarTanim.Ini"));
    // The folder "yok" does not exist, so writing the definitions file throws std::runtime_error.
    EXPECT_THROW(rig.tools.writeFiles(), std::runtime_error);
}

TEST(ShortcutText, RoundTrips)
{
    const struct {
        QKeyCombination key;
        const char* text;
    } cases[] = {
        {QKeyCombination(Qt::NoModifier, Qt::Key_F10), "F10"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_K), "Ctrl+K"},
        {QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, Qt::Key_F12), "Shift+Ctrl+Alt+F12"},
        {QKeyCombination(Qt::AltModifier, Qt::Key_Backspace), "Alt+BkSp"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown), "Ctrl+PgDn"},
        {QKeyCombination(Qt::NoModifier, Qt::Key_Insert), "Ins"},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), "Shift+Del"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Return), "Ctrl+Enter"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_5), "Ctrl+5"},
    };
    // Key names are shortened (BkSp, PgDn, Ins, Del, Enter), and modifiers come in Shift, Ctrl,
    // Alt order. Each text parses back to the same key.
    for (const auto& c : cases) {
        EXPECT_EQ(ShortcutText(c.key), QString::fromLatin1(c.text));
        EXPECT_EQ(ParseShortcutText(QString::fromLatin1(c.text)), QKeySequence(c.key)) << c.text;
    }
    // Parsing accepts modifiers in any order and a lower-case key. Empty text, a dangling plus, an
    // unknown key name, control bytes, two keys or a modifier alone each give an empty sequence.
    EXPECT_EQ(ParseShortcutText(QStringLiteral("Alt+Ctrl+k")), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    for (const char* nothing : {"", "Ctrl+", "Ctrl+Nokta", "\xFF\x01", "K,L", "Shift"})
        EXPECT_TRUE(ParseShortcutText(QString::fromLatin1(nothing)).isEmpty()) << nothing;
    EXPECT_EQ(ShortcutText(QKeyCombination(Qt::ControlModifier, Qt::Key_Control)), QString());
}

TEST(ToolsRun, StartsExistingProgramsAndTellsOfMissingOnes)
{
    ToolsRig rig;
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    QStringList opened;
    // Records each path and reports success without starting anything.
    ScopedShellOpenHandler opener([&](const QString& file, const QString&) {
        opened.append(file);
        return true;
    });
    const QString program = rig.dir.filePath(QStringLiteral("arac"));
    writeBytes(program, "#!/bin/sh\n");
    rig.tools.Tanimlar = {userTool(QStringLiteral("var"), program), userTool(QStringLiteral("yok"), "/yok/arac")};
    rig.tools.Sabitler[1].fileName = program;
    int calculators = 0;
    // Built-in 2 calls showCalculator instead of opening a file.
    rig.tools.showCalculator = [&] { ++calculators; };

    rig.tools.runUserTool(0);
    rig.tools.runBuiltIn(1);
    rig.tools.runBuiltIn(2);
    EXPECT_EQ(opened, (QStringList{program, program}));
    EXPECT_EQ(calculators, 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The missing user tool and built-in 0, whose default path does not exist, open nothing and
    // show one message each. The built-in's message adds install lines.
    rig.tools.runUserTool(1);
    rig.tools.runBuiltIn(0);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"/yok/arac dosyasi bulunamadi.",
                           "/opt/kavrelon/araclar/ajanda dosyasi bulunamadi.\r\n"
                           "Bu programi internet sitemizdeki Araclar bolumunden veya\r\n"
                           "KAVRELON CD sindeki ZE_ARAC klasoründen kurabilirsiniz."}));
}
