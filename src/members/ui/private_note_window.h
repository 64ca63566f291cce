#pragma once

#include <QDialog>

namespace tervona {

class DataSet;

// "Özel Notlar": the member's private note OZELNOT (at most 200
// characters). Typing puts the member into edit state; the note is saved
// with the member on the card. Esc and "Kapat" close it.
class PrivateNoteWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrivateNoteWindow(DataSet& members, QWidget* parent = nullptr);
};

} // namespace tervona
