/*
 * Connects the notes module to the note windows, keeping one NoteWindow for each loaded note file
 * as a direct child of the owner widget, tagged so that windows() can find it again. The
 * constructor installs the default runDialog, the default screenArea and the alarm hook.
 * setParentForm must come before any loading or adding, because owner() throws when there is no
 * owner. start hands the folder and the old file to the module, loads the windows, then activates
 * the module. Each window's acknowledge, edit and delete callbacks come back here and go through
 * the module, which reads and writes the note files.
 */
#include "utilities/ui/note_windows.h"

#include "uicore/form_registry.h"
#include "utilities/note_file.h"
#include "utilities/ui/note_dialog.h"
#include "utilities/ui/note_window.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

#include <stdexcept>

namespace tervona {

NoteWindows::NoteWindows(NotesModule& notes) : notes_(notes)
{
    runDialog = [](NoteDialog* dialog) { return ShowFormModal(dialog); };
    screenArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen, notes are fitted into a fixed 1024x768 area.
        return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    };
    // The hook captures this and plays the sound owned here, which is why the destructor empties
    // the hooks.
    notes_.hooks.playAlarm = [this] { sound_.play(); };
}

NoteWindows::~NoteWindows()
{
    // Deactivates the module first, then empties every hook. Each hook installed here captures
    // this and would point at a destroyed object afterwards.
    notes_.setActive(false);
    notes_.hooks = {};
}

void NoteWindows::setParentForm(QWidget* owner, std::function<QString()> sessionLabel)
{
    // owner_ is a QPointer, so it reads null once the widget is destroyed, and owner() then throws
    // just as it does when no owner was set.
    owner_ = owner;
    notes_.hooks.sessionLabel = std::move(sessionLabel);
    // Hands the module its windows as NoteWindowPort pointers, found afresh by windows() on every
    // call.
    notes_.hooks.noteWindows = [this] {
        std::vector<NoteWindowPort*> ports;
        for (NoteWindow* w : windows())
            ports.push_back(w);
        return ports;
    };
}

QWidget* NoteWindows::owner() const
{
    // This is the guard the loading and adding paths rely on: without a live owner they stop here,
    // before touching any window.
    if (!owner_)
        throw std::runtime_error(kNoOwnerError.toStdString());
    return owner_;
}

std::vector<NoteWindow*> NoteWindows::windows() const
{
    std::vector<NoteWindow*> found;
    if (!owner_)
        return found;
    // Only direct children with the note tag count. remove() sets a window's tag to 0, so that
    // window drops out of this list before its deferred deletion runs.
    for (NoteWindow* w : owner_->findChildren<NoteWindow*>(Qt::FindDirectChildrenOnly))
        if (w->property("tag").toInt() == kNoteWindowTag)
            found.push_back(w);
    return found;
}

void NoteWindows::start(const QString& notesFolder, const QString& oldNotesFile)
{
    // The folder and the old notes file reach the module before loading, which reads the note file
    // names from it. Activation comes last, once the windows exist.
    notes_.setNotDizini(notesFolder);
    notes_.EskiNotKaydet(oldNotesFile);
    NotlariYukle();
    notes_.setActive(true);
}

NoteWindow* NoteWindows::makeWindow(const QString& fileName)
{
    // The owner takes the window as a Qt child and deletes it with itself. owner() throws here
    // when there is none.
    auto* window = new NoteWindow(fileName, owner());
    window->onAcknowledge = [this](NoteWindow* w) { acknowledge(w); };
    window->onEdit = [this](NoteWindow* w) { edit(w); };
    window->onDelete = [this](NoteWindow* w) { remove(w); };
    return window;
}

QPoint NoteWindows::placeOnScreen(QPoint saved, QSize window, const QRect& screen)
{
    // A note saved on a larger screen comes back whole, 5 pixels from the
    // edge it crossed; one above or left of the screen comes back to its edge.
    QPoint at = saved;
    // Worked example: a 1024x768 screen has bottom() 767 and right() 1023. A 200x100 window saved
    // at (900, 700) exceeds the y limit of 668 and the x limit of 824, so it comes back at (819,
    // 663). A window taller than the screen gets a negative y from this step, and the max with
    // screen.top() below then puts it at the top edge.
    if (at.y() > screen.bottom() + 1 - window.height())
        at.setY(screen.bottom() + 1 - window.height() - 5);
    if (at.x() > screen.right() + 1 - window.width())
        at.setX(screen.right() + 1 - window.width() - 5);
    at.setY(std::max(at.y(), screen.top()));
    at.setX(std::max(at.x(), screen.left()));
    return at;
}

void NoteWindows::NotlariYukle()
{
    // This call is made only for its throw, so a missing owner stops the method before any
    // existing window is deleted.
    owner();
    // Reloading replaces every tagged window, so a second call never leaves duplicates.
    for (NoteWindow* w : windows())
        delete w;
    for (const QString& name : notes_.noteFileNames()) {
        const std::optional<NoteContent> note = notes_.readNote(name);
        // A file that cannot be read as a note, or whose note has no time, gets no window.
        if (!note || !note->time())
            continue;  // not a note: skipped
        NoteWindow* window = makeWindow(name);
        const QPoint saved(note->left, note->top);
        const QRect screen = screenArea();
        window->move(placeOnScreen(saved, window->size(), screen));
        window->showNote(note->date(), *note->time(), true, note->text, note->alarm);
        // A hidden note still gets its window, filled but not shown, so that showing or editing
        // can reach it later.
        if (note->shown)
            window->showWithoutActivating();
    }
}

void NoteWindows::YeniNotEkle()
{
    owner();
    // The dialog's deletion is left to runDialog, which by its header contract shows the dialog
    // modally and deletes it.
    auto* dialog = new NoteDialog(owner_);
    if (dress)
        dress(dialog);
    std::optional<QString> saved;
    NoteDraft draft;
    // The lambda captures the locals saved and draft by reference. That holds only because
    // runDialog returns before this method does. saved receives the file name the module gives the
    // stored note, and the draft is kept so the new window can be filled without rereading the
    // file.
    dialog->save = [this, &saved, &draft](const NoteDraft& d) {
        saved = notes_.saveNote(d);
        draft = d;
        return saved.has_value();
    };
    // Both conditions are needed: a dialog that was accepted but whose save failed adds no window.
    if (runDialog(dialog) != QDialog::Accepted || !saved)
        return;
    NoteWindow* window = makeWindow(*saved);
    window->move(0, 0);
    // The hour and minute strings go through QString::toInt, which yields 0 for text that is not a
    // number.
    window->showNote(draft.date, QTime(draft.hour.toInt(), draft.minute.toInt()), false, draft.text, draft.alarm);
    window->showWithoutActivating();
}

void NoteWindows::edit(NoteWindow* window)
{
    const QString name = window->noteFileName();
    // No window change happens when the module does not offer the note for editing.
    const std::optional<NoteFile> file = notes_.noteForEditing(name);
    if (!file)
        return;
    auto* dialog = new NoteDialog(owner_);
    if (dress)
        dress(dialog);
    dialog->fillFrom(*file);
    bool alarmChecked = true;
    // finished is emitted on accept and on reject, so the alarm box is read from the dialog's last
    // state either way. If finished never fires, the value stays true and the alarm is not
    // silenced.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, &alarmChecked] { alarmChecked = dialog->draft().alarm; });
    // Saving reuses the window's file name, so the edited note replaces the existing file instead
    // of adding a new one.
    dialog->save = [this, name](const NoteDraft& d) { return notes_.saveNote(d, name).has_value(); };
    // The blinking state is taken before the dialog runs, since the window may change while the
    // dialog is open.
    const bool wasBlinking = window->isBlinking();
    QPointer<NoteWindow> guard(window);
    const int result = runDialog(dialog);
    // The window may be destroyed while the modal dialog runs, for example by a reload. The
    // QPointer then reads null and nothing more is touched.
    if (!guard)
        return;
    if (result == QDialog::Accepted) {
        // The file is reread so the window shows what was actually saved. A note without a valid
        // time leaves the window as it was.
        if (const std::optional<NoteContent> note = notes_.readNote(name); note && note->time()) {
            window->showNote(note->date(), *note->time(), true, note->text, note->alarm);
            if (note->shown)
                window->showWithoutActivating();
            else
                window->hide();
        }
    }
    // Only a window that was blinking before the dialog, and whose alarm box ended unchecked, is
    // silenced. This also applies when the dialog was cancelled.
    if (wasBlinking && !alarmChecked)
        window->silence();
}

void NoteWindows::acknowledge(NoteWindow* window)
{
    // The window stops blinking at once, and the module then records the acknowledgement against
    // the note file.
    window->silence();
    notes_.acknowledge(window->noteFileName());
}

void NoteWindows::remove(NoteWindow* window)
{
    QPointer<NoteWindow> guard(window);
    // askAndDelete may show a modal question, during which the window can be destroyed. The guard
    // catches that case, and a refused deletion leaves the window untouched.
    if (!notes_.askAndDelete(window->noteFileName()) || !guard)
        return;
    // the window goes once its button's click is over; meanwhile it is no note
    guard->setProperty("tag", 0);
    guard->hide();
    guard->deleteLater();
}

} // namespace tervona
