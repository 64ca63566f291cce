#pragma once

#include "utilities/notes_module.h"
#include "utilities/ui/alarm_sound.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace tervona {

class NoteDialog;
class NoteWindow;

// The windows of the notes: one note window per note file, owned by the
// main window, and the note dialog. Handed the notes module, it answers
// its hooks (the note windows, the alarm sound).
class NoteWindows {
public:
    explicit NoteWindows(NotesModule& notes);
    ~NoteWindows();
    NoteWindows(const NoteWindows&) = delete;
    NoteWindows& operator=(const NoteWindows&) = delete;

    NotesModule& notes() const { return notes_; }

    // The owner of every note window (ParentForm); its session label is
    // read by the alarm check.
    void setParentForm(QWidget* owner, std::function<QString()> sessionLabel);

    // Dresses the note dialog before it is shown.
    std::function<void(QWidget*)> dress;
    // Shows the note dialog modally and deletes it; gives its result.
    // Tests answer it themselves.
    std::function<int(NoteDialog*)> runDialog;
    // The screen area a loaded note must fit into; the primary screen's
    // unless a test gives another.
    std::function<QRect()> screenArea;

    // The first activation: the notes folder, the old notes file of the
    // program folder, loading, the alarm check started.
    void start(const QString& notesFolder, const QString& oldNotesFile);

    void YeniNotEkle();
    void NotlariYukle();
    void NotlariGoster() { notes_.NotlariGoster(); }
    void NotlariGizle() { notes_.NotlariGizle(); }
    void TumNotlariKaydet() { notes_.TumNotlariKaydet(); }

    std::vector<NoteWindow*> windows() const;

    // Where a note saved at `saved` comes back on the given screen.
    static QPoint placeOnScreen(QPoint saved, QSize window, const QRect& screen);

private:
    QWidget* owner() const;
    NoteWindow* makeWindow(const QString& fileName);
    void edit(NoteWindow* window);
    void acknowledge(NoteWindow* window);
    void remove(NoteWindow* window);

    NotesModule& notes_;
    QPointer<QWidget> owner_;
    AlarmSound sound_;
};

} // namespace tervona
