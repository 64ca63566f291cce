// Note windows and the note dialog off-screen: loading, placing, the new
// note, editing, the alarm with a clock of the test's own, acknowledging
// and deleting.
#include "utilities/ui/note_dialog.h"
#include "utilities/ui/note_window.h"
#include "utilities/ui/note_windows.h"

#include "common/scripted_dialogs.h"
#include "file_bytes.h"
#include "find_child.h"
#include "screenshots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// A fixed date that the rig's clock starts on, so alarm and date checks never depend on the real
// calendar.
const QDate kToday(2026, 12, 13);

// Members are built in declaration order, so `notes` exists before `windows{notes}` takes it and
// `dialogs` exists before `use{dialogs}`; they are destroyed in reverse, so the windows go before
// the module they hold.
struct NotesRig {
    QTemporaryDir dir;
    QWidget owner;
    QLabel session{QStringLiteral("Yetkili")};
    NotesModule notes;
    NoteWindows windows{notes};
    // The module reads the time through `notes.now`, so a test moves time just by assigning this
    // field before calling checkAlarms.
    QDateTime clock{kToday, QTime(10, 0)};
    // Counts calls to the alarm hook in place of a real sound, so a test can check how many times
    // an alarm check played it.
    int sounds = 0;
    ScriptedDialogs dialogs;
    // While the rig lives, messages and questions from the note code are recorded in `dialogs` and
    // answered by it, which the tests read back through texts() and answer().
    ScopedUserDialogs use{dialogs};

    // Without setParentForm the operations throw, as the last tests show, so the rig gives an
    // owner before anything is loaded and fixes the screen area to 1366×768 so placement does not
    // depend on the machine running the test.
    NotesRig()
    {
        owner.setObjectName(QStringLiteral("AnaF"));
        owner.resize(800, 600);
        owner.show();
        notes.now = [this] { return clock; };
        // The session text is read each time it is needed, so changing the label's text changes
        // what the next checkAlarms call sees.
        windows.setParentForm(&owner, [this] { return session.text(); });
        notes.hooks.playAlarm = [this] { ++sounds; };
        windows.screenArea = [] { return QRect(0, 0, 1366, 768); };
        notes.setNotDizini(folder());
        // The folder is created after it is set, and every test writes its note files there before
        // loading.
        QDir().mkpath(folder());
    }
    // Ends with a slash, so callers append a bare file name to get a path.
    QString folder() const { return dir.path() + QStringLiteral("/Notlar/"); }
    void write(const QString& name, const QByteArray& bytes) { writeBytes(folder() + name, bytes); }
    QByteArray read(const QString& name) { return readBytes(folder() + name); }
    // Linear search by file name; gives null when no window was made for that file, as for a note
    // skipped during loading.
    NoteWindow* window(const QString& name)
    {
        for (NoteWindow* w : windows.windows())
            if (w->noteFileName() == name)
                return w;
        return nullptr;
    }
};

// Builds CRLF-ended lines in the order D_UST (top), D_SOL (left), D_TARIH, D_SAAT1 (hour), D_SAAT2
// (minute), then appends `more` unchanged; the result is Latin-1, so each byte of `more` is one
// character. For example, noteBytes(40, 60, d, "15", "30") starts "D_UST=40\r\nD_SOL=60\r\n".
QByteArray noteBytes(int top, int left, qint64 day, const char* hour, const char* minute, const char* more = "")
{
    return QStringLiteral("D_UST=%1\r\nD_SOL=%2\r\nD_TARIH=%3\r\nD_SAAT1=%4\r\nD_SAAT2=%5\r\n%6")
        .arg(top)
        .arg(left)
        .arg(day)
        .arg(QLatin1String(hour), QLatin1String(minute), QString::fromLatin1(more))
        .toLatin1();
}

// Stored dates are day counts from 1899-12-30: 1899-12-31 is 1 and 1900-01-01 is 2.
qint64 dayOf(QDate d)
{
    return QDate(1899, 12, 30).daysTo(d);
}

} // namespace

TEST(NoteWindows, LoadingPlacesShowsAndSkips)
{
    NotesRig rig;
    // The "^M" separators in D_NOT become CRLF line breaks in the shown text, and the two high
    // bytes are read as single-byte characters.
    rig.write(QStringLiteral("1.INI"), noteBytes(40, 60, dayOf(kToday), "15", "30", "D_NOT=bir^Miki^M\xFC\xE7\r\n"));
    // Saved far outside the 1366×768 area, hidden and with the alarm off, to test both clamping
    // and hidden loading.
    rig.write(QStringLiteral("2.INI"), noteBytes(1500, 2000, dayOf(kToday), "09", "00", "D_GOSTER=0\r\nD_ALARM=0\r\n"));
    // Hour 99 makes the loader skip this note entirely, so no window exists for it.
    rig.write(QStringLiteral("3.INI"), noteBytes(10, 10, dayOf(kToday), "99", "00"));
    rig.write(QStringLiteral("4.INI"), noteBytes(-900, -40, dayOf(kToday), "08", "00"));
    // The explicit length of 10 keeps the embedded zero byte and the bytes after it in the file.
    rig.write(QStringLiteral("5.INI"), QByteArray("\xFF\x00\x01garbage", 10));
    rig.write(QStringLiteral("not-a-note.txt"), "D_UST=0\r\n");
    rig.windows.NotlariYukle();

    // Four windows come from 1, 2, 4 and 5: 3.INI is skipped for its hour and the .txt file is not
    // loaded as a note.
    ASSERT_EQ(rig.windows.windows().size(), 4u);
    EXPECT_EQ(rig.window(QStringLiteral("3.INI")), nullptr);
    NoteWindow* first = rig.window(QStringLiteral("1.INI"));
    ASSERT_NE(first, nullptr);
    // The position is (left, top), so D_SOL=60 and D_UST=40 give QPoint(60, 40).
    EXPECT_EQ(first->pos(), QPoint(60, 40));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->shownText(), QStringLiteral("bir\r\niki\r\nüç"));
    EXPECT_EQ(FindChild<QLabel>(first, QStringLiteral("TarihLabel"))->text(), QStringLiteral("13.12.2026"));
    EXPECT_EQ(FindChild<QLabel>(first, QStringLiteral("SaatLabel"))->text(), QStringLiteral("15:30:00"));
    EXPECT_TRUE(first->alarmIconVisible());
    EXPECT_EQ(first->property("tag").toInt(), kNoteWindowTag);
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(first->testAttribute(Qt::WA_ShowWithoutActivating));

    // saved on a larger screen: back whole, 5 pixels from the edges
    NoteWindow* far = rig.window(QStringLiteral("2.INI"));
    // Clamped so the whole window fits with a 5-pixel margin: for a window 200 wide, x would be
    // 1366 − 200 − 5 = 1161.
    EXPECT_EQ(far->pos(), QPoint(1366 - far->width() - 5, 768 - far->height() - 5));
    EXPECT_FALSE(far->isVisible());
    EXPECT_FALSE(far->alarmIconVisible());
    // Negative saved coordinates are clamped to the screen's top-left corner.
    EXPECT_EQ(rig.window(QStringLiteral("4.INI"))->pos(), QPoint(0, 0));
    // the broken file is a note with every default
    EXPECT_EQ(FindChild<QLabel>(rig.window(QStringLiteral("5.INI")), QStringLiteral("SaatLabel"))->text(),
              QStringLiteral("08:00:00"));
    SaveScreenshot(first, QStringLiteral("note_window"));

    // loading again replaces the windows
    rig.windows.NotlariYukle();
    // Still 4, not 8: loading again drops the old windows before making new ones.
    EXPECT_EQ(rig.windows.windows().size(), 4u);
}

TEST(NoteWindows, NewNoteThroughTheDialog)
{
    NotesRig rig;
    // The hook gets ownership of the dialog, hence the unique_ptr, and its return value is the
    // dialog's result code.
    rig.windows.runDialog = [&](NoteDialog* dialog) {
        std::unique_ptr<NoteDialog> owned(dialog);
        // The visibility option is hidden for a new note; the editing test shows it for an
        // existing one.
        EXPECT_FALSE(FindChild<QCheckBox>(dialog, QStringLiteral("GorunsunCheck"))->isVisibleTo(dialog));
        auto* hour = FindChild<QComboBox>(dialog, QStringLiteral("SaatCombo"));
        // The hour list has 24 entries that start at 08 and wrap around to end at 07.
        EXPECT_EQ(hour->count(), 24);
        EXPECT_EQ(hour->itemText(0), QStringLiteral("08"));
        EXPECT_EQ(hour->itemText(23), QStringLiteral("07"));
        EXPECT_EQ(FindChild<QComboBox>(dialog, QStringLiteral("DakikaCombo"))->count(), 12);
        // A new note's date starts at the real current date, not at the rig's clock, so the test
        // sets it to kToday itself.
        EXPECT_EQ(FindChild<QDateEdit>(dialog, QStringLiteral("TarihEdit"))->date(), QDate::currentDate());
        FindChild<QDateEdit>(dialog, QStringLiteral("TarihEdit"))->setDate(kToday);
        hour->setCurrentText(QStringLiteral("14"));
        FindChild<QComboBox>(dialog, QStringLiteral("DakikaCombo"))->setCurrentText(QStringLiteral("35"));
        FindChild<QCheckBox>(dialog, QStringLiteral("AlarmCheck"))->setChecked(true);
        FindChild<QPlainTextEdit>(dialog, QStringLiteral("HatirlatmaMemo"))->setPlainText(QStringLiteral("Aidat\nlistesi\nbasılacak"));
        dialog->show();
        SaveScreenshot(dialog, QStringLiteral("note_dialog"));
        dialog->activateWindow();
        // The dialog must be active before the F2 key press, or the key would not reach it; F2
        // accepts the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_F2);
        return dialog->result();
    };
    rig.windows.YeniNotEkle();
    ASSERT_EQ(rig.windows.windows().size(), 1u);
    NoteWindow* note = rig.windows.windows().front();
    // A new note window is placed at the top-left corner.
    EXPECT_EQ(note->pos(), QPoint(0, 0));
    EXPECT_TRUE(note->isVisible());
    // Right after creation the time shows without seconds; after a reload it shows "14:35:00".
    EXPECT_EQ(FindChild<QLabel>(note, QStringLiteral("SaatLabel"))->text(), QStringLiteral("14:35"));
    const QByteArray file = rig.read(note->noteFileName());
    // Memo line breaks are saved as "^M" and the text is written in a single-byte encoding.
    EXPECT_TRUE(file.contains("D_NOT=Aidat^Mlistesi^Mbas\xFDlacak\r\n")) << file.constData();
    // A checked alarm is written as -1.
    EXPECT_TRUE(file.contains("D_ALARM=-1\r\n"));

    // after a reload the text shows as three lines
    rig.windows.NotlariYukle();
    EXPECT_EQ(rig.windows.windows().front()->shownText(), QStringLiteral("Aidat\r\nlistesi\r\nbasılacak"));
    EXPECT_EQ(FindChild<QLabel>(rig.windows.windows().front(), QStringLiteral("SaatLabel"))->text(),
              QStringLiteral("14:35:00"));
}

TEST(NoteWindows, AlarmRingsBlinksAndIsAcknowledged)
{
    NotesRig rig;
    // Note a is from yesterday and hidden, and b is from today; both are set for 15:00.
    rig.write(QStringLiteral("a.INI"), noteBytes(0, 0, dayOf(kToday.addDays(-1)), "15", "00", "D_GOSTER=0\r\n"));
    rig.write(QStringLiteral("b.INI"), noteBytes(0, 300, dayOf(kToday), "15", "00"));
    rig.windows.NotlariYukle();
    NoteWindow* a = rig.window(QStringLiteral("a.INI"));
    NoteWindow* b = rig.window(QStringLiteral("b.INI"));
    EXPECT_FALSE(a->isVisible());

    rig.clock = QDateTime(kToday, QTime(10, 0));
    // At 10:00 neither alarm is due yet.
    EXPECT_EQ(rig.notes.checkAlarms(), 0);
    rig.session.setText(QStringLiteral("Oturum Kapalı"));
    rig.clock = QDateTime(kToday, QTime(15, 1));
    // Even when the alarm time has passed, nothing rings while the session label reads "Oturum
    // Kapalı".
    EXPECT_EQ(rig.notes.checkAlarms(), 0);
    EXPECT_FALSE(a->isVisible());

    rig.session.setText(QStringLiteral("Yetkili"));
    // Both notes ring but the sound plays once per check, not once per note; a hidden ringing note
    // is shown and its D_GOSTER is rewritten as -1.
    EXPECT_EQ(rig.notes.checkAlarms(), 2);
    EXPECT_EQ(rig.sounds, 1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isBlinking());
    EXPECT_TRUE(b->isBlinking());
    EXPECT_TRUE(rig.read(QStringLiteral("a.INI")).contains("D_GOSTER=-1\r\n"));
    auto* blink = FindChild<QToolButton>(a, QStringLiteral("AlarmCalImage"));
    const bool before = blink->isVisible();
    QTest::qWait(650);
    // The blinking toggles the icon's visibility on a timer, so after 650 ms it must differ from
    // what it was.
    EXPECT_NE(blink->isVisible(), before);
    SaveScreenshot(a, QStringLiteral("note_ringing"));

    // Clicking the alarm icon acknowledges the alarm: blinking stops, the icon hides, and the file
    // gets D_ALARM=False.
    QTest::mouseClick(FindChild<QToolButton>(a, QStringLiteral("AlarmImage")), Qt::LeftButton);
    EXPECT_FALSE(a->isBlinking());
    EXPECT_FALSE(a->alarmIconVisible());
    EXPECT_TRUE(blink->isHidden());
    EXPECT_TRUE(rig.read(QStringLiteral("a.INI")).contains("D_ALARM=False\r\n"));
    EXPECT_EQ(rig.notes.checkAlarms(), 1);  // only b rings on
}

TEST(NoteWindows, EditingAConvertedNoteWithAnOddMinute)
{
    NotesRig rig;
    // Minute 37 is not one of the dialog's minute entries, which is what the edit below has to
    // handle.
    rig.write(QStringLiteral("a.INI"), noteBytes(0, 0, dayOf(kToday), "09", "37", "D_ALARM=-1\r\nD_NOT=eski^Mnot\r\n"));
    rig.windows.NotlariYukle();
    NoteWindow* note = rig.window(QStringLiteral("a.INI"));
    int runs = 0;
    rig.windows.runDialog = [&](NoteDialog* dialog) {
        std::unique_ptr<NoteDialog> owned(dialog);
        ++runs;
        auto* minute = FindChild<QComboBox>(dialog, QStringLiteral("DakikaCombo"));
        // The minute does not match any entry, so no minute is selected.
        EXPECT_EQ(minute->currentIndex(), -1);
        EXPECT_EQ(FindChild<QComboBox>(dialog, QStringLiteral("SaatCombo"))->currentText(), QStringLiteral("09"));
        EXPECT_EQ(FindChild<QPlainTextEdit>(dialog, QStringLiteral("HatirlatmaMemo"))->toPlainText(),
                  QStringLiteral("eski\nnot"));
        EXPECT_TRUE(FindChild<QCheckBox>(dialog, QStringLiteral("GorunsunCheck"))->isVisibleTo(dialog));
        dialog->show();
        QTest::mouseClick(FindChild<QPushButton>(dialog, QStringLiteral("KaydetBtn")), Qt::LeftButton);
        // Saving is refused while no minute is selected, and the dialog stays open after the
        // warning.
        EXPECT_TRUE(dialog->isVisible());  // refused: no minute
        minute->setCurrentText(QStringLiteral("40"));
        FindChild<QCheckBox>(dialog, QStringLiteral("AlarmCheck"))->setChecked(false);
        QTest::mouseClick(FindChild<QPushButton>(dialog, QStringLiteral("KaydetBtn")), Qt::LeftButton);
        return dialog->result();
    };
    rig.clock = QDateTime(kToday, QTime(12, 0));
    // At 12:00 the 09:37 alarm is due, so the note is blinking when the edit begins.
    rig.notes.checkAlarms();
    ASSERT_TRUE(note->isBlinking());
    // A double click on the edit image opens the dialog through runDialog.
    QTest::mouseDClick(FindChild<QLabel>(note, QStringLiteral("DuzenleImage")), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rig.dialogs.texts(), QStringList{QStringLiteral("Geçersiz tarih girdiniz.")});
    // Saving with the alarm unchecked stops the blinking and hides the icon; the file gets
    // D_ALARM=0, written right after D_SAAT2.
    EXPECT_FALSE(note->isBlinking());
    EXPECT_FALSE(note->alarmIconVisible());
    EXPECT_EQ(FindChild<QLabel>(note, QStringLiteral("SaatLabel"))->text(), QStringLiteral("09:40:00"));
    EXPECT_TRUE(rig.read(QStringLiteral("a.INI")).contains("D_SAAT2=40\r\nD_ALARM=0\r\n"));
}

TEST(NoteWindows, EditingOrAcknowledgingAGoneNoteWarns)
{
    NotesRig rig;
    rig.write(QStringLiteral("a.INI"), noteBytes(0, 0, dayOf(kToday), "09", "00"));
    rig.windows.NotlariYukle();
    NoteWindow* note = rig.window(QStringLiteral("a.INI"));
    // The file is removed after loading, so the window outlives its note.
    QFile::remove(rig.folder() + QStringLiteral("a.INI"));
    rig.windows.runDialog = [](NoteDialog* dialog) {
        delete dialog;
        ADD_FAILURE() << "no dialog for a gone note";
        return 0;
    };
    QTest::mouseDClick(FindChild<QLabel>(note, QStringLiteral("DuzenleImage")), Qt::LeftButton);
    QTest::mouseClick(FindChild<QToolButton>(note, QStringLiteral("AlarmImage")), Qt::LeftButton);
    // Editing and acknowledging each show the same missing-file message, and neither one reaches
    // runDialog.
    EXPECT_EQ(rig.dialogs.texts(), (QStringList{QStringLiteral("Not Dosyası bulunamadı. Silinmiş olabilir!.."),
                                                QStringLiteral("Not Dosyası bulunamadı. Silinmiş olabilir!..")}));
    EXPECT_FALSE(note->alarmIconVisible());
}

TEST(NoteWindows, DeleteAsksWithNoPreselected)
{
    NotesRig rig;
    rig.write(QStringLiteral("a.INI"), noteBytes(0, 0, dayOf(kToday), "09", "00"));
    rig.windows.NotlariYukle();
    NoteWindow* note = rig.window(QStringLiteral("a.INI"));
    // The recorded answer decides the delete question: No keeps both the window and the file.
    rig.dialogs.answer(DialogAnswer::No);
    QTest::mouseClick(FindChild<QToolButton>(note, QStringLiteral("SilButton")), Qt::LeftButton);
    EXPECT_EQ(rig.windows.windows().size(), 1u);
    EXPECT_TRUE(QFile::exists(rig.folder() + QStringLiteral("a.INI")));
    rig.dialogs.answer(DialogAnswer::Yes);
    // The window is deleted later through the event loop, so the guard turns null only after the
    // posted DeferredDelete events are sent.
    QPointer<NoteWindow> guard(note);
    QTest::mouseClick(FindChild<QToolButton>(note, QStringLiteral("SilButton")), Qt::LeftButton);
    EXPECT_TRUE(rig.windows.windows().empty());
    EXPECT_FALSE(QFile::exists(rig.folder() + QStringLiteral("a.INI")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST(NoteWindows, ShowHideAndPositionsGoToTheFiles)
{
    NotesRig rig;
    rig.write(QStringLiteral("a.INI"), noteBytes(10, 20, dayOf(kToday), "09", "00"));
    rig.windows.NotlariYukle();
    NoteWindow* note = rig.window(QStringLiteral("a.INI"));
    rig.windows.NotlariGizle();
    EXPECT_FALSE(note->isVisible());
    // Hiding writes D_GOSTER=False as the last line; showing writes True.
    EXPECT_TRUE(rig.read(QStringLiteral("a.INI")).endsWith("D_GOSTER=False\r\n"));
    rig.windows.NotlariGoster();
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(rig.read(QStringLiteral("a.INI")).endsWith("D_GOSTER=True\r\n"));
    note->move(500, 300);
    rig.windows.TumNotlariKaydet();
    // Saving all notes writes the current position as top then left: move(500, 300) gives
    // D_UST=300 and D_SOL=500.
    EXPECT_TRUE(rig.read(QStringLiteral("a.INI")).startsWith("D_UST=300\r\nD_SOL=500\r\n"));
}

TEST(NoteWindows, StartConvertsTheOldFileLoadsAndActivates)
{
    NotesRig rig;
    const QString old = rig.dir.filePath(QStringLiteral("not.dat"));
    writeBytes(old, QByteArray());
    // start converts the old file (empty here, so no notes), removes it, activates the module and
    // loads the folder.
    rig.windows.start(rig.folder(), old);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(rig.notes.Active());
    EXPECT_TRUE(rig.windows.windows().empty());
}

TEST(NoteWindows, WithoutOwnerTheOperationsFail)
{
    NotesModule notes;
    NoteWindows windows(notes);
    // Without an owner form the operations throw instead of making windows.
    EXPECT_THROW(windows.NotlariYukle(), std::runtime_error);
    EXPECT_THROW(windows.YeniNotEkle(), std::runtime_error);
    EXPECT_THROW(windows.NotlariGoster(), std::runtime_error);
}

TEST(NoteWindows, DraggingTheBodyMovesTheWindow)
{
    NotesRig rig;
    rig.write(QStringLiteral("a.INI"), noteBytes(100, 100, dayOf(kToday), "09", "00"));
    rig.windows.NotlariYukle();
    NoteWindow* note = rig.window(QStringLiteral("a.INI"));
    const QPoint start = note->pos();
    const QPointF local(60, 120);
    const QPointF global = note->mapToGlobal(local);
    // The events are sent directly, so the body's press, move and release handlers run without a
    // real mouse.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(note, &press);
    const QPointF to = global + QPointF(150, 40);
    // The move event carries the held left button in its button state; with no button held it
    // would not drag.
    QMouseEvent move(QEvent::MouseMove, local + QPointF(150, 40), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(note, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(note, &release);
    // The window moves by exactly the mouse's travel, (150, 40).
    EXPECT_EQ(note->pos(), start + QPoint(150, 40));
}
