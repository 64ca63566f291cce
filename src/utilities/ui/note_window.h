#pragma once

#include "utilities/notes_module.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace tervona {

// The mark every note window carries, by which the notes find their own
// windows among those of the main window.
inline constexpr int kNoteWindowTag = 115;

// ZeNot1F, one note on the desktop: a small frameless window on top of
// all others, moved by dragging its body, never taking the focus when it
// appears. It shows the date, the time, the text and the alarm icons; the
// edit icon (double click) and the delete button ask the notes manager.
class NoteWindow : public QWidget, public NoteWindowPort {
    Q_OBJECT
public:
    NoteWindow(const QString& fileName, QWidget* owner);

    // What the window shows. longTime: the time with seconds, as notes
    // read from their file show it.
    void showNote(const QDate& date, const QTime& time, bool longTime, const QString& text, bool alarm);

    QString noteFileName() const override { return fileName_; }
    std::optional<QDate> shownDate() const override;
    std::optional<QTime> shownTime() const override;
    bool alarmIconVisible() const override;
    bool isShown() const override { return isVisible(); }
    void showWithoutActivating() override;
    void hideNote() override { hide(); }
    void startBlinking() override;
    QPoint position() const override { return pos(); }

    bool isBlinking() const { return blink_.isActive(); }
    // Stops the blinking and hides both alarm icons.
    void silence();
    QString shownText() const;

    // Set by the notes manager.
    std::function<void(NoteWindow*)> onAcknowledge;
    std::function<void(NoteWindow*)> onEdit;
    std::function<void(NoteWindow*)> onDelete;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fileName_;
    QDate date_;
    QTime time_;
    QLabel* dateLabel_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QToolButton* alarmIcon_ = nullptr;
    QToolButton* blinkIcon_ = nullptr;
    QLabel* editIcon_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
    QTimer blink_;
    QPoint dragOffset_;
    bool dragging_ = false;
};

} // namespace tervona
