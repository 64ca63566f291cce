/*
 * Lays out one part of the member card as a three-column grid: caption, editor and an optional
 * extra. Each row builder makes its editor, binds it through the FieldBinder and hands it to add.
 * add names it, sizes it, adds its caption and moves row_ on. code, button and remark go on row_ -
 * 1, so each must be called after the row it belongs to; finish stretches the row after the last
 * one. Two free helpers make read-only lookup boxes and swap combo items without signals.
 */
#include "members/ui/card_rows.h"

#include "uicore/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace tervona {

namespace {

// Filter for lookup boxes: it selects the whole text on focus, swallows Return and Enter, and lets
// all other events through.
class LookupFieldFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast is unchecked; MakeLookupField installs the filter only on a QLineEdit.
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // A click places the cursor after the focus arrives.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Returning true consumes the key, so neither the box nor later handlers see Enter.
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        return false;
    }
};

int textWidth(const QWidget* w, int characters)
{
    // Width of n capital W letters plus 12 pixels; code boxes use three.
    return w->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('W'))) + 12;
}

// Room for the usual length of a value, never more than the column holds.
void fitTo(QWidget* editor, int characters)
{
    // Lengths are held between 6 and 24 characters: maxLength 11 gives 11 average widths plus 24
    // px, and maxLength 100 gives 24.
    const int shown = std::clamp(characters, 6, 24);
    editor->setMinimumWidth(editor->fontMetrics().averageCharWidth() * shown + 24);
}

} // namespace

CardRows::CardRows(QWidget* part, FieldBinder& binder)
    : part_(part), binder_(binder), grid_(new QGridLayout(part))
{
    // Column 1, the editors, takes the spare width; captions and extras keep their own size.
    grid_->setColumnStretch(1, 1);
    grid_->setVerticalSpacing(3);
    grid_->setContentsMargins(6, 6, 6, 6);
}

void CardRows::add(const QString& caption, const QString& field, QWidget* editor)
{
    editor->setObjectName(field);
    // 32767 is QLineEdit's default maxLength, so only boxes given a length are sized by it; combo
    // boxes get room for 18 characters.
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && edit->maxLength() < 32767)
        fitTo(edit, edit->maxLength());
    else if (qobject_cast<QComboBox*>(editor))
        fitTo(editor, 18);
    lastCaption_ = MakePlainLabel(caption, part_);
    lastCaption_->setObjectName(field + QStringLiteral("Label"));
    // The buddy lets the caption's shortcut move focus to the editor.
    lastCaption_->setBuddy(editor);
    grid_->addWidget(lastCaption_, row_, 0);
    grid_->addWidget(editor, row_, 1);
    ++row_;
}

QLineEdit* CardRows::line(const QString& caption, const QString& field, TextCase textCase)
{
    auto* edit = new QLineEdit(part_);
    binder_.bind(edit, field, textCase);
    EnterMovesFocus(edit);
    add(caption, field, edit);
    return edit;
}

QLineEdit* CardRows::number(const QString& caption, const QString& field)
{
    auto* edit = new QLineEdit(part_);
    // An optional minus and up to 15 digits; the maximum length of 16 leaves room for the minus.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,15}")), edit));
    edit->setMaxLength(16);
    binder_.bind(edit, field, TextCase::AsTyped, 16);
    EnterMovesFocus(edit);
    add(caption, field, edit);
    return edit;
}

QLineEdit* CardRows::date(const QString& caption, const QString& field)
{
    auto* edit = new QLineEdit(part_);
    binder_.bindDate(edit, field);
    EnterMovesFocus(edit);
    add(caption, field, edit);
    // A date box gets at most 16 px over its minimum width and sits left instead of filling column
    // 1.
    edit->setMaximumWidth(edit->minimumWidth() + 16);
    grid_->setAlignment(edit, Qt::AlignLeft);
    return edit;
}

QLineEdit* CardRows::display(const QString& caption, const QString& field)
{
    auto* edit = new QLineEdit(part_);
    edit->setReadOnly(true);
    // ClickFocus keeps Tab from stopping on the box while a click can still select its text.
    edit->setFocusPolicy(Qt::ClickFocus);
    binder_.bind(edit, field);
    add(caption, field, edit);
    return edit;
}

QComboBox* CardRows::list(const QString& caption, const QString& field, const QStringList& items, TextCase textCase)
{
    auto* box = new QComboBox(part_);
    // Typed text stays in the box, but NoInsert keeps Enter from adding it to the items.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setMaxVisibleItems(16);
    binder_.bind(box, field, textCase);
    EnterMovesFocus(box);
    // Keys reach the inner line edit while typing, so both it and the combo box get the Enter
    // handling.
    EnterMovesFocus(box->lineEdit());
    add(caption, field, box);
    return box;
}

QPlainTextEdit* CardRows::note(const QString& caption, const QString& field, int maxLength, int lines)
{
    auto* edit = new QPlainTextEdit(part_);
    // Tab leaves the note instead of inserting a tab; the height fits the given number of lines
    // plus 12 px.
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 12);
    binder_.bind(edit, field, TextCase::AsTyped, maxLength);
    add(caption, field, edit);
    // A multi-line field's caption is aligned to its top line.
    lastCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return edit;
}

QCheckBox* CardRows::check(const QString& caption, const QString& field)
{
    auto* box = new QCheckBox(caption, part_);
    box->setObjectName(field);
    // The two texts are the column values passed for the box's two states.
    binder_.bind(box, field, QStringLiteral("1"), QStringLiteral("0"));
    EnterMovesFocus(box);
    // The box spans all three columns and carries its own text, so lastCaption_ is cleared and
    // cannot point to an earlier row's caption.
    grid_->addWidget(box, row_, 0, 1, 3);
    lastCaption_ = nullptr;
    ++row_;
    return box;
}

QLineEdit* CardRows::code(const QString& field)
{
    auto* edit = new QLineEdit(part_);
    edit->setObjectName(field);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(textWidth(edit, 3));
    binder_.bind(edit, field);
    // row_ - 1 is the row the last add placed.
    grid_->addWidget(edit, row_ - 1, 2);
    return edit;
}

QToolButton* CardRows::button(const QString& name, const QString& text, const QString& hint, int column)
{
    auto* b = new QToolButton(part_);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    // column defaults to 2; a larger one puts the button beyond a code box or remark.
    grid_->addWidget(b, row_ - 1, column);
    return b;
}

QLabel* CardRows::remark(const QString& text)
{
    QLabel* label = MakePlainLabel(text, part_);
    grid_->addWidget(label, row_ - 1, 2);
    return label;
}

void CardRows::finish()
{
    // The stretch on the empty row after the last keeps the rows packed at the top.
    grid_->setRowStretch(row_, 1);
}

void MakeLookupField(QLineEdit* edit)
{
    // Read-only: the text is set by the code that owns the lookup, not typed.
    edit->setReadOnly(true);
    edit->installEventFilter(new LookupFieldFilter(edit));
}

void ReplaceListItems(QComboBox* list, const QStringList& items)
{
    // Blocking signals keeps clear, addItems and the restore from reporting index or text changes.
    const QSignalBlocker block(list);
    const QString shown = list->currentText();
    list->clear();
    list->addItems(items);
    // An editable list gets its old text back even with no matching item; a fixed list selects the
    // match, or none when findText gives -1.
    if (list->isEditable())
        list->setEditText(shown);
    else
        list->setCurrentIndex(list->findText(shown));
}

} // namespace tervona
