// The alarm check with a clock of the test's own, over stand-in note
// windows: when a note rings, how often the sound plays, what a ringing
// hidden note does, and showing, hiding and saving positions.
#include "utilities/note_alarm.h"
#include "utilities/notes_module.h"

#include "common/scripted_dialogs.h"
#include "file_bytes.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace tervona;
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

struct FakeNote : NoteWindowPort {
    QString file;
    std::optional<QDate> date;
    std::optional<QTime> time;
    bool armed = true;
    bool shown = true;
    bool blinking = false;
    QPoint at;

    QString noteFileName() const override { return file; }
    std::optional<QDate> shownDate() const override { return date; }
    std::optional<QTime> shownTime() const override { return time; }
    bool alarmIconVisible() const override { return armed; }
    bool isShown() const override { return shown; }
    void showWithoutActivating() override { shown = true; }
    void hideNote() override { shown = false; }
    void startBlinking() override { blinking = true; }
    QPoint position() const override { return at; }
};

struct AlarmRig {
    QTemporaryDir dir;
    NotesModule notes;
    std::vector<std::unique_ptr<FakeNote>> windows;
    QDateTime clock;
    QString label = QStringLiteral("Yetkili");
    int sounds = 0;

    AlarmRig()
    {
        // The notes folder is the temporary directory, so notePath resolves inside it and every
        // note file is removed along with the rig.
        notes.setNotDizini(dir.path());
        notes.now = [this] { return clock; };
        // The port list is rebuilt from windows on each call, so notes added after construction
        // are still seen. The raw pointers stay valid because the vector owns each FakeNote
        // through a unique_ptr.
        notes.hooks.noteWindows = [this] {
            std::vector<NoteWindowPort*> ports;
            for (auto& w : windows)
                ports.push_back(w.get());
            return ports;
        };
        notes.hooks.sessionLabel = [this] { return label; };
        notes.hooks.playAlarm = [this] { ++sounds; };
    }
    // Adds a window and writes its file at notePath(file), because the file-based operations look
    // for it there. The default contents hold only D_ALARM=-1. The returned reference survives
    // later add calls, since growing the vector moves the unique_ptrs and not the notes.
    FakeNote& add(const QString& file, QDate date, QTime time, const QByteArray& contents = "D_ALARM=-1\r\n")
    {
        windows.push_back(std::make_unique<FakeNote>());
        FakeNote& n = *windows.back();
        n.file = file;
        n.date = date;
        n.time = time;
        writeBytes(notes.notePath(file), contents);
        return n;
    }
    // Returns raw bytes so tests can compare exact key order and CRLF line ends.
    QByteArray bytes(const QString& file) { return readBytes(notes.notePath(file)); }
};

// Every date in the tests is taken relative to this fixed day, never from the real calendar.
const QDate kToday(2026, 12, 13);

} // namespace

TEST(NoteDue, DateOnOrAfterAndTimeAtOrAfter)
{
    // A note is due when its date is on or before today and the current time of day has reached
    // its time. Example: yesterday at 15:00 is not due at 10:00 today, but is due from 15:00:00
    // on. A missing date acts as today, while a missing time is not due even late in the day.
    const struct {
        std::optional<QDate> date;
        std::optional<QTime> time;
        QTime now;
        bool due;
    } cases[] = {
        {kToday.addDays(-1), QTime(15, 0), QTime(10, 0), false},
        {kToday.addDays(-1), QTime(15, 0), QTime(15, 0), true},
        {kToday.addDays(-1), QTime(15, 0), QTime(15, 0, 30), true},
        {kToday, QTime(9, 0), QTime(10, 0), true},
        {kToday.addDays(1), QTime(9, 0), QTime(10, 0), false},
        {std::nullopt, QTime(9, 0), QTime(10, 0), true},  // an unreadable date counts as today
        {std::nullopt, QTime(11, 0), QTime(10, 0), false},
        {kToday.addDays(-5), std::nullopt, QTime(23, 59), false},  // an unreadable time never rings
    };
    // The failure message prints the date, or "-" when there is none, plus the clock time, so the
    // failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(NoteIsDue(c.date, c.time, QDateTime(kToday, c.now)), c.due)
            << (c.date ? c.date->toString().toStdString() : "-") << " " << c.now.toString().toStdString();
}

TEST(NoteAlarmCheck, YesterdaysNoteRingsFromItsTimeOfDayOn)
{
    AlarmRig rig;
    FakeNote& note = rig.add(QStringLiteral("a.INI"), kToday.addDays(-1), QTime(15, 0));
    // Although the date is yesterday, 10:00 is before 15:00, so nothing rings, nothing sounds and
    // nothing blinks.
    rig.clock = QDateTime(kToday, QTime(10, 0));
    EXPECT_EQ(rig.notes.checkAlarms(), 0);
    EXPECT_EQ(rig.sounds, 0);
    EXPECT_FALSE(note.blinking);
    rig.clock = QDateTime(kToday, QTime(15, 0, 20));
    // 15:00:20 is at or after 15:00, so one note rings, the sound plays and the window starts
    // blinking.
    EXPECT_EQ(rig.notes.checkAlarms(), 1);
    EXPECT_EQ(rig.sounds, 1);
    EXPECT_TRUE(note.blinking);
    // until acknowledged it rings at every check
    EXPECT_EQ(rig.notes.checkAlarms(), 1);
    // The sound counter grows at every check that finds a due note, not just the first one.
    EXPECT_EQ(rig.sounds, 2);
}

TEST(NoteAlarmCheck, TwoDueNotesGiveOneSoundAndBothBlink)
{
    AlarmRig rig;
    FakeNote& a = rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0));
    FakeNote& b = rig.add(QStringLiteral("b.INI"), kToday.addDays(-3), QTime(8, 0));
    FakeNote& off = rig.add(QStringLiteral("c.INI"), kToday, QTime(8, 0));
    // Clearing armed hides the alarm icon, so c.INI is skipped even though 08:00 has passed.
    off.armed = false;
    rig.clock = QDateTime(kToday, QTime(9, 30));
    // checkAlarms returns the number of ringing notes, here 2, while the sound plays just once per
    // check.
    EXPECT_EQ(rig.notes.checkAlarms(), 2);
    EXPECT_EQ(rig.sounds, 1);
    EXPECT_TRUE(a.blinking);
    EXPECT_TRUE(b.blinking);
    EXPECT_FALSE(off.blinking);
}

TEST(NoteAlarmCheck, HiddenDueNoteIsShownAndRecorded)
{
    AlarmRig rig;
    FakeNote& note = rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0), "D_UST=4\r\nD_GOSTER=0\r\nD_ALARM=-1\r\n");
    // The window starts hidden, and its file says D_GOSTER=0.
    note.shown = false;
    rig.clock = QDateTime(kToday, QTime(9, 0));
    rig.notes.checkAlarms();
    EXPECT_TRUE(note.shown);
    // A ringing hidden note is shown, and its D_GOSTER value is rewritten in place as -1. The
    // lines before and after keep their order.
    EXPECT_EQ(rig.bytes(QStringLiteral("a.INI")), QByteArray("D_UST=4\r\nD_GOSTER=-1\r\nD_ALARM=-1\r\n"));
}

TEST(NoteAlarmCheck, NothingRingsWhileLoggedOff)
{
    AlarmRig rig;
    FakeNote& note = rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0), "D_GOSTER=0\r\n");
    note.shown = false;
    // With this session label the check rings nothing: it returns 0, plays no sound, leaves the
    // window hidden and leaves the file bytes untouched.
    rig.label = QStringLiteral("Oturum Kapalı");
    rig.clock = QDateTime(kToday, QTime(12, 0));
    EXPECT_EQ(rig.notes.checkAlarms(), 0);
    EXPECT_EQ(rig.sounds, 0);
    EXPECT_FALSE(note.shown);
    EXPECT_FALSE(note.blinking);
    EXPECT_EQ(rig.bytes(QStringLiteral("a.INI")), QByteArray("D_GOSTER=0\r\n"));
}

TEST(NoteAlarmCheck, WithoutOwnerNothingHappensAndTheListOperationsFail)
{
    // This module has no folder and no window or label hooks set. checkAlarms returns 0 without
    // sound, while the three list operations throw std::runtime_error.
    NotesModule notes;
    int sounds = 0;
    notes.hooks.playAlarm = [&] { ++sounds; };
    EXPECT_EQ(notes.checkAlarms(), 0);
    EXPECT_EQ(sounds, 0);
    EXPECT_THROW(notes.NotlariGoster(), std::runtime_error);
    EXPECT_THROW(notes.NotlariGizle(), std::runtime_error);
    EXPECT_THROW(notes.TumNotlariKaydet(), std::runtime_error);
}

TEST(NotesShowHide, RecordedAsWordsOnlyForWindowsThatChange)
{
    AlarmRig rig;
    FakeNote& hidden = rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0), "D_GOSTER=0\r\n");
    hidden.shown = false;
    FakeNote& shown = rig.add(QStringLiteral("b.INI"), kToday, QTime(9, 0), "D_UST=1\r\n");
    // Showing writes the word True, not the -1 that checkAlarms writes. It only touches a.INI,
    // which was hidden; b.INI was already shown, so its file is left as it was.
    rig.notes.NotlariGoster();
    EXPECT_TRUE(hidden.shown);
    EXPECT_EQ(rig.bytes(QStringLiteral("a.INI")), QByteArray("D_GOSTER=True\r\n"));
    EXPECT_EQ(rig.bytes(QStringLiteral("b.INI")), QByteArray("D_UST=1\r\n"));
    // Hiding writes False. a.INI already has the key, so its line is replaced; b.INI lacks it, so
    // the line is appended at the end.
    rig.notes.NotlariGizle();
    EXPECT_FALSE(shown.shown);
    EXPECT_EQ(rig.bytes(QStringLiteral("a.INI")), QByteArray("D_GOSTER=False\r\n"));
    EXPECT_EQ(rig.bytes(QStringLiteral("b.INI")), QByteArray("D_UST=1\r\nD_GOSTER=False\r\n"));
}

TEST(NotesPositions, WrittenForWindowsWhoseFileExists)
{
    AlarmRig rig;
    FakeNote& a = rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0), "D_UST=0\r\nD_SOL=0\r\nD_NOT=x\r\n");
    // The x of the position goes to D_SOL and the y to D_UST, each overwritten in its own line,
    // with D_NOT kept after them.
    a.at = QPoint(700, 420);
    FakeNote& gone = rig.add(QStringLiteral("b.INI"), kToday, QTime(9, 0));
    // b.INI's file is deleted while its window stays in the list; saving must not create the file
    // again.
    QFile::remove(rig.notes.notePath(gone.file));
    rig.notes.TumNotlariKaydet();
    EXPECT_EQ(rig.bytes(QStringLiteral("a.INI")), QByteArray("D_UST=420\r\nD_SOL=700\r\nD_NOT=x\r\n"));
    EXPECT_FALSE(QFile::exists(rig.notes.notePath(gone.file)));
}

TEST(NoteAcknowledge, WritesFalseOrWarnsWhenTheFileIsGone)
{
    AlarmRig rig;
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0), "D_ALARM=-1\r\nD_NOT=x\r\n");
    // Acknowledging rewrites D_ALARM as False in place and returns true.
    EXPECT_TRUE(rig.notes.acknowledge(QStringLiteral("a.INI")));
    EXPECT_EQ(rig.bytes(QStringLiteral("a.INI")), QByteArray("D_ALARM=False\r\nD_NOT=x\r\n"));
    // A name with no file returns false and shows exactly one warning dialog.
    EXPECT_FALSE(rig.notes.acknowledge(QStringLiteral("yok.INI")));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Dikkat"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Not Dosyası bulunamadı. Silinmiş olabilir!.."));
}

TEST(NoteDelete, NoKeepsTheFileYesDeletesIt)
{
    AlarmRig rig;
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0));
    // The scripted answer No makes askAndDelete return false and keep the file; Yes then deletes
    // it.
    dialogs.answer(DialogAnswer::No);
    EXPECT_FALSE(rig.notes.askAndDelete(QStringLiteral("a.INI")));
    EXPECT_TRUE(QFile::exists(rig.notes.notePath(QStringLiteral("a.INI"))));
    dialogs.answer(DialogAnswer::Yes);
    EXPECT_TRUE(rig.notes.askAndDelete(QStringLiteral("a.INI")));
    EXPECT_FALSE(QFile::exists(rig.notes.notePath(QStringLiteral("a.INI"))));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Not Silinsin mi?"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Soru"));
    // The delete question is asked with No preselected.
    EXPECT_EQ(dialogs.shown()[0].preselected, DialogAnswer::No);
}

TEST(NoteAlarmTimer, RunsEveryIntervalWhileActiveOnly)
{
    AlarmRig rig;
    rig.add(QStringLiteral("a.INI"), kToday, QTime(9, 0));
    rig.clock = QDateTime(kToday, QTime(9, 30));
    // Runs a local event loop for the given time, so that the module's Qt timer can fire during
    // the test.
    const auto runFor = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // The 40 ms interval is set before activation; while inactive, no check runs.
    rig.notes.setKontrolAraligi(40);
    runFor(150);
    EXPECT_EQ(rig.sounds, 0);  // not active yet
    rig.notes.setActive(true);
    runFor(150);
    // a.INI is due (09:00 ≤ 09:30), so each timer tick adds one sound. Over 150 ms at 40 ms that
    // is at least 2 ticks; GE is used because timer delays vary.
    EXPECT_GE(rig.sounds, 2);
    // a new interval restarts the timer with that period
    rig.notes.setKontrolAraligi(60000);
    const int before = rig.sounds;
    runFor(150);
    EXPECT_EQ(rig.sounds, before);
    rig.notes.setActive(false);
    // Once inactive, even a short interval produces no further checks.
    rig.notes.setKontrolAraligi(40);
    runFor(150);
    EXPECT_EQ(rig.sounds, before);
}
