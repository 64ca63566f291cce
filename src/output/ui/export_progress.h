#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QString>

class QStatusBar;

namespace tervona {

// The progress of an export on a grid's status bar: a blue bar from 230
// pixels from the left to 2 pixels before the right end, the statement in
// the first panel, the maximum taken from the row count panel. The bar
// goes and the first panel's text comes back when the object goes. Without
// a status bar nothing is shown.
class ExportProgressBar {
public:
    ExportProgressBar(QStatusBar* bar, QLabel* firstPanel, QLabel* countPanel, const QString& statement);
    ~ExportProgressBar();
    ExportProgressBar(const ExportProgressBar&) = delete;
    ExportProgressBar& operator=(const ExportProgressBar&) = delete;

    void advance(int rowsDone);
    QProgressBar* bar() const { return progress_; }

    static constexpr int kLeft = 230;

private:
    QPointer<QProgressBar> progress_;
    QPointer<QLabel> firstPanel_;
    QString firstText_;
};

} // namespace tervona
