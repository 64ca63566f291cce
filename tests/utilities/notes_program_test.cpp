// The notes and tools in the whole program (tests/shell/mainwindow/
// program_probe.cpp): the old notes file taken over at the first
// activation, the "Notlar" and "Araçlar" menus, and the positions saved
// when the main window closes.
#include "own_office_server.h"
#include "program_probe_process.h"
#include "server_fixtures.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/workstation_settings.h"
#include "utilities/note_content.h"
#include "utilities/note_file.h"
#include "utilities/old_notes_file.h"
#include "file_bytes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace tervona;
using namespace tervona::test;

namespace {

const QString kYetkiliPassword = QStringLiteral("yetki9");

int noteWindows(const QString& windowsLine)
{
    return int(windowsLine.split(QLatin1Char(' ')).count(QStringLiteral("ZeNot1F")));
}

} // namespace

TEST(NotesInTheProgram, OldNotesAtFirstActivationMenusAndPositionsAtClose)
{
    OwnServer server;
    TempProgramFolder program;
    QTemporaryDir lockFolder;
    ASSERT_NO_FATAL_FAILURE(InitOfficeServer(QStringLiteral(TERVONA_ADMIN_PATH), server, kYetkiliPassword));
    setProgramFolder(program.path());
    ASSERT_TRUE(SaveClientSettings(server));
    const QString notesFolder = NotesFolder();
    setProgramFolder({});

    const double today = double(DayNumberOf(QDate::currentDate()));
    QByteArray old;
    old += EncodeOldNoteRecord({20, 30, today, 0.5, true, QStringLiteral("Aidat listesi")});
    old += EncodeOldNoteRecord({200, 300, today + 1, 0.25, false, QStringLiteral("Şube toplantısı")});
    old += EncodeOldNoteRecord({9000, 9000, today, 0.75, false, QStringLiteral("uzakta")});
    writeBytes(program.filePath(QStringLiteral("not.dat")), old);

    ProgramProbe probe(QStringLiteral(TERVONA_PROGRAM_PROBE), program.path(), lockFolder.path(), kYetkiliPassword);
    ASSERT_FALSE(probe.waitForLine(QStringLiteral("logged in")).isEmpty()) << probe.transcript();
    // the administrator's backup reminder comes before the notes
    ASSERT_FALSE(probe.waitForLine(QStringLiteral("shown: OtoYedekF")).isEmpty()) << probe.transcript();
    probe.send(QStringLiteral("click KapatBtn"));
    int shown = 0;
    for (int attempt = 0; attempt < 40 && shown != 3; ++attempt) {
        probe.send(QStringLiteral("windows"));
        shown = noteWindows(probe.waitForLine(QStringLiteral("windows:")));
        if (shown != 3)
            probe.waitForLine(QStringLiteral("-"), 500);
    }
    EXPECT_EQ(shown, 3) << probe.transcript();
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("not.dat"))));
    const QStringList notes = QDir(notesFolder).entryList({QStringLiteral("*.INI")}, QDir::Files, QDir::Name);
    ASSERT_EQ(notes.size(), 3);

    probe.send(QStringLiteral("menu NotlarGizle1"));
    probe.send(QStringLiteral("windows"));
    EXPECT_EQ(noteWindows(probe.waitForLine(QStringLiteral("windows:"))), 0) << probe.transcript();
    probe.send(QStringLiteral("menu NotlarGster1"));
    probe.send(QStringLiteral("windows"));
    EXPECT_EQ(noteWindows(probe.waitForLine(QStringLiteral("windows:"))), 3) << probe.transcript();

    probe.send(QStringLiteral("menu AraclarSabit0"));
    EXPECT_FALSE(probe.waitForLine(QStringLiteral("message: /opt/kavrelon/araclar/ajanda dosyasi bulunamadi.")).isEmpty())
        << probe.transcript();

    probe.send(QStringLiteral("menu Kapat1"));
    EXPECT_FALSE(probe.waitForLine(QStringLiteral("ended 0")).isEmpty()) << probe.transcript();

    // every note was shown and hidden once, and its position written at close
    for (const QString& name : notes) {
        NoteFile file;
        ASSERT_TRUE(file.load(QDir(notesFolder).filePath(name)));
        EXPECT_EQ(file.value(kNoteShown), QStringLiteral("True")) << name.toStdString();
    }
    // The far note, found by its text: notes converted in the same
    // millisecond are named in the order of their random numbers.
    int far = 0;
    for (const QString& name : notes) {
        NoteFile file;
        ASSERT_TRUE(file.load(QDir(notesFolder).filePath(name)));
        const NoteContent c = ReadNoteContent(file);
        if (c.text != QStringLiteral("uzakta"))
            continue;
        ++far;
        EXPECT_LT(c.top, 9000);
        EXPECT_LT(c.left, 9000);
    }
    EXPECT_EQ(far, 1);
}
