/*
 * Draws and handles one desktop note. showNote() fills the labels from the notes manager's data.
 * The NoteWindowPort overrides let the manager read the shown date and time back from those
 * labels, show or hide the window, and start the alarm's blinking. Clicks on the bell icons, a
 * double click on the edit icon and the delete button are only passed on through the
 * onAcknowledge, onEdit and onDelete callbacks, each given this window.
 */
#include "utilities/ui/note_window.h"

#include "utilities/ui/note_icons.h"
#include "utilities/ui/note_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace tervona {

namespace {

// Fixed size, so the painted paper and its folded corner always match the layout.
constexpr QSize kNoteSize(220, 170);

QToolButton* iconButton(const QIcon& icon, const QString& name, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(hint);
    return b;
}

QLabel* noteLabel(const QString& text, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(parent);
    // Plain text, so markup in a note's text is shown as typed and not rendered.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}

} // namespace

NoteWindow::NoteWindow(const QString& fileName, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      fileName_(fileName)
{
    setObjectName(QStringLiteral("ZeNot1F"));
    setWindowTitle(fileName);
    setProperty("tag", kNoteWindowTag);
    // Shows the window without activating it, together with the WindowDoesNotAcceptFocus flag.
    // Closing the window also deletes it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kNoteSize);
    setFocusPolicy(Qt::NoFocus);

    alarmIcon_ = iconButton(NoteBellIcon(false), QStringLiteral("AlarmImage"), QString(), this);
    // The red bell starts hidden; the blink timer alone toggles it.
    blinkIcon_ = iconButton(NoteBellIcon(true), QStringLiteral("AlarmCalImage"), QString(), this);
    blinkIcon_->hide();
    // The edit icon is a label, not a button, so its double click is caught in eventFilter.
    editIcon_ = new QLabel(this);
    editIcon_->setObjectName(QStringLiteral("DuzenleImage"));
    editIcon_->setPixmap(NoteEditIcon().pixmap(20, 20));
    editIcon_->setToolTip(QStringLiteral("Duzenle"));
    editIcon_->setCursor(Qt::PointingHandCursor);
    editIcon_->installEventFilter(this);
    deleteButton_ = iconButton(NoteDeleteIcon(), QStringLiteral("SilButton"), QStringLiteral("Notu sil"), this);

    dateLabel_ = noteLabel(QString(), this);
    dateLabel_->setObjectName(QStringLiteral("TarihLabel"));
    timeLabel_ = noteLabel(QString(), this);
    timeLabel_->setObjectName(QStringLiteral("SaatLabel"));
    textLabel_ = noteLabel(QString(), this);
    textLabel_->setObjectName(QStringLiteral("NotLabel"));
    textLabel_->setWordWrap(true);
    textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(alarmIcon_);
    top->addWidget(blinkIcon_);
    top->addStretch();
    top->addWidget(editIcon_);
    top->addSpacing(4);
    top->addWidget(deleteButton_);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(4);
    facts->setVerticalSpacing(1);
    facts->addWidget(noteLabel(QStringLiteral("Tarih"), this, true), 0, 0);
    facts->addWidget(noteLabel(QStringLiteral(":"), this, true), 0, 1);
    facts->addWidget(dateLabel_, 0, 2);
    facts->addWidget(noteLabel(QStringLiteral("Saat"), this, true), 1, 0);
    facts->addWidget(noteLabel(QStringLiteral(":"), this, true), 1, 1);
    facts->addWidget(timeLabel_, 1, 2);
    facts->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 8, 10);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addLayout(facts);
    layout->addWidget(textLabel_, 1);

    blink_.setInterval(500);
    // Every 500 ms the red bell is shown or hidden, so it flashes once a second.
    connect(&blink_, &QTimer::timeout, this, [this] { blinkIcon_->setVisible(!blinkIcon_->isVisible()); });
    // A click on either bell, steady or blinking, asks the manager to acknowledge the alarm.
    const auto acknowledge = [this] {
        if (onAcknowledge)
            onAcknowledge(this);
    };
    connect(alarmIcon_, &QToolButton::clicked, this, acknowledge);
    connect(blinkIcon_, &QToolButton::clicked, this, acknowledge);
    connect(deleteButton_, &QToolButton::clicked, this, [this] {
        if (onDelete)
            onDelete(this);
    });
}

void NoteWindow::showNote(const QDate& date, const QTime& time, bool longTime, const QString& text, bool alarm)
{
    date_ = date;
    time_ = time;
    dateLabel_->setText(date.toString(kNoteDateFormat));
    timeLabel_->setText(time.toString(longTime ? kNoteLongTimeFormat : kNoteShortTimeFormat));
    textLabel_->setText(text);
    alarmIcon_->setVisible(alarm);
    // A note without an alarm also stops any blinking that is left over from earlier.
    if (!alarm)
        silence();
}

std::optional<QDate> NoteWindow::shownDate() const
{
    // Reads the date back from the label. An empty or unparsable text gives no date.
    const QDate d = QDate::fromString(dateLabel_->text(), kNoteDateFormat);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> NoteWindow::shownTime() const
{
    // The long format is tried first. "14:05:00" parses at once; "14:05" fails the long format and
    // parses with the short one.
    for (const QString& format : {kNoteLongTimeFormat, kNoteShortTimeFormat}) {
        const QTime t = QTime::fromString(timeLabel_->text(), format);
        if (t.isValid())
            return t;
    }
    return std::nullopt;
}

bool NoteWindow::alarmIconVisible() const
{
    // Tests the icon's own hidden flag, so the answer holds even while the note window itself is
    // not shown.
    return !alarmIcon_->isHidden();
}

void NoteWindow::showWithoutActivating()
{
    show();
    raise();
}

void NoteWindow::startBlinking()
{
    // A call while the timer is already running does not restart the flashing phase.
    if (!blink_.isActive())
        blink_.start();
}

void NoteWindow::silence()
{
    blink_.stop();
    alarmIcon_->hide();
    blinkIcon_->hide();
}

QString NoteWindow::shownText() const
{
    return textLabel_->text();
}

// Paints yellow paper with a top band 26 px high and a folded lower-right corner 18 px on each
// side.
void NoteWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on pixel centres, so it stays sharp with
    // antialiasing.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal fold = 18;
    QPainterPath paper;
    paper.moveTo(r.topLeft());
    paper.lineTo(r.topRight());
    paper.lineTo(r.right(), r.bottom() - fold);
    paper.lineTo(r.right() - fold, r.bottom());
    paper.lineTo(r.bottomLeft());
    paper.closeSubpath();
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(255, 244, 150));
    shade.setColorAt(1, QColor(252, 229, 100));
    g.setPen(QPen(QColor(200, 170, 60), 1));
    g.setBrush(shade);
    g.drawPath(paper);
    g.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 26), QColor(250, 215, 80));
    QPainterPath corner;
    corner.moveTo(r.right(), r.bottom() - fold);
    corner.lineTo(r.right() - fold, r.bottom() - fold);
    corner.lineTo(r.right() - fold, r.bottom());
    corner.closeSubpath();
    g.setBrush(QColor(225, 195, 70));
    g.drawPath(corner);
}

void NoteWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // Keeps the offset from the window's corner to the grab point. mouseMoveEvent subtracts
        // it, so the point grabbed stays under the cursor.
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void NoteWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset_);
}

void NoteWindow::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

bool NoteWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editIcon_ && event->type() == QEvent::MouseButtonDblClick) {
        if (onEdit)
            onEdit(this);
        // The double click is consumed even when onEdit is unset, so the label never sees it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tervona
