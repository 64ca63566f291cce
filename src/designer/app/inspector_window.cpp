/*
 * Shows the object list combo and a fixed column of kRowCount property rows. Each row is a raised
 * frame with a name label and a value label. Texts, visibility and choices come from
 * InspectorRows, and edits go back through apply, chooseFont and chooseColour. At most one row is
 * open at a time: its frame is sunken and an editor widget is created over its value, tracked by
 * openRow_ and editor_ and deleted on close. The window filters events for the row parts and
 * editors: clicks open rows, resizes re-lay values and the editor, Up/Down step through shown rows
 * and Enter applies combos. It refreshes on InspectorRows::refreshed and on DesignSession's
 * item-list and selection signals.
 */
#include "inspector_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona::designer {

namespace {

// Values and editors start 82 pixels into the 20-pixel-high frame; the name label fills the part
// to the left of that.
constexpr int kRowHeight = 20;
constexpr int kEditorLeft = 82;

} // namespace

InspectorWindow::InspectorWindow(DesignSession& session, InspectorRows& rows, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), rows_model_(rows)
{
    setObjectName(QStringLiteral("TInspectorF"));
    setWindowTitle(QStringLiteral("Nesneler"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    objectList_ = new QComboBox(this);
    objectList_->setObjectName(QStringLiteral("objectList"));
    layout->addWidget(objectList_);

    auto* rowsBox = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rowsBox);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    // Rows are numbered from 1, as rowInfo and InspectorRows use them; row r lives at rows_[r -
    // 1].
    for (int r = 1; r <= kRowCount; ++r) {
        RowWidgets& w = rows_[size_t(r - 1)];
        w.frame = new QFrame;
        w.frame->setObjectName(QStringLiteral("row_%1").arg(r));
        w.frame->setFixedHeight(kRowHeight);
        w.frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        auto* name = new QLabel(QString::fromUtf8(rowInfo(r).name), w.frame);
        name->setObjectName(QStringLiteral("rowName"));
        name->setGeometry(4, 0, kEditorLeft - 6, kRowHeight);
        w.value = new QLabel(w.frame);
        w.value->setObjectName(QStringLiteral("rowValue"));
        // All three parts are filtered, so a click on the frame, the name or the value opens the
        // row.
        for (QWidget* part : {static_cast<QWidget*>(w.frame), static_cast<QWidget*>(name), static_cast<QWidget*>(w.value)})
            part->installEventFilter(this);
        rowsLayout->addWidget(w.frame);
    }
    rowsLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rowsBox);
    layout->addWidget(scroll, 1);

    connect(&rows_model_, &InspectorRows::refreshed, this, &InspectorWindow::refreshRows);
    connect(&session_, &DesignSession::itemListChanged, this, &InspectorWindow::rebuildObjectList);
    connect(&session_, &DesignSession::selectionChanged, this, &InspectorWindow::showSelectionInList);
    // The entry's data holds the item id, which is looked up again. An id that is no longer in the
    // session gives -1 and is ignored.
    connect(objectList_, &QComboBox::activated, this, [this](int i) {
        const int index = session_.indexOfId(objectList_->itemData(i).toULongLong());
        if (index >= 0)
            session_.pressItem(index, false);
    });
    rebuildObjectList();
    refreshRows();
}

void InspectorWindow::rebuildObjectList()
{
    objectList_->clear();
    for (int i = 0; i < session_.itemCount(); ++i)
        objectList_->addItem(session_.item(i).caption, QVariant::fromValue(session_.itemId(i)));
    showSelectionInList();
}

void InspectorWindow::showSelectionInList()
{
    const int focus = session_.focusItem();
    // -1 leaves the combo blank when the selection is not items or there is no focus item.
    objectList_->setCurrentIndex(session_.selectionKind() == SelectionKind::Items && focus >= 0 ? focus : -1);
    objectList_->setEnabled(rows_model_.objectListEnabled());
}

void InspectorWindow::refreshRows()
{
    for (int r = 1; r <= kRowCount; ++r) {
        RowWidgets& w = rows_[size_t(r - 1)];
        w.value->setText(rows_model_.text(r));
        // Inset by 2 pixels on each side of the editor area, and kept at least 10 pixels wide.
        w.value->setGeometry(kEditorLeft + 2, 0, std::max(10, w.frame->width() - kEditorLeft - 4), kRowHeight);
        w.frame->setVisible(rows_model_.shown(r));
    }
    // If a refresh hides the open row, its editor is closed.
    if (openRow_ && !rows_model_.shown(openRow_)) {
        closeEditor();
        return;
    }
    // Drop-down editors follow their row; a text box being typed in keeps its text.
    if (auto* combo = qobject_cast<QComboBox*>(editor_)) {
        // Keeps the combo's signals quiet while it is refilled and reset.
        const QSignalBlocker block(combo);
        // Only field-list rows change their choices on refresh; other combos keep the list built
        // when they were opened.
        if (rowInfo(openRow_).editor == RowEditor::FieldList) {
            combo->clear();
            combo->addItems(rows_model_.choices(openRow_));
        }
        if (combo->isEditable())
            combo->setEditText(rows_model_.text(openRow_));
        else
            combo->setCurrentIndex(combo->findText(rows_model_.text(openRow_)));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor_); edit && !edit->hasFocus()) {
        edit->setText(rows_model_.text(openRow_));
    }
    showSelectionInList();
}

void InspectorWindow::closeEditor()
{
    if (openRow_)
        rows_[size_t(openRow_ - 1)].frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (editor_) {
        editor_->hide();
        // Deletion is deferred to the event loop, so closing from within one of the editor's own
        // signal handlers does not destroy it in mid-call.
        editor_->deleteLater();
        editor_ = nullptr;
    }
    // openRow_ == 0 means no row is open.
    openRow_ = 0;
}

QWidget* InspectorWindow::makeEditor(int r)
{
    QWidget* parent = rows_[size_t(r - 1)].frame;
    const RowEditor kind = rowInfo(r).editor;
    switch (kind) {
    case RowEditor::Number:
    case RowEditor::Text: {
        auto* edit = new QLineEdit(rows_model_.text(r), parent);
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { applyOpenRow(edit->text()); });
        edit->selectAll();
        edit->installEventFilter(this);
        return edit;
    }
    case RowEditor::Font:
    case RowEditor::Colour: {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* text = new QLineEdit(rows_model_.text(r), box);
        // Font and colour values can only change through the "..." button; chooseFont takes no row
        // number, while chooseColour takes the row.
        text->setReadOnly(true);
        text->installEventFilter(this);
        auto* button = new QToolButton(box);
        button->setObjectName(QStringLiteral("rowDialogButton"));
        button->setText(QStringLiteral("..."));
        button->setFixedWidth(kRowHeight);
        layout->addWidget(text, 1);
        layout->addWidget(button);
        // setFocus on the box lands on the text. Its key presses then reach the filter with
        // parent() == editor_.
        box->setFocusProxy(text);
        box->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, r, kind] {
            if (kind == RowEditor::Font)
                rows_model_.chooseFont();
            else
                rows_model_.chooseColour(r);
        });
        return box;
    }
    default: {
        auto* combo = new QComboBox(parent);
        combo->addItems(rows_model_.choices(r));
        // Table names may be typed freely; NoInsert keeps them out of the list. Other combos
        // select the entry matching the current text, or none.
        if (kind == RowEditor::TableList) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setEditText(rows_model_.text(r));
        } else {
            combo->setCurrentIndex(combo->findText(rows_model_.text(r)));
        }
        // A choice from the list applies at once; Enter is handled in eventFilter.
        connect(combo, &QComboBox::activated, this, [this, combo](int) { applyOpenRow(combo->currentText()); });
        combo->installEventFilter(this);
        return combo;
    }
    }
}

void InspectorWindow::openRow(int r)
{
    // Out-of-range or hidden rows are ignored, and the current editor stays open.
    if (r < 1 || r > kRowCount || !rows_model_.shown(r))
        return;
    closeEditor();
    openRow_ = r;
    rows_[size_t(r - 1)].frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    editor_ = makeEditor(r);
    editor_->setObjectName(QStringLiteral("rowEditor"));
    placeEditor();
    editor_->show();
    editor_->setFocus();
}

void InspectorWindow::placeEditor()
{
    if (!editor_)
        return;
    const QFrame* frame = rows_[size_t(openRow_ - 1)].frame;
    editor_->setGeometry(kEditorLeft, 0, std::max(10, frame->width() - kEditorLeft), frame->height());
}

void InspectorWindow::applyOpenRow(const QString& text)
{
    // r is saved because apply may refresh and close or change the open row. The text is rewritten
    // only if the same row is still open with a line edit.
    const int r = openRow_;
    rows_model_.apply(r, text);
    if (auto* edit = qobject_cast<QLineEdit*>(editor_); edit && openRow_ == r) {
        // Shows the model's own text for the value and selects it for the next entry.
        edit->setText(rows_model_.text(r));
        edit->selectAll();
    }
}

void InspectorWindow::step(int direction)
{
    // Scans from the open row in the given direction, skipping hidden rows, and stops at either
    // end without wrapping. For example, with row 3 open and rows 4 and 5 hidden, Down opens row
    // 6. With no row open, Down starts at row 1.
    for (int r = openRow_ + direction; r >= 1 && r <= kRowCount; r += direction)
        if (rows_model_.shown(r)) {
            openRow(r);
            return;
        }
}

void InspectorWindow::takeFocus()
{
    activateWindow();
    if (openRow_) {
        editor_->setFocus();
        return;
    }
    for (int r = 1; r <= kRowCount; ++r)
        if (rows_model_.shown(r)) {
            openRow(r);
            return;
        }
}

bool InspectorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int r = 1; r <= kRowCount; ++r) {
            const RowWidgets& w = rows_[size_t(r - 1)];
            // Matches the frame and its direct children: the labels and a line-edit or combo
            // editor.
            if (watched == w.frame || watched->parent() == w.frame) {
                // Clicks on the open row or its editor do not reopen it, so text being typed is
                // kept.
                if (watched != editor_ && r != openRow_)
                    openRow(r);
                // The press is not consumed; the clicked widget still receives it.
                break;
            }
        }
    } else if (event->type() == QEvent::Resize) {
        for (RowWidgets& w : rows_)
            if (watched == w.frame)
                w.value->setGeometry(kEditorLeft + 2, 0, std::max(10, w.frame->width() - kEditorLeft - 4), kRowHeight);
        placeEditor();
    } else if (event->type() == QEvent::KeyPress && editor_ &&
               (watched == editor_ || watched->parent() == editor_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Up/Down are consumed even in combos, where they would otherwise change the choice.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            step(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        auto* combo = qobject_cast<QComboBox*>(editor_);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && combo) {
            // Enter in a combo applies only if it is editable or has an entry chosen, and is
            // always consumed. Line edits apply through returnPressed.
            if (combo->isEditable() || combo->currentIndex() >= 0)
                applyOpenRow(combo->currentText());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InspectorWindow::closeEvent(QCloseEvent* event)
{
    // Closing is refused until allowClosing, so the inspector cannot be closed on its own.
    if (closingAllowed_)
        event->accept();
    else
        event->ignore();
}

} // namespace tervona::designer
