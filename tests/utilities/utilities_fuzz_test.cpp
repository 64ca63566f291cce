// Any bytes in a note file, the old notes file or a tools file: read as far
// as they are whole, never a crash or an endless loop, bounded in time.
#include "utilities/note_content.h"
#include "utilities/note_file.h"
#include "utilities/notes_module.h"
#include "utilities/old_notes_file.h"
#include "utilities/tools_file.h"
#include "utilities/tools_module.h"

#include "file_bytes.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace tervona;
using tervona::test::writeBytes;

namespace {

// A third of the rounds each: 0 overwrites 1 to 32 random positions with random bytes (and does
// nothing on empty input), 1 cuts the input to a random length from 0 to its size, and any other
// value returns 0 to 1199 random bytes unrelated to the seed. The generators use fixed seeds, so a
// failing round can be reproduced.
QByteArray mutate(QByteArray input, std::mt19937& random, int round)
{
    switch (round % 3) {
    case 0: {
        const int changes = 1 + int(random() % 32);
        for (int c = 0; c < changes && !input.isEmpty(); ++c)
            input[int(random() % input.size())] = char(random());
        return input;
    }
    case 1:
        return input.left(int(random() % (input.size() + 1)));
    default: {
        QByteArray noise(int(random() % 1200), '\0');
        for (char& ch : noise)
            ch = char(random());
        return noise;
    }
    }
}

} // namespace

TEST(UtilitiesFuzz, NoteFilesReadAnyBytes)
{
    const QByteArray seed("D_UST=120\r\nD_SOL=40\r\nD_TARIH=39512\r\nD_SAAT1=99\r\nD_SAAT2=05\r\nD_ALARM=-1\r\n"
                          "D_NOT=bir^Miki\r\nD_GOSTER=True\r\n");
    std::mt19937 random(2412);
    QElapsedTimer clock;
    clock.start();
    // Stops at whichever comes first, the round limit or 8 seconds.
    for (int round = 0; round < 3000 && clock.elapsed() < 8000; ++round) {
        const QByteArray input = mutate(seed, random, round);
        const NoteFile file = NoteFile::fromBytes(input);
        const NoteContent c = ReadNoteContent(file);
        // Every read gives a valid date, but the time may be missing, as with the seed's hour 99;
        // when present, it is valid.
        EXPECT_TRUE(c.date().isValid());
        if (const auto t = c.time()) {
            EXPECT_TRUE(t->isValid());
        }
        // what was read writes back to the same lines
        EXPECT_EQ(NoteFile::fromBytes(file.toBytes()).lines(), file.lines());
    }
}

TEST(UtilitiesFuzz, OldNotesFileConvertsAnyBytes)
{
    QByteArray seed;
    for (int i = 0; i < 3; ++i)
        seed += EncodeOldNoteRecord({quint16(i), 9, 39512.0 + i, 0.5, true, QStringLiteral("not %1").arg(i)});
    std::mt19937 random(288);
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir dir;
    NotesModule notes;
    for (int round = 0; round < 300 && clock.elapsed() < 8000; ++round) {
        // Each round gets a fresh folder, so notes from earlier rounds are not read again.
        const QString folder = dir.filePath(QStringLiteral("n%1/").arg(round));
        notes.setNotDizini(folder);
        const QByteArray input = mutate(seed, random, round);
        const QString old = dir.filePath(QStringLiteral("not.dat"));
        writeBytes(old, input);
        const int written = notes.EskiNotKaydet(old);
        // Only whole records are converted, and trailing bytes are dropped; the old file is
        // removed even when its bytes are random.
        EXPECT_EQ(written, input.size() / kOldNoteRecordSize);
        EXPECT_FALSE(QFile::exists(old));
        for (const QString& name : notes.noteFileNames()) {
            const auto note = notes.readNote(name);
            ASSERT_TRUE(note);
            EXPECT_TRUE(note->date().isValid());
            EXPECT_TRUE(note->time().has_value());
        }
    }
}

TEST(UtilitiesFuzz, ToolsFilesReadAnyBytes)
{
    const QByteArray seed = EncodeToolsFile({{QStringLiteral("Not Defteri"), QString(), -1, QStringLiteral("Ctrl+K"),
                                              QStringLiteral("/usr/bin/gedit")},
                                             {QStringLiteral("Hesap"), QStringLiteral("h"), 17, QString(), QString()}});
    std::mt19937 random(380);
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir dir;
    for (int round = 0; round < 2000 && clock.elapsed() < 8000; ++round) {
        const QByteArray input = mutate(seed, random, round);
        const ToolsFileRead read = DecodeToolsFile(input);
        // Entries are the whole records only; `complete` is false when partial bytes remain at the
        // end.
        EXPECT_EQ(read.entries.size(), size_t(input.size() / kToolRecordSize));
        EXPECT_EQ(read.complete, input.size() % kToolRecordSize == 0);
        for (const ToolEntry& e : read.entries) {
            // Decoded fields stay within 100, 20 and 150 characters however the bytes read.
            EXPECT_LE(e.caption.size(), 100);
            EXPECT_LE(e.shortCut.size(), 20);
            EXPECT_LE(e.fileName.size(), 150);
        }
        // Every 20th round reads the same bytes through the module as both files: it always ends
        // with three built-in tools, and the menu adds a separator plus the user tools only when
        // there are any.
        if (round % 20 == 0) {
            ToolsModule tools;
            tools.SbtFileName = dir.filePath(QStringLiteral("AraclarSabit.Ini"));
            tools.TnmFileName = dir.filePath(QStringLiteral("AraclarTanim.Ini"));
            writeBytes(tools.SbtFileName, input);
            writeBytes(tools.TnmFileName, input);
            tools.readFiles();
            EXPECT_EQ(tools.Sabitler.size(), 3u);
            EXPECT_EQ(tools.menuEntries().size(), 3 + (tools.Tanimlar.empty() ? 0 : 1 + tools.Tanimlar.size()));
        }
    }
}
