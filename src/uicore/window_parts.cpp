/*
 * Helpers that build and tune the program's windows: captions, styled title strips, narrow and
 * read-only line edits, self-fitting grids, and Enter acting like Tab. EnterMovesFocus installs a
 * filter that consumes plain Enter keys and calls FocusNext. FocusNext walks the focus chain to
 * the next enabled, visible widget of the same window that accepts Tab focus. FitColumns connects
 * the model's change signals to a queued refit, so sizing runs after the change has been processed
 * rather than inside the model's signal.
 */
#include "uicore/window_parts.h"

#include "common/user_dialogs.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QApplication>
#include <QTableView>
#include <QWidget>

namespace tervona {

namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Any modifier other than the keypad flag, such as Shift, Ctrl or Alt, leaves the key to
        // the field itself.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        FocusNext(static_cast<QWidget*>(watched));
        // Returning true stops the key from reaching the watched widget.
        return true;
    }
};

bool takesKeyboardFocus(const QWidget* w)
{
    // A widget with a focus proxy is skipped, since focus given to it would be passed on
    // elsewhere.
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy();
}

} // namespace

QString ProgramWindowCaption()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // Main windows with an empty title are passed over; with none left, the application title
        // is used.
        if (qobject_cast<const QMainWindow*>(widget) && !widget->windowTitle().isEmpty())
            return widget->windowTitle();
    }
    return applicationTitle();
}

void DressWindow(QWidget* window, const std::function<void(QWidget*)>& dress)
{
    if (dress)
        dress(window);
    else
        window->setWindowTitle(ProgramWindowCaption());
}

QLabel* MakePlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeTitleStrip(const QString& title, QWidget* parent)
{
    QLabel* strip = MakePlainLabel(title, parent);
    strip->setObjectName(QStringLiteral("BaslikPanel"));
    strip->setAutoFillBackground(true);
    strip->setStyleSheet(QStringLiteral("background-color: #1f4e79; color: white; padding: 8px;"));
    QFont f = strip->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    strip->setFont(f);
    return strip;
}

QWidget* MakePictureTitleStrip(const QString& title, QWidget* parent, QLabel** titleLabel)
{
    auto* strip = new QWidget(parent);
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    QLabel* label = MakeTitleStrip(title, strip);
    auto* image = new QLabel(strip);
    image->setObjectName(QStringLiteral("ImageTOP"));
    image->setAutoFillBackground(true);
    // The picture label copies the strip's style sheet, so both share one background across the
    // row.
    image->setStyleSheet(label->styleSheet());
    line->addWidget(image);
    // Stretch 1 gives all spare width to the title and leaves the picture at its own size.
    line->addWidget(label, 1);
    if (titleLabel)
        *titleLabel = label;
    return strip;
}

void EnterMovesFocus(QWidget* field)
{
    // The filter is parented to the field, so it is deleted with it.
    field->installEventFilter(new EnterFilter(field));
}

namespace {

void fitNow(QTableView* grid)
{
    grid->resizeColumnsToContents();
    // sizing to the contents takes the stretch off the last column
    grid->horizontalHeader()->setStretchLastSection(false);
    // Turning the flag off and on again makes the header stretch the last column over the
    // remaining width afresh.
    grid->horizontalHeader()->setStretchLastSection(true);
}

} // namespace

void FitColumns(QTableView* grid)
{
    // Rows read later, as the grid scrolls, widen the columns too.
    QAbstractItemModel* model = grid->model();
    // Queued, so several signals from one change each post a refit that runs later; the grid as
    // context object drops them if it is destroyed.
    const auto fit = [grid] { QMetaObject::invokeMethod(grid, [grid] { fitNow(grid); }, Qt::QueuedConnection); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, grid, fit);
    fitNow(grid);
}

void MakeNarrow(QLineEdit* edit, int characters)
{
    const QFontMetrics fm = edit->fontMetrics();
    // The width of that many W characters plus 12 pixels for frame and padding. For example, 4
    // characters at 10 pixels per W give 52.
    edit->setMaximumWidth(fm.horizontalAdvance(QString(characters, QLatin1Char('W'))) + 12);
    // The Maximum horizontal policy lets the layout shrink the box but not grow it.
    edit->setSizePolicy(QSizePolicy::Maximum, edit->sizePolicy().verticalPolicy());
}

void MakeShownOnly(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette p = edit->palette();
    // The text area takes the window colour, so the box reads as a label rather than an input.
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    edit->setPalette(p);
}

void FocusNext(QWidget* from)
{
    // The focus chain is circular, so the loop ends on returning to from; if no candidate is
    // found, the focus stays where it is.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        // The chain can reach widgets of other windows, and those are skipped.
        if (w->window() == from->window() && takesKeyboardFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace tervona
