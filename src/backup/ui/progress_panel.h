#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tervona {

// The panel a backup, restore or maintenance shows while it works: a
// heading, the status line with the latest line and, under it, the lines
// so far. Each line lets the window repaint.
class ProgressPanel : public QWidget {
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    void start(const QString& heading, const QString& status);
    void show(const QString& line);
    QString status() const;

private:
    QLabel* heading_;
    QLabel* status_;
    QPlainTextEdit* lines_;
};

} // namespace tervona
