#pragma once

#include <QKeySequence>
#include <QLineEdit>

namespace tervona {

// "Kısayol": records the key combination pressed in it and shows its text
// form; Backspace or Delete alone clears it.
class ShortcutField : public QLineEdit {
    Q_OBJECT
public:
    explicit ShortcutField(QWidget* parent = nullptr);

    // The text form as the tools files keep it; empty for none.
    QString shortcutText() const { return text_; }
    void setShortcutText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};

} // namespace tervona
