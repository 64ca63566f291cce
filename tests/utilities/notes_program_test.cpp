// The notes and tools in the whole program (tests/shell/mainwindow/
// program_probe.cpp): the old notes file taken over at the first
// activation, the "Notlar" and "Araçlar" menus, and the positions saved
// when the main window closes.
#include "server_fixtures.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/workstation_settings.h"
#include "utilities/note_content.h"
#include "utilities/note_file.h"
#include "utilities/old_notes_file.h"
#include "file_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

using namespace tervona;
using namespace tervona::test;

namespace {

const QString kYetkiliPassword = QStringLiteral("yetki9");

class Probe {
public:
    Probe(const QString& programFolder, const QString& lockFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TERVONA_LOCK_DIR"), lockFolder);
        environment.insert(QStringLiteral("TERVONA_PROBE_USER"), QStringLiteral("Yetkili"));
        environment.insert(QStringLiteral("TERVONA_PROBE_PASSWORD"), kYetkiliPassword);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(TERVONA_PROGRAM_PROBE),
                       {QStringLiteral("--program-folder"), programFolder, QStringLiteral("-sp")});
    }
    ~Probe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    void send(const QString& command) { process_.write((command + QLatin1Char('\n')).toUtf8()); }
    // The first line starting with start; empty after the time is up.
    QString waitFor(const QString& start, int milliseconds = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                said_ << line;
                if (line.startsWith(start))
                    return line;
            }
            if (process_.state() == QProcess::NotRunning && !process_.canReadLine())
                return QString();
            process_.waitForReadyRead(200);
        }
        return QString();
    }
    std::string transcript() const { return said_.join(QLatin1Char('\n')).toStdString(); }

private:
    QProcess process_;
    QStringList said_;
};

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
    {
        QProcess admin;
        admin.setProcessChannelMode(QProcess::MergedChannels);
        admin.start(QStringLiteral(TERVONA_ADMIN_PATH),
                    {"server-init", "--server", server.name(), "--folder", server.databaseFolder(),
                     "--sysdba-password", server.sysdbaPassword(), "--password", kYetkiliPassword});
        ASSERT_TRUE(admin.waitForFinished(120000));
        ASSERT_EQ(admin.exitCode(), 0) << admin.readAll().toStdString();
    }
    WorkstationSettings settings;
    settings.serverMode = false;
    settings.serverName = server.name();
    settings.databaseFolder = server.databaseFolder();
    setProgramFolder(program.path());
    ASSERT_TRUE(SaveWorkstationSettings(settings));
    const QString notesFolder = NotesFolder();
    setProgramFolder({});

    const double today = double(DayNumberOf(QDate::currentDate()));
    QByteArray old;
    old += EncodeOldNoteRecord({20, 30, today, 0.5, true, QStringLiteral("Aidat listesi")});
    old += EncodeOldNoteRecord({200, 300, today + 1, 0.25, false, QStringLiteral("Şube toplantısı")});
    old += EncodeOldNoteRecord({9000, 9000, today, 0.75, false, QStringLiteral("uzakta")});
    writeBytes(program.filePath(QStringLiteral("not.dat")), old);

    Probe probe(program.path(), lockFolder.path());
    ASSERT_FALSE(probe.waitFor(QStringLiteral("logged in")).isEmpty()) << probe.transcript();
    // the administrator's backup reminder comes before the notes
    ASSERT_FALSE(probe.waitFor(QStringLiteral("shown: OtoYedekF")).isEmpty()) << probe.transcript();
    probe.send(QStringLiteral("click KapatBtn"));
    int shown = 0;
    for (int attempt = 0; attempt < 40 && shown != 3; ++attempt) {
        probe.send(QStringLiteral("windows"));
        shown = noteWindows(probe.waitFor(QStringLiteral("windows:")));
        if (shown != 3)
            probe.waitFor(QStringLiteral("-"), 500);
    }
    EXPECT_EQ(shown, 3) << probe.transcript();
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("not.dat"))));
    const QStringList notes = QDir(notesFolder).entryList({QStringLiteral("*.INI")}, QDir::Files, QDir::Name);
    ASSERT_EQ(notes.size(), 3);

    probe.send(QStringLiteral("menu NotlarGizle1"));
    probe.send(QStringLiteral("windows"));
    EXPECT_EQ(noteWindows(probe.waitFor(QStringLiteral("windows:"))), 0) << probe.transcript();
    probe.send(QStringLiteral("menu NotlarGster1"));
    probe.send(QStringLiteral("windows"));
    EXPECT_EQ(noteWindows(probe.waitFor(QStringLiteral("windows:"))), 3) << probe.transcript();

    probe.send(QStringLiteral("menu AraclarSabit0"));
    EXPECT_FALSE(probe.waitFor(QStringLiteral("message: /opt/kavrelon/araclar/ajanda dosyasi bulunamadi.")).isEmpty())
        << probe.transcript();

    probe.send(QStringLiteral("menu Kapat1"));
    EXPECT_FALSE(probe.waitFor(QStringLiteral("ended 0")).isEmpty()) << probe.transcript();

    // every note was shown and hidden once, and its position written at close
    for (const QString& name : notes) {
        NoteFile file;
        ASSERT_TRUE(file.load(QDir(notesFolder).filePath(name)));
        EXPECT_EQ(file.value(kNoteShown), QStringLiteral("True")) << name.toStdString();
    }
    NoteFile far;
    ASSERT_TRUE(far.load(QDir(notesFolder).filePath(notes[2])));
    const NoteContent c = ReadNoteContent(far);
    EXPECT_LT(c.top, 9000);
    EXPECT_LT(c.left, 9000);
    EXPECT_EQ(c.text, QStringLiteral("uzakta"));
}
