// The tools menu in an "Araçlar" menu of its own, the editor and the entry
// dialog off-screen.
#include "utilities/ui/tool_entry_dialog.h"
#include "utilities/ui/tools_editor.h"
#include "utilities/ui/tools_windows.h"
#include "utilities/tools_module.h"

#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "file_bytes.h"
#include "find_child.h"
#include "screenshots.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>

using namespace tervona;
using namespace tervona::test;

namespace {

// What the user does in one entry dialog.
using EntryScript = std::function<void(ToolEntryDialog*)>;

// The menu starts with an edit action and a separator, which a load keeps at the front; both tool
// files live in a temporary folder, so a fresh rig starts with no files and gets the built-in
// defaults.
struct ToolsRig {
    QTemporaryDir dir;
    QMenu menu;
    ToolsModule tools;
    ToolsWindows windows{tools};
    ScriptedDialogs dialogs;
    ScopedUserDialogs use{dialogs};
    std::function<void(ToolsEditor*)> inEditor;
    std::deque<EntryScript> entries;

    ToolsRig()
    {
        menu.addAction(QStringLiteral("Araçlar Menüsünü Düzenle"))->setObjectName(QStringLiteral("AralarMensnDzenle1"));
        menu.addSeparator()->setObjectName(QStringLiteral("N4"));
        tools.SbtFileName = dir.filePath(QStringLiteral("AraclarSabit.Ini"));
        tools.TnmFileName = dir.filePath(QStringLiteral("AraclarTanim.Ini"));
        windows.setMenu(&menu);
        // Every dialog is shown and then deleted when the hook returns. The editor goes to
        // `inEditor` and each entry dialog takes the next queued script, first in first out; an
        // entry dialog with no script left fails the test and gets no user action.
        windows.runDialog = [this](QDialog* dialog) {
            std::unique_ptr<QDialog> owned(dialog);
            dialog->show();
            if (auto* editor = qobject_cast<ToolsEditor*>(dialog)) {
                if (inEditor)
                    inEditor(editor);
            } else if (auto* entry = qobject_cast<ToolEntryDialog*>(dialog)) {
                EXPECT_FALSE(entries.empty()) << "an entry dialog nobody expected";
                if (!entries.empty()) {
                    EntryScript script = entries.front();
                    entries.pop_front();
                    script(entry);
                }
            }
            return dialog->result();
        };
    }
    // Separators appear as "-", and the other items as their text plus a space and the shortcut
    // when they have one, for example "Hesap Makinesi F12".
    QStringList menuItems() const
    {
        QStringList items;
        for (QAction* a : menu.actions())
            items.append(a->isSeparator() ? QStringLiteral("-")
                                          : a->text() + (a->shortcut().isEmpty() ? QString()
                                                                                  : QLatin1Char(' ') + a->shortcut().toString()));
        return items;
    }
};

QListWidget* listOf(ToolsEditor* editor)
{
    return FindChild<QListWidget>(editor, QStringLiteral("ElemanlarList"));
}

// Setting the row alone does not give a real click; clicking the item's centre as well runs the
// editor's click handling, which turns on the remove button.
void selectRow(ToolsEditor* editor, int row)
{
    QListWidget* list = listOf(editor);
    list->setCurrentRow(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void click(QWidget* window, const char* button)
{
    QTest::mouseClick(FindChild<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

// Fills in the name and path and presses the OK button, as a user would.
EntryScript typeEntry(const QString& caption, const QString& path)
{
    return [=](ToolEntryDialog* d) {
        FindChild<QLineEdit>(d, QStringLiteral("ProgramAdiEdit"))->setText(caption);
        FindChild<QLineEdit>(d, QStringLiteral("ProgramYoluEdit"))->setText(path);
        click(d, "TamamBtn");
    };
}

} // namespace

TEST(ToolsWindows, MenuWithoutToolsFiles)
{
    ToolsRig rig;
    rig.windows.AraclarYukle();
    // Without tool files there are three built-in items after the separator, and they are named
    // AraclarSabit with their index.
    EXPECT_EQ(rig.menuItems(), (QStringList{"Araçlar Menüsünü Düzenle", "-", "Kavrelon Ajanda F10",
                                            "Kavrelon Saat F11", "Hesap Makinesi F12"}));
    const QList<QAction*> actions = rig.menu.actions();
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("AraclarSabit0"));
    EXPECT_EQ(actions[4]->objectName(), QStringLiteral("AraclarSabit2"));
    // a rebuild replaces the items, never adds to them
    rig.windows.AraclarYukle();
    // Still 5 after a second load: a rebuild replaces the items and never adds to them.
    EXPECT_EQ(rig.menu.actions().size(), 5);
}

TEST(ToolsWindows, AddingAndRemovingAUserToolThroughTheEditor)
{
    ToolsRig rig;
    rig.windows.AraclarYukle();
    const QString program = rig.dir.filePath(QStringLiteral("gedit"));
    writeBytes(program, "#!/bin/sh\n");
    // 120 characters, of which the menu keeps only the first 100.
    const QString longName(120, QLatin1Char('x'));
    rig.entries.push_back(typeEntry(longName, program));
    rig.inEditor = [&](ToolsEditor* editor) {
        EXPECT_FALSE(FindChild<QPushButton>(editor, QStringLiteral("KaldirBtn"))->isEnabled());
        click(editor, "EkleBtn");
        // Four rows: the three built-in tools plus the new one.
        EXPECT_EQ(listOf(editor)->count(), 4);
        SaveScreenshot(editor, QStringLiteral("tools_editor"));
        click(editor, "KapatBtn");
    };
    rig.windows.MenuDuzenle(nullptr);
    EXPECT_EQ(rig.menuItems(), (QStringList{"Araçlar Menüsünü Düzenle", "-", "Kavrelon Ajanda F10",
                                            "Kavrelon Saat F11", "Hesap Makinesi F12", "-", QString(100, 'x')}));
    EXPECT_EQ(rig.menu.actions().last()->objectName(), QStringLiteral("AraclarTanim0"));
    // The definitions file holds one user tool in 380 bytes.
    EXPECT_EQ(readBytes(rig.tools.TnmFileName).size(), 380);

    // a click starts it; once its file is gone the user is told
    QStringList opened;
    // Captures what would be opened instead of starting the program.
    ScopedShellOpenHandler opener([&](const QString& file, const QString&) {
        opened.append(file);
        return true;
    });
    rig.menu.actions().last()->trigger();
    EXPECT_EQ(opened, QStringList{program});
    QFile::remove(program);
    rig.windows.AraclarYukle();
    rig.menu.actions().last()->trigger();
    // After the program file is removed and the menu reloaded, triggering the item shows a message
    // with its path.
    EXPECT_EQ(rig.dialogs.texts(), QStringList{program + QStringLiteral(" dosyasi bulunamadi.")});

    // removing the last user tool takes the separator with it
    rig.dialogs.clear();
    rig.dialogs.answer(DialogAnswer::Yes);
    rig.inEditor = [&](ToolsEditor* editor) {
        // Row 3 is the user tool; the built-in rows 0 to 2 leave the remove button disabled.
        selectRow(editor, 3);
        EXPECT_TRUE(FindChild<QPushButton>(editor, QStringLiteral("KaldirBtn"))->isEnabled());
        click(editor, "KaldirBtn");
        EXPECT_EQ(listOf(editor)->count(), 3);
        click(editor, "KapatBtn");
    };
    rig.windows.MenuDuzenle(nullptr);
    EXPECT_EQ(rig.dialogs.shown().size(), 1);
    EXPECT_EQ(rig.dialogs.shown()[0].caption, QStringLiteral("Onay"));
    EXPECT_EQ(rig.dialogs.shown()[0].text, QString(100, 'x') + QStringLiteral(" menusunu silmek istiyor musunuz?"));
    // The removal question has No preselected, so only the queued Yes answer removes the tool.
    EXPECT_EQ(rig.dialogs.shown()[0].preselected, DialogAnswer::No);
    EXPECT_EQ(rig.menu.actions().size(), 5);
}

TEST(ToolsWindows, BuiltInPathAndShortcutSurviveARestartButNotACaption)
{
    ToolsRig rig;
    rig.windows.AraclarYukle();
    rig.entries.push_back([](ToolEntryDialog* d) {
        auto* caption = FindChild<QLineEdit>(d, QStringLiteral("ProgramAdiEdit"));
        EXPECT_EQ(caption->text(), QStringLiteral("Kavrelon Ajanda"));
        EXPECT_TRUE(caption->isReadOnly());
        EXPECT_EQ(FindChild<QLineEdit>(d, QStringLiteral("KisayolEdit"))->text(), QStringLiteral("F10"));
        FindChild<QLineEdit>(d, QStringLiteral("ProgramYoluEdit"))->setText(QStringLiteral("/bin/true"));
        // A key press in the shortcut field records the key sequence as text.
        QTest::keyClick(FindChild<QLineEdit>(d, QStringLiteral("KisayolEdit")), Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(FindChild<QLineEdit>(d, QStringLiteral("KisayolEdit"))->text(), QStringLiteral("Ctrl+K"));
        SaveScreenshot(d, QStringLiteral("tool_entry_dialog"));
        click(d, "TamamBtn");
    });
    rig.inEditor = [&](ToolsEditor* editor) {
        selectRow(editor, 0);
        // Built-in tools cannot be removed, but they can be edited.
        EXPECT_FALSE(FindChild<QPushButton>(editor, QStringLiteral("KaldirBtn"))->isEnabled());
        click(editor, "DuzenleBtn");
        click(editor, "KapatBtn");
    };
    rig.windows.MenuDuzenle(nullptr);

    // A second module, menu and window set over the same files acts as a restart.
    ToolsModule again;
    again.SbtFileName = rig.tools.SbtFileName;
    again.TnmFileName = rig.tools.TnmFileName;
    QMenu menu;
    ToolsWindows windows(again);
    windows.setMenu(&menu);
    windows.AraclarYukle();
    // The built-in caption comes back unchanged, while the new shortcut and path come from the
    // file.
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Kavrelon Ajanda"));
    EXPECT_EQ(menu.actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(again.Sabitler[0].fileName, QStringLiteral("/bin/true"));
}

TEST(ToolsWindows, EntryDialogBrowseEmptyNameAndNoSelection)
{
    ToolsRig rig;
    rig.windows.AraclarYukle();
    rig.entries.push_back([](ToolEntryDialog* d) {
        // Replaces the file chooser, so the browse button fills the name from the chosen path's
        // file name and the path from the whole path.
        d->chooseFile = [](QWidget*) { return QStringLiteral("/usr/bin/notepad.exe"); };
        QTest::mouseClick(FindChild<QWidget>(d, QStringLiteral("GozatBtn")), Qt::LeftButton);
        EXPECT_EQ(FindChild<QLineEdit>(d, QStringLiteral("ProgramAdiEdit"))->text(), QStringLiteral("notepad.exe"));
        EXPECT_EQ(FindChild<QLineEdit>(d, QStringLiteral("ProgramYoluEdit"))->text(),
                  QStringLiteral("/usr/bin/notepad.exe"));
        click(d, "IptalBtn");
    });
    rig.entries.push_back([](ToolEntryDialog* d) {
        click(d, "TamamBtn");
        // With an empty name, OK shows the warning with no caption and the dialog is no longer
        // visible, yet no tool is added.
        EXPECT_FALSE(d->isVisible());
    });
    rig.inEditor = [&](ToolsEditor* editor) {
        click(editor, "EkleBtn");
        click(editor, "EkleBtn");
        // Editing without a selected row only shows an information message.
        click(editor, "DuzenleBtn");
        EXPECT_EQ(listOf(editor)->count(), 3);
        click(editor, "KapatBtn");
    };
    rig.windows.MenuDuzenle(nullptr);
    // Neither the cancelled entry nor the empty-name entry added a user tool.
    EXPECT_TRUE(rig.tools.Tanimlar.empty());
    ASSERT_EQ(rig.dialogs.shown().size(), 2);
    EXPECT_EQ(rig.dialogs.shown()[0].text, QStringLiteral("Program Adını girmelisiniz."));
    EXPECT_EQ(rig.dialogs.shown()[0].caption, QString());
    EXPECT_EQ(rig.dialogs.shown()[1].text, QStringLiteral("Düzenlenecek elemanı seçiniz."));
    EXPECT_EQ(rig.dialogs.shown()[1].caption, QStringLiteral("Bilgi"));
    EXPECT_EQ(rig.menu.actions().size(), 5);
}

TEST(ToolsWindows, UserToolTakesTheIconOfItsDesktopEntry)
{
    QTemporaryDir data;
    const QString program = data.filePath(QStringLiteral("hesapci"));
    writeBytes(program, "#!/bin/sh\n");
    // The file is made executable.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString iconFile = data.filePath(QStringLiteral("hesapci.png"));
    // This check runs before XDG_DATA_HOME is changed, so a failure here returns without leaving
    // the variable changed.
    ASSERT_TRUE(picture.save(iconFile));
    QDir().mkpath(data.filePath(QStringLiteral("applications")));
    writeBytes(data.filePath(QStringLiteral("applications/hesapci.desktop")),
               ("[Desktop Entry]\nType=Application\nName=Hesapçı\nExec=" + program.toUtf8() + " %f\nIcon=" +
                iconFile.toUtf8() + "\n"));
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    // The desktop file search then looks in this folder's applications directory, where the
    // entry's Exec names the program and its Icon names the picture.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    ToolsRig rig;
    rig.tools.Tanimlar = {{QStringLiteral("Hesapçı"), QString(), -1, QString(), program},
                          {QStringLiteral("Yok"), QString(), -1, QString(), data.filePath(QStringLiteral("yok"))}};
    rig.tools.writeFiles();
    rig.windows.AraclarYukle();
    const QList<QAction*> actions = rig.menu.actions();
    // The tool whose program matches a desktop entry gets that entry's icon; the tool whose
    // program does not exist gets none.
    EXPECT_FALSE(actions[actions.size() - 2]->icon().isNull());
    EXPECT_TRUE(actions.last()->icon().isNull());
    if (oldHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldHome);
}
