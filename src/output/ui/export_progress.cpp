/*
 * Shows an export's progress on a grid's status bar for as long as the object lives. The
 * constructor puts the statement in the first panel and remembers that panel's old text. It then
 * lays a progress bar over the status bar, with its maximum read from the row count panel. advance
 * moves the bar, and the destructor deletes it and puts the old text back.
 */
#include "output/ui/export_progress.h"

#include "output/export_commands.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace tervona {

ExportProgressBar::ExportProgressBar(QStatusBar* bar, QLabel* firstPanel, QLabel* countPanel,
                                     const QString& statement)
    : firstPanel_(firstPanel)
{
    // Without a status bar no bar is made, so progress_ stays null and advance returns at once.
    if (!bar)
        return;
    if (firstPanel) {
        firstText_ = firstPanel->text();
        firstPanel->setText(statement);
    }
    progress_ = new QProgressBar(bar);
    progress_->setObjectName(QStringLiteral("exportProgress"));
    progress_->setTextVisible(false);
    // With no count panel the range is 0 to 0, which Qt shows as a busy bar rather than a fill.
    progress_->setRange(0, countPanel ? ExportProgressMaximum(countPanel->text()) : 0);
    progress_->setValue(0);
    progress_->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; background: white; }"
                                            "QProgressBar::chunk { background: blue; }"));
    // Clamped at zero so that a status bar narrower than kLeft plus 2 pixels gives an empty bar
    // instead of a negative size.
    progress_->setGeometry(kLeft, 2, std::max(0, bar->width() - kLeft - 2), std::max(0, bar->height() - 4));
    progress_->show();
    progress_->raise();
    progress_->repaint();
}

ExportProgressBar::~ExportProgressBar()
{
    delete progress_;
    if (firstPanel_)
        firstPanel_->setText(firstText_);
}

void ExportProgressBar::advance(int rowsDone)
{
    if (!progress_)
        return;
    // A row count past the maximum leaves the bar where it last was.
    if (rowsDone <= progress_->maximum())
        progress_->setValue(rowsDone);
    // painted at once: the export runs without the event loop
    if (rowsDone % 200 == 0)
        progress_->repaint();
}

} // namespace tervona
