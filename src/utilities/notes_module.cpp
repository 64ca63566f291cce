/*
 * Keeps the notes folder and, through NotesHooks, the note windows, and applies the note rules to
 * both. For files it reads, saves, acknowledges and deletes notes and converts the old notes file;
 * for windows it shows and hides them, saves their positions and checks alarms. Single keys are
 * changed through writeKey, which loads the whole file and saves it back, so the other keys
 * survive. The QTimer calls checkAlarms only after setActive(true); now and random feed every new
 * file name and every due check, so replacing them makes both repeatable.
 */
#include "utilities/notes_module.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "utilities/note_alarm.h"
#include "utilities/note_file_name.h"
#include "utilities/note_text.h"
#include "utilities/old_notes_file.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <stdexcept>

namespace tervona {

NotesModule::NotesModule()
    : now([] { return QDateTime::currentDateTime(); }),
      random([] { return int(QRandomGenerator::global()->bounded(10000)); })
{
    // The interval is set here, but the timer stays stopped until setActive(true).
    timer_.setInterval(interval_);
    QObject::connect(&timer_, &QTimer::timeout, [this] { checkAlarms(); });
}

void NotesModule::setNotDizini(const QString& folder)
{
    folder_ = folder;
    // A separator is appended so notePath can join folder and name directly; an empty folder stays
    // empty, leaving notePath with the bare file name.
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')) && !folder_.endsWith(QDir::separator()))
        folder_ += QDir::separator();
}

bool NotesModule::noteFileExists(const QString& fileName) const
{
    // An empty name is refused because notePath("") would name the folder itself.
    return !fileName.isEmpty() && QFile::exists(notePath(fileName));
}

void NotesModule::setActive(bool active)
{
    active_ = active;
    if (active_)
        timer_.start(interval_);
    else
        timer_.stop();
}

void NotesModule::setKontrolAraligi(int milliseconds)
{
    // Zero or negative intervals become 1 ms; restarting an active timer makes the new interval
    // count from now.
    interval_ = std::max(1, milliseconds);
    timer_.setInterval(interval_);
    if (active_)
        timer_.start(interval_);
}

int NotesModule::EskiNotKaydet(const QString& oldFile)
{
    QFile file(oldFile);
    if (!file.exists())
        return 0;
    QStringList written;
    if (file.open(QIODevice::ReadOnly)) {
        EnsureFolder(folder_);
        // record by record, so a file of any size reads in bounded steps
        while (true) {
            // Each chunk read here is exactly one record, so DecodeOldNotes yields one record and
            // front() is never taken from an empty list.
            const QByteArray bytes = file.read(kOldNoteRecordSize);
            if (bytes.size() < kOldNoteRecordSize)
                break;  // the end, or a broken last record: the conversion stops
            const OldNoteRecord record = DecodeOldNotes(bytes).records.front();
            // NewNoteFileName looks at the folder, so a name written earlier in this pass is not
            // drawn again, even within one millisecond.
            const QString name = NewNoteFileName(folder_, now(), random);
            if (!OldNoteToNoteFile(record).save(notePath(name))) {
                // A note that cannot be written (a full disk, a folder that
                // cannot be made) must not cost the old file: it stays for
                // the next start, and what this pass wrote goes again.
                for (const QString& done : written)
                    QFile::remove(notePath(done));
                return 0;
            }
            written.append(name);
        }
        file.close();
    }
    // This is also reached after a short last record, so those bytes go with the file.
    file.remove();
    return int(written.size());
}

QStringList NotesModule::noteFileNames() const
{
    // Without a folder nothing is listed, rather than the working directory.
    if (folder_.isEmpty())
        return {};
    QDir dir(folder_);
    QStringList names;
    // Sorted by name, and names begin with date and time, so this is creation order; hidden files
    // count too, and the suffix test below takes INI in any case.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.suffix().compare(QLatin1String("INI"), Qt::CaseInsensitive) == 0)
            names.append(entry.fileName());
    return names;
}

std::optional<NoteContent> NotesModule::readNote(const QString& fileName) const
{
    NoteFile file;
    if (!file.load(notePath(fileName)))
        return std::nullopt;
    return ReadNoteContent(file);
}

std::optional<QString> NotesModule::saveNote(const NoteDraft& draft, const QString& fileName)
{
    if (draft.hour.isEmpty() || draft.minute.isEmpty()) {
        userDialogs().information(QStringLiteral("Bilgi"), kInvalidNoteTime);
        return std::nullopt;
    }
    const bool newNote = fileName.isEmpty();
    EnsureFolder(folder_);
    // A new note draws its name only after the folder exists, so the collision check sees the real
    // folder.
    const QString name = newNote ? NewNoteFileName(folder_, now(), random) : fileName;
    NoteFile file;
    // An edited note starts from its current file, so keys the draft does not write are kept.
    if (!newNote)
        file.load(notePath(name));
    WriteNoteDraft(file, draft, newNote);
    if (!file.save(notePath(name)))
        throw std::runtime_error(("Not dosyası yazılamadı: " + notePath(name)).toStdString());
    return name;
}

std::optional<NoteFile> NotesModule::noteForEditing(const QString& fileName)
{
    NoteFile file;
    // A missing file and one that will not load give the same message.
    if (!noteFileExists(fileName) || !file.load(notePath(fileName))) {
        userDialogs().information(QStringLiteral("Dikkat"), kNoteFileMissing);
        return std::nullopt;
    }
    return file;
}

bool NotesModule::acknowledge(const QString& fileName)
{
    if (!noteFileExists(fileName)) {
        userDialogs().information(QStringLiteral("Dikkat"), kNoteFileMissing);
        return false;
    }
    writeKey(fileName, kNoteAlarm, NoteBoolWord(false));
    return true;
}

bool NotesModule::askAndDelete(const QString& fileName)
{
    if (userDialogs().askYesNo(QuestionCaption(), kDeleteNoteQuestion, DialogAnswer::No) != DialogAnswer::Yes)
        return false;
    QFile::remove(notePath(fileName));
    return true;
}

std::vector<NoteWindowPort*> NotesModule::ownedWindows() const
{
    // Unlike checkAlarms, which gives 0 without the hook, the show, hide and save passes call this
    // before their try blocks, so this error reaches their caller.
    if (!hooks.noteWindows)
        throw std::runtime_error(kNoOwnerError.toStdString());
    return hooks.noteWindows();
}

void NotesModule::writeKey(const QString& fileName, const QString& key, const QString& value) const
{
    // Does nothing for a missing or unloadable file, and changes only the one key otherwise.
    if (!noteFileExists(fileName))
        return;
    NoteFile file;
    if (file.load(notePath(fileName))) {
        file.setValue(key, value);
        file.save(notePath(fileName));
    }
}

int NotesModule::checkAlarms()
{
    if (!hooks.noteWindows)
        return 0;
    // An error ends this check without a word; the next one runs as usual.
    try {
        // A logged-off session shows no alarms; an unset sessionLabel counts as logged on.
        if (hooks.sessionLabel && hooks.sessionLabel() == kLoggedOffLabel)
            return 0;
        const QDateTime moment = now();
        int due = 0;
        for (NoteWindowPort* note : hooks.noteWindows()) {
            // A note is due only with its alarm icon visible and a date and time NoteIsDue accepts
            // against the single moment taken for this whole check.
            if (!note->alarmIconVisible() || !NoteIsDue(note->shownDate(), note->shownTime(), moment))
                continue;
            ++due;
            if (!note->isShown()) {
                note->showWithoutActivating();
                writeKey(note->noteFileName(), kNoteShown, NoteBoolNumber(true));
            }
            // Every due note blinks, whether it was already shown or was just brought up.
            note->startBlinking();
        }
        // The sound plays once per check, however many notes are due.
        if (due > 0 && hooks.playAlarm)
            hooks.playAlarm();
        return due;
    } catch (const std::exception&) {
        return 0;
    }
}

void NotesModule::NotlariGoster()
{
    const auto windows = ownedWindows();
    // An error ends the pass without a word.
    try {
        for (NoteWindowPort* note : windows) {
            if (note->isShown())
                continue;
            note->showWithoutActivating();
            // This pass writes the word form, where checkAlarms writes "-1" for the same key.
            writeKey(note->noteFileName(), kNoteShown, NoteBoolWord(true));
        }
    } catch (const std::exception&) {
    }
}

void NotesModule::NotlariGizle()
{
    const auto windows = ownedWindows();
    // An error ends the pass without a word.
    try {
        for (NoteWindowPort* note : windows) {
            if (!note->isShown())
                continue;
            note->hideNote();
            writeKey(note->noteFileName(), kNoteShown, NoteBoolWord(false));
        }
    } catch (const std::exception&) {
    }
}

void NotesModule::TumNotlariKaydet()
{
    const auto windows = ownedWindows();
    // An error ends the pass without a word: the program is closing.
    try {
        for (NoteWindowPort* note : windows) {
            const QString name = note->noteFileName();
            if (!noteFileExists(name))
                continue;
            NoteFile file;
            if (!file.load(notePath(name)))
                continue;
            const QPoint at = note->position();
            // Top takes the window's y and left its x; the file's other keys stay as loaded.
            file.setValue(kNoteTop, QString::number(at.y()));
            file.setValue(kNoteLeft, QString::number(at.x()));
            file.save(notePath(name));
        }
    } catch (const std::exception&) {
    }
}

} // namespace tervona
