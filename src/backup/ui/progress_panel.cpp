/*
 * Shows the progress of a long job: a bold heading, a framed status label holding the latest line,
 * and a read-only log of every line, capped at 5000 blocks. start() sets the heading and clears
 * the log, and each show() then writes the trimmed line to both the label and the log.
 */
#include "backup/ui/progress_panel.h"

#include "uicore/window_parts.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tervona {

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    heading_ = MakePlainLabel(QString(), this);
    heading_->setObjectName(QStringLiteral("IslemBaslik"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    status_ = MakePlainLabel(QString(), this);
    status_->setObjectName(QStringLiteral("Durum"));
    status_->setWordWrap(true);
    status_->setFrameShape(QFrame::StyledPanel);
    // Leaves room for two wrapped text lines plus 8 pixels of padding.
    status_->setMinimumHeight(status_->fontMetrics().height() * 2 + 8);
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("SunucuSatirlari"));
    lines_->setReadOnly(true);
    lines_->setMaximumBlockCount(5000);
    column->addWidget(heading_);
    column->addWidget(status_);
    column->addWidget(lines_, 1);
}

void ProgressPanel::start(const QString& heading, const QString& status)
{
    heading_->setText(heading);
    lines_->clear();
    show(status);
}

void ProgressPanel::show(const QString& line)
{
    status_->setText(line.trimmed());
    lines_->appendPlainText(line.trimmed());
    // Lets the window repaint while the caller keeps the GUI thread busy; keyboard and mouse input
    // stays queued instead of reaching the dialog midway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString ProgressPanel::status() const
{
    return status_->text();
}

} // namespace tervona
