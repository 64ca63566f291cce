/*
 * Shows the toolbar as a dock widget whose buttons come from menu-derived definitions and sit on a
 * 65-pixel grid. rebuild loads a stored arrangement or makes the default one, and applyArrangement
 * docks or floats the bar and calls layoutButtons. layoutButtons asks columnsFor how many columns
 * the edge and size allow, and shows the buttons where PlaceButtons puts them. Buttons are made
 * lazily in button() and indexed both by name and by menu item. Position changes are saved through
 * a 400 ms single-shot timer, and rebuilding_ blocks every save while an arrangement is being
 * applied.
 */
#include "shell/mainwindow/speed_bar.h"

#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/speed_bar_file.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace tervona {

namespace {

// Each button is 61 pixels square, 4 less than its cell, which leaves the gap between neighbours.
constexpr int kButtonSide = kSpeedButtonSize - 4;  // 4 pixels between buttons

Qt::DockWidgetArea areaOf(SpeedBarArrangement::Dock dock)
{
    switch (dock) {
    case SpeedBarArrangement::Dock::Left:
        return Qt::LeftDockWidgetArea;
    case SpeedBarArrangement::Dock::Top:
        return Qt::TopDockWidgetArea;
    case SpeedBarArrangement::Dock::Bottom:
        return Qt::BottomDockWidgetArea;
    default:
        return Qt::RightDockWidgetArea;
    }
}

// The floating flag wins over the area, and any area other than the four sides counts as Right.
SpeedBarArrangement::Dock dockOf(Qt::DockWidgetArea area, bool floating)
{
    if (floating)
        return SpeedBarArrangement::Dock::Floating;
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return SpeedBarArrangement::Dock::Left;
    case Qt::TopDockWidgetArea:
        return SpeedBarArrangement::Dock::Top;
    case Qt::BottomDockWidgetArea:
        return SpeedBarArrangement::Dock::Bottom;
    default:
        return SpeedBarArrangement::Dock::Right;
    }
}

// A caption too wide for a button goes on two lines, broken between
// words; what still does not fit ends in an ellipsis.
QStringList ButtonCaptionLines(const QString& caption, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(caption) <= width)
        return {caption};
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString first;
    int used = 0;
    // The first word is always taken, even if it alone is too wide, and each further word only
    // while the line still fits. With the 57-pixel width that makeButton passes, "Cari Hesap
    // Listesi" splits into "Cari Hesap" and "Listesi" when only the first two words fit together.
    while (used < words.size()) {
        const QString longer = first.isEmpty() ? words.at(used) : first + u' ' + words.at(used);
        if (!first.isEmpty() && metrics.horizontalAdvance(longer) > width)
            break;
        first = longer;
        ++used;
    }
    // All remaining words share the second line, which is elided if it is still too wide; a single
    // over-wide word gives one elided line.
    const QString rest = words.mid(used).join(QLatin1Char(' '));
    QStringList lines{metrics.elidedText(first, Qt::ElideRight, width)};
    if (!rest.isEmpty())
        lines << metrics.elidedText(rest, Qt::ElideRight, width);
    return lines;
}

QToolButton* makeButton(const SpeedButton& b, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(b.name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(MenuIcon(b.imageIndex));
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(b.caption);
    button->setAutoRaise(true);
    QFont f = button->font();
    f.setPixelSize(11);
    button->setFont(f);
    // The short caption, when the item has a hint, is what gets wrapped, while the tooltip keeps
    // the full caption.
    const QStringList lines = ButtonCaptionLines(b.shortCaption.isEmpty() ? b.caption : b.shortCaption,
                                                 QFontMetrics(f), kButtonSide - 4);
    // Two text lines shrink the icon from 32 to 24 pixels so that icon and text still fit the
    // button's height.
    if (lines.size() > 1)
        button->setIconSize(QSize(24, 24));
    button->setText(lines.join(QLatin1Char('\n')));
    button->setProperty("menuItem", b.itemName);
    button->setProperty("menuTag", b.tag);
    button->hide();
    return button;
}

} // namespace

namespace {

// The bar's handle: a thin strip of grip dots to drag it by, in place of
// a title that a narrow bar could not show whole.
class SpeedBarGrip : public QWidget {
public:
    explicit SpeedBarGrip(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("SpeedBarGrip"));
        setFixedHeight(10);
        setToolTip(QStringLiteral("Araç Çubuğu"));
        setCursor(Qt::SizeAllCursor);
    }
    QSize sizeHint() const override { return {20, 10}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().mid().color());
        for (int x = 4; x < width() - 4; x += 4) {
            p.drawPoint(x, 3);
            p.drawPoint(x + 2, 6);
        }
    }
};

} // namespace

SpeedBar::SpeedBar(QMainWindow* mainWindow) : QDockWidget(mainWindow), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("SpeedBar1"));
    setWindowTitle(QStringLiteral("Araç Çubuğu"));
    setTitleBarWidget(new SpeedBarGrip(this));
    // Movable and floatable but not closable, so the frame offers no way to close the bar.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("SpeedBarButtons"));
    content_->installEventFilter(this);
    content_->setContextMenuPolicy(Qt::DefaultContextMenu);
    setWidget(content_);
    // Every move restarts this timer, so a drag or a burst of docking changes writes the file
    // once, 400 ms after it ends.
    saveLater_.setSingleShot(true);
    saveLater_.setInterval(400);
    connect(&saveLater_, &QTimer::timeout, this, [this] { save(); });
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { positionChanged(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { positionChanged(); });
    installEventFilter(this);
}

void SpeedBar::rebuild(const std::vector<SpeedSection>& sections, const QString& layoutFile)
{
    // While set, save returns at once and position changes start no timer, so applying the
    // arrangement cannot overwrite the file it was read from.
    rebuilding_ = true;
    qDeleteAll(buttons_);
    buttons_.clear();
    buttonsOfItem_.clear();
    buttonDefs_.clear();
    shown_.clear();
    sections_ = sections;
    file_ = layoutFile;
    for (const SpeedSection& section : sections_) {
        for (const SpeedButton& b : section.buttons) {
            if (!buttonDefs_.contains(b.name))  // an item in two places gets one button
                buttonDefs_.insert(b.name, b);
        }
    }
    const auto stored = file_.isEmpty() ? std::nullopt : LoadSpeedBarFile(file_);
    if (stored) {
        applyArrangement(KeepExistingButtons(*stored, sections_));
        rebuilding_ = false;
    } else {
        applyArrangement(DefaultSpeedBarArrangement(sections_));
        // rebuilding_ must be cleared first or save would return without writing; forcing the save
        // stores the default even during the first activation.
        rebuilding_ = false;
        save(true);
    }
}

void SpeedBar::reset()
{
    // With the file gone, rebuild falls back to the default arrangement and writes it anew.
    if (!file_.isEmpty())
        QFile::remove(file_);
    rebuild(sections_, file_);
}

void SpeedBar::customize()
{
    if (onCustomize)
        onCustomize();
}

QToolButton* SpeedBar::button(const QString& name)
{
    if (QToolButton* made = buttons_.value(name))
        return made;
    if (!buttonDefs_.contains(name))
        return nullptr;
    // Buttons are made when first needed: most of them are never shown.
    const SpeedButton& def = buttonDefs_[name];
    QToolButton* b = makeButton(def, content_);
    const QString item = def.itemName;
    connect(b, &QToolButton::clicked, this, [this, item] {
        if (onButton)
            onButton(item);
    });
    // An item that was disabled before its button was made still gets a disabled button.
    b->setEnabled(!disabledItems_.contains(item));
    buttons_.insert(name, b);
    buttonsOfItem_.insert(item, b);
    return b;
}

void SpeedBar::setButtonShown(const QString& name, bool shown)
{
    // Unknown names and requests that change nothing return early, so a name is never in the shown
    // list twice.
    if (!buttonDefs_.contains(name) || shown_.contains(name) == shown)
        return;
    if (shown)
        shown_ << name;
    else
        shown_.removeAll(name);
    layoutButtons();
}

void SpeedBar::moveButton(const QString& name, int steps)
{
    const int from = shown_.indexOf(name);
    if (from < 0)
        return;
    // The target is clamped to the list: in [A, B, C], moving C by -5 gives clamp(-3, 0, 2) = 0,
    // so the list becomes [C, A, B].
    const int to = std::clamp(from + steps, 0, int(shown_.size()) - 1);
    shown_.move(from, to);
    layoutButtons();
}

void SpeedBar::setButtonEnabled(const QString& itemName, bool enabled)
{
    if (enabled)
        disabledItems_.remove(itemName);
    else
        disabledItems_.insert(itemName);
    for (auto b = buttonsOfItem_.constFind(itemName); b != buttonsOfItem_.cend() && b.key() == itemName; ++b)
        b.value()->setEnabled(enabled);
}

bool SpeedBar::vertical() const
{
    // A floating bar counts as horizontal and lays its buttons out in rows.
    if (isFloating())
        return false;
    const Qt::DockWidgetArea area = mainWindow_->dockWidgetArea(const_cast<SpeedBar*>(this));
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

int SpeedBar::columnsFor(int count) const
{
    if (count <= 0)
        return 1;
    if (vertical()) {
        // as many rows as the height holds, as many columns as that needs
        // before the bar is laid out, the main window's height stands for its own
        const int height = content_->height() > kSpeedButtonSize ? content_->height() : mainWindow_->height() - 160;
        // For example, a 500-pixel content height gives (500 - 4) / 65 = 7 rows, so 10 buttons
        // need (10 + 6) / 7 = 2 columns.
        const int rows = std::max(1, (height - kSpeedGridTop) / kSpeedButtonSize);
        return std::max(1, (count + rows - 1) / rows);
    }
    // A horizontal or floating bar fits as many whole cells as its width allows: 700 pixels give
    // (700 - 2) / 65 = 10 columns.
    return std::max(1, (content_->width() - kSpeedGridLeft) / kSpeedButtonSize);
}

void SpeedBar::layoutButtons()
{
    // setMinimumSize and showing buttons can resize content_, whose Resize event comes back here
    // through eventFilter; the flag stops that re-entry.
    if (laying_)
        return;
    laying_ = true;
    for (QToolButton* b : std::as_const(buttons_))
        b->hide();
    const int columns = columnsFor(int(shown_.size()));
    const auto placed = PlaceButtons(shown_, columns);
    for (const auto& p : placed) {
        QToolButton* b = button(p.button);
        b->move(p.left, p.top);
        b->show();
    }
    const int rows = shown_.isEmpty() ? 1 : (int(shown_.size()) + columns - 1) / columns;
    if (vertical()) {
        content_->setMinimumSize(kSpeedGridLeft * 2 + kSpeedButtonSize * columns, 0);
    } else {
        // A floating bar is tall enough for every row, for example 3 rows need 8 + 195 = 203
        // pixels; docked at top or bottom, it is one row high.
        content_->setMinimumSize(kSpeedGridLeft * 2 + kSpeedButtonSize,
                                 kSpeedGridTop * 2 + kSpeedButtonSize * (isFloating() ? rows : 1));
    }
    laying_ = false;
}

SpeedBarArrangement SpeedBar::arrangement() const
{
    SpeedBarArrangement a;
    a.dock = dockOf(mainWindow_->dockWidgetArea(const_cast<SpeedBar*>(this)), isFloating());
    // Places are recomputed from the current column count, so the file matches what is on screen
    // rather than what was read.
    a.shown = PlaceButtons(shown_, columnsFor(int(shown_.size())));
    // Only a floating bar stores its size and position; a docked one keeps the zero defaults.
    if (isFloating()) {
        a.width = width();
        a.height = height();
        a.floatingLeft = x();
        a.floatingTop = y();
    }
    return a;
}

void SpeedBar::applyArrangement(const SpeedBarArrangement& a)
{
    shown_ = a.shownButtons();
    if (a.dock == SpeedBarArrangement::Dock::Floating) {
        setFloating(true);
        if (a.width > 0 && a.height > 0)
            setGeometry(a.floatingLeft, a.floatingTop, a.width, a.height);
    } else {
        setFloating(false);
        mainWindow_->addDockWidget(areaOf(a.dock), this);
    }
    show();
    // The bar is laid out after show so that columnsFor sees the area and sizes the bar now has.
    layoutButtons();
}

void SpeedBar::save(bool evenDuringFirstActivation)
{
    if (rebuilding_ || file_.isEmpty() || (!evenDuringFirstActivation && savingSuspended && savingSuspended()))
        return;
    SaveSpeedBarFile(file_, arrangement());
}

void SpeedBar::positionChanged()
{
    layoutButtons();
    if (!rebuilding_)
        saveLater_.start();
}

bool SpeedBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_) {
        switch (event->type()) {
        case QEvent::Resize:
            layoutButtons();
            break;
        case QEvent::MouseButtonDblClick:
            customize();
            return true;
        case QEvent::ContextMenu: {
            QMenu menu(this);
            menu.addAction(QStringLiteral("Araç Çubuğunu Düzenle"), this, [this] { customize(); });
            menu.addAction(QStringLiteral("Orjinal durumuna getir"), this, [this] {
                if (onReset)
                    onReset();
            });
            // The menu runs modally at the click's screen position, and the event is consumed so
            // it goes no further.
            menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
    } else if (watched == this && event->type() == QEvent::Move && isFloating() && !rebuilding_) {
        // Only floating moves are saved from here; docked positions arrive through
        // dockLocationChanged and topLevelChanged.
        saveLater_.start();
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace tervona
