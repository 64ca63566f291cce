#pragma once

#include "utilities/note_content.h"

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace tervona {

// One note window as the notes' rules see it.
class NoteWindowPort {
public:
    virtual ~NoteWindowPort() = default;
    virtual QString noteFileName() const = 0;
    // The date and time the window shows; empty when they cannot be read.
    virtual std::optional<QDate> shownDate() const = 0;
    virtual std::optional<QTime> shownTime() const = 0;
    virtual bool alarmIconVisible() const = 0;
    virtual bool isShown() const = 0;
    // Shows the window without taking the focus from the window in use.
    virtual void showWithoutActivating() = 0;
    virtual void hideNote() = 0;
    virtual void startBlinking() = 0;
    virtual QPoint position() const = 0;
};

struct NotesHooks {
    // The note windows of the main window; unset while there is no main
    // window to own them.
    std::function<std::vector<NoteWindowPort*>()> noteWindows;
    // The main window's session label.
    std::function<QString()> sessionLabel;
    // Plays the alarm sound once, without waiting for it.
    std::function<void()> playAlarm;
};

inline const QString kLoggedOffLabel = QStringLiteral("Oturum Kapalı");
inline const QString kNoOwnerError = QStringLiteral("ParentForm belirtilmemiş...");
inline const QString kNoteFileMissing = QStringLiteral("Not Dosyası bulunamadı. Silinmiş olabilir!..");
inline const QString kInvalidNoteTime = QStringLiteral("Geçersiz tarih girdiniz.");
inline const QString kDeleteNoteQuestion = QStringLiteral("Not Silinsin mi?");

// The workstation's desktop notes: one file per note in the notes folder,
// the conversion of the old single notes file, and the alarm check that
// runs every KontrolAraligi milliseconds while Active. The windows are
// given through the hooks; the clock and the random part of new file
// names can be replaced.
class NotesModule {
public:
    NotesModule();
    NotesModule(const NotesModule&) = delete;
    NotesModule& operator=(const NotesModule&) = delete;

    NotesHooks hooks;
    std::function<QDateTime()> now;
    std::function<int()> random;  // 0 to 9999

    // The notes folder, ending in a separator.
    void setNotDizini(const QString& folder);
    const QString& NotDizini() const { return folder_; }
    QString notePath(const QString& fileName) const { return folder_ + fileName; }
    bool noteFileExists(const QString& fileName) const;

    bool Active() const { return active_; }
    void setActive(bool active);
    int KontrolAraligi() const { return interval_; }
    void setKontrolAraligi(int milliseconds);

    // Turns the old notes file into note files, then deletes it; a missing
    // file does nothing. A broken record ends the conversion after the
    // notes written so far. When a note file cannot be written, the notes
    // of this pass are taken back and the old file stays. Gives the number
    // of notes written.
    int EskiNotKaydet(const QString& oldFile);

    // The note files of the folder, by name (in order of creation).
    QStringList noteFileNames() const;
    std::optional<NoteContent> readNote(const QString& fileName) const;

    // The note dialog's save: nothing when the hour or minute is missing
    // (the user is told). A new note gets a new file name; an edited one
    // keeps its file's lines and position. Gives the file name.
    std::optional<QString> saveNote(const NoteDraft& draft, const QString& fileName = QString());

    // The note's file for the edit dialog; nothing when it is gone (the
    // user is told).
    std::optional<NoteFile> noteForEditing(const QString& fileName);

    // Acknowledging an alarm: D_ALARM False; false when the file is gone
    // (the user is told).
    bool acknowledge(const QString& fileName);

    // Asks "Not Silinsin mi?" (No preselected); Yes deletes the file and
    // gives true, so the window goes too.
    bool askAndDelete(const QString& fileName);

    // One alarm check now; gives the number of notes found due.
    int checkAlarms();

    void NotlariGoster();
    void NotlariGizle();
    void TumNotlariKaydet();

private:
    std::vector<NoteWindowPort*> ownedWindows() const;
    void writeKey(const QString& fileName, const QString& key, const QString& value) const;

    QString folder_;
    bool active_ = false;
    int interval_ = 30000;
    QTimer timer_;
};

} // namespace tervona
