#pragma once

#include "utilities/note_content.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;

namespace tervona {

class NoteFile;

// ZeNot2F, "Not Kayıt": the date, hour and minute, "Alarm", "Görünsün"
// and the text of one note. "Kaydet" (F2) hands the draft to save, which
// closes the dialog when it gives true; "Vazgeç" and Esc close without
// saving.
class NoteDialog : public QDialog {
    Q_OBJECT
public:
    // A new note: today, the first hour and minute, no alarm, shown.
    explicit NoteDialog(QWidget* parent = nullptr);
    // Filled from a note's file; "Görünsün" visible.
    void fillFrom(const NoteFile& file);

    NoteDraft draft() const;
    std::function<bool(const NoteDraft&)> save;

    static QStringList hourEntries();
    static QStringList minuteEntries();

private:
    void trySave();

    QDateEdit* date_ = nullptr;
    QComboBox* hour_ = nullptr;
    QComboBox* minute_ = nullptr;
    QCheckBox* alarm_ = nullptr;
    QCheckBox* shown_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace tervona
