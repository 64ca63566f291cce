/*
 * Keeps a card's widgets and the current row of one data set in step. Each bind call connects the
 * widget's edit signals to write(), which puts the data set into edit state and sets the field. It
 * also registers a show function, which refresh() runs for every binding on any data-set change
 * except fetched rows. Two flags break the loop between the two directions: showing_ makes write()
 * and beginEdit() do nothing while widgets are filled, and writing_ stops change notices from
 * refilling widgets while the user's value goes in. Date boxes are also kept in dates_, so the
 * editor-commit hook can read their text and stop with SilentAbort when one holds no date.
 */
#include "dataui/field_binder.h"

#include "common/silent_abort.h"
#include "common/text_rules.h"
#include "common/user_dialogs.h"
#include "dataui/dataset_model.h"
#include "data/dataset.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>

namespace tervona {

namespace {

QString applyCase(const QString& text, TextCase c)
{
    // AsTyped, or any case not listed, returns the text as it is.
    switch (c) {
    case TextCase::TurkishUpper: return TrUpper(text);
    case TextCase::PlainUpper: return CodeUpper(text);
    case TextCase::Lower: return AddressLower(text);
    default: return text;
    }
}

// A date field as its box shows it.
QString shownDate(DataSet& dataSet, const QString& field)
{
    // While the data set is editing, the buffer is shown even if the data set holds no rows.
    const bool has = dataSet.isActive() && dataSet.hasField(field) && (dataSet.isEditing() || !dataSet.isEmpty());
    return has ? dataSet.value(field).toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString numberText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const double d = value.toDouble();
    // Whole numbers lose the fraction, so 12.0 shows as "12" and 12.5 as "12.5"; others keep up to
    // 15 significant digits.
    return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
}

QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString withoutCr(QString text)
{
    // CR LF pairs are replaced first so each becomes one newline; any lone CR left is then also a
    // newline.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

bool sameValue(const QVariant& stored, const QVariant& meant)
{
    // Compares as text, so a stored integer 1 matches a meant "1"; a null stored value matches
    // nothing.
    return !stored.isNull() && stored.isValid() && stored.toString() == meant.toString();
}

QVariant storedText(const QString& text, const TextOptions& options)
{
    // emptyIsNull turns an emptied box into a null variant; otherwise line ends are converted if
    // crLfLines asks for it.
    if (options.emptyIsNull && text.isEmpty())
        return {};
    return options.crLfLines ? withCrLf(text) : text;
}

} // namespace

FieldBinder::FieldBinder(DataSet& dataSet, QObject* parent) : QObject(parent), dataSet_(dataSet)
{
    subscription_ = dataSet_.subscribe([this](const DataSetChange& c) {
        // Fetching more rows leaves the widgets alone, and changes caused by write() or
        // beginEdit() do not refill them, so the box being typed in keeps its text and cursor.
        if (c.kind != DataSetChange::RowsFetched && !writing_)
            refresh();
    });
    // takeTypedDates throws SilentAbort out of this callback when a date box holds no date.
    commitId_ = dataSet_.addEditorCommit([this] { takeTypedDates(); });
}

FieldBinder::~FieldBinder()
{
    dataSet_.removeEditorCommit(commitId_);
    dataSet_.unsubscribe(subscription_);
}

void FieldBinder::beginEdit()
{
    // Does nothing while widgets are being filled, when the data set is closed, or when it is
    // already editing.
    if (showing_ || !dataSet_.isActive() || dataSet_.isEditing())
        return;
    writing_ = true;
    // If edit() throws, the flag is cleared and the widgets are refilled from the data set before
    // the error goes on, so they do not keep text the data set refused.
    try {
        dataSet_.edit();
    } catch (...) {
        writing_ = false;
        refresh();
        throw;
    }
    writing_ = false;
}

FieldBinder::DateText FieldBinder::readDate(const QString& text, QDate* date)
{
    // Dots and mask placeholders are removed only to see whether anything was typed, and the full
    // text is then parsed; "__.__.____" is Empty and "31.02.2024" is Invalid.
    const QString digits = QString(text).remove(QLatin1Char('.')).remove(QLatin1Char('_')).trimmed();
    if (digits.isEmpty())
        return DateText::Empty;
    *date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return date->isValid() ? DateText::Valid : DateText::Invalid;
}

bool FieldBinder::takeDate(QLineEdit* edit, const QString& field)
{
    // With no row and no edit in progress, there is nothing to write, and that counts as success.
    if (!dataSet_.isEditing() && dataSet_.isEmpty())
        return true;
    QDate d;
    switch (readDate(edit->text(), &d)) {
    case DateText::Empty:
        // Writes only when the value differs, so checking an unchanged box writes nothing.
        if (!dataSet_.value(field).isNull())
            write(field, QVariant());
        return true;
    case DateText::Valid:
        if (dataSet_.value(field).isNull() || d != dataSet_.value(field).toDate())
            write(field, d);
        return true;
    case DateText::Invalid:
        break;
    }
    // telling_ keeps a second message from opening while the first is shown; the editingFinished
    // handler also returns while it is set.
    if (!telling_) {
        telling_ = true;
        try {
            InfoBox(invalidDateMessage());
        } catch (...) {
            telling_ = false;
            throw;
        }
        telling_ = false;
    }
    // The focus goes back to the box with its text selected, so the user can type the date again.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

void FieldBinder::takeTypedDates()
{
    for (const DateBox& box : dates_) {
        // Boxes whose widget has been destroyed (the QPointer is null), or whose field the data
        // set lacks, are skipped.
        if (box.edit && dataSet_.hasField(box.field) && !takeDate(box.edit, box.field))
            throw SilentAbort{};
    }
}

int FieldBinder::fieldSize(const QString& field) const
{
    const int i = dataSet_.fieldIndex(field);
    // 0 for an unknown field, which the bind functions treat as no length limit.
    return i < 0 ? 0 : dataSet_.fieldDef(i).size;
}

QVariant FieldBinder::shownValue(const QString& field) const
{
    const bool has = dataSet_.isActive() && dataSet_.hasField(field) && (dataSet_.isEditing() || !dataSet_.isEmpty());
    return has ? dataSet_.value(field) : QVariant();
}

void FieldBinder::write(const QString& field, const QVariant& value)
{
    // Changes that show functions make must not reach the data set.
    if (showing_ || !dataSet_.isActive())
        return;
    writing_ = true;
    try {
        if (!dataSet_.isEditing())
            dataSet_.edit();
        dataSet_.setValue(field, value);
    } catch (...) {
        writing_ = false;
        refresh();
        throw;
    }
    writing_ = false;
    // Reached only after a write that succeeded.
    if (afterUserChange)
        afterUserChange(field);
}

void FieldBinder::refresh()
{
    showQuietly([this] {
        for (const Binding& b : bindings_)
            b.show();
    });
    if (afterRefresh)
        afterRefresh();
}

void FieldBinder::showQuietly(const std::function<void()>& change)
{
    const bool was = showing_;
    showing_ = true;
    // Restores the earlier value rather than false, so a nested quiet change leaves the outer one
    // quiet; the guard also restores it if change throws.
    const auto restore = qScopeGuard([&] { showing_ = was; });
    change();
}

void FieldBinder::addBinding(QWidget* widget, const QString& field, std::function<void()> show)
{
    bindings_.push_back({widget, field, std::move(show)});
    // The widget shows the current value as soon as it is bound.
    showQuietly(bindings_.back().show);
}

QWidget* FieldBinder::widgetFor(const QString& field) const
{
    for (const Binding& b : bindings_) {
        // Field names match without regard to case, and the first binding found is returned.
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return b.widget;
    }
    return nullptr;
}

void FieldBinder::bind(QLineEdit* edit, const QString& field, TextCase textCase, int maxLength)
{
    bind(edit, field, TextOptions{textCase, maxLength});
}

void FieldBinder::bind(QLineEdit* edit, const QString& field, const TextOptions& options)
{
    connect(edit, &QLineEdit::textEdited, this, [this, edit, field, options](const QString& text) {
        const QString cased = applyCase(text, options.textCase);
        // A change of case is put back into the box with the cursor where it was; setText raises
        // no textEdited, so this handler does not run again.
        if (cased != text) {
            const int pos = edit->cursorPosition();
            edit->setText(cased);
            edit->setCursorPosition(pos);
        }
        write(field, storedText(cased, options));
    });
    addBinding(edit, field, [this, edit, field, maxLength = options.maxLength] {
                             // a data set bound before it was opened tells its widths once open
                             const int size = maxLength > 0 ? maxLength : fieldSize(field);
                             // A width of 0 from a data set not yet open leaves the box's limit
                             // alone until a later refresh finds the real width.
                             if (size > 0 && edit->maxLength() != size)
                                 edit->setMaxLength(size);
                             const QString t = dataSet_.isActive() && dataSet_.hasField(field) && !dataSet_.isEmpty()
                                                   ? DataSetModel::displayText(dataSet_.value(field))
                                                   : QString();
                             // Setting the text only when it differs keeps the cursor and
                             // selection of a box that already shows the value.
                             if (edit->text() != t)
                                 edit->setText(t);
                         });
}

void FieldBinder::bindDate(QLineEdit* edit, const QString& field, BadDate bad)
{
    if (bad == BadDate::Undo) {
        bindUndoingDate(edit, field);
        return;
    }
    // '_' marks the places not yet typed.
    edit->setInputMask(QStringLiteral("00.00.0000;_"));
    dates_.push_back({edit, field});
    // Every key puts the row into edit state; a whole date goes in at
    // once, so a save by its shortcut sees it.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        QDate d;
        switch (readDate(text, &d)) {
        case DateText::Empty:
            // Clearing a box whose field is already empty only starts the edit, so a later save
            // still checks the box; a stored date is cleared.
            if (!dataSet_.isActive() || dataSet_.isEmpty() || dataSet_.value(field).isNull())
                beginEdit();
            else
                write(field, QVariant());
            break;
        case DateText::Valid: write(field, d); break;
        // An unfinished date still starts the edit, so the post reaches the date check, which
        // refuses it.
        case DateText::Invalid: beginEdit(); break;
        }
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
        if (showing_ || telling_ || !dataSet_.isActive())
            return;
        // Leaving a box that shows the stored date while not editing changes nothing and raises no
        // message.
        if (!dataSet_.isEditing() && edit->text() == shownDate(dataSet_, field))
            return;
        takeDate(edit, field);
    });
    addBinding(edit, field, [this, edit, field] { edit->setText(shownDate(dataSet_, field)); });
}

void FieldBinder::bindUndoingDate(QLineEdit* edit, const QString& field)
{
    edit->setInputMask(QStringLiteral("99.99.9999;_"));
    // A whole date goes in while it is typed, so a button pressed by its
    // shortcut sees it; what is left unfinished is undone on leaving.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        QDate d;
        switch (readDate(text, &d)) {
        // Unlike the refusing kind, an emptied box clears the field at once, and an unfinished
        // date writes nothing.
        case DateText::Empty: write(field, QVariant()); break;
        case DateText::Valid: write(field, d); break;
        case DateText::Invalid: break;
        }
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
        QDate d;
        // Only text that is no date is put back; empty text and whole dates were already written
        // while typed.
        if (readDate(edit->text(), &d) == DateText::Invalid) {
            showQuietly([&] {
                // shownValue gives no value when there is no row, so the box is then emptied.
                edit->setText(shownValue(field).toDate().toString(QStringLiteral("dd.MM.yyyy")));
                edit->setCursorPosition(0);
            });
        }
    });
    addBinding(edit, field, [this, edit, field] {
        edit->setText(shownValue(field).toDate().toString(QStringLiteral("dd.MM.yyyy")));
        edit->setCursorPosition(0);
    });
}

void FieldBinder::bindNumber(QLineEdit* edit, const QString& field)
{
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,15}([.,][0-9]{0,6})?")), edit));
    connect(edit, &QLineEdit::textEdited, this, [this, field](QString text) {
        if (text.isEmpty()) {
            write(field, QVariant());
            return;
        }
        bool ok = false;
        const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // Text the validator lets through but that is not yet a number, such as a lone separator,
        // writes nothing.
        if (ok)
            write(field, value);
    });
    addBinding(edit, field, [this, edit, field] { edit->setText(numberText(shownValue(field))); });
}

void FieldBinder::bind(QPlainTextEdit* edit, const QString& field, TextCase textCase, int maxLength)
{
    bind(edit, field, TextOptions{textCase, maxLength});
}

void FieldBinder::bind(QPlainTextEdit* edit, const QString& field, const TextOptions& options)
{
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, field, options] {
        // setPlainText in the show function raises textChanged, which is ignored here.
        if (showing_)
            return;
        const int size = options.maxLength > 0 ? options.maxLength : fieldSize(field);
        QString text = edit->toPlainText();
        QString cased = applyCase(text, options.textCase);
        if (size > 0) {
            // Chops characters until the stored form fits, counting the CR that each line end
            // gains with crLfLines; with size 5, "ab\ncd" stores as 6 characters, so "d" is
            // chopped.
            while (storedText(cased, options).toString().size() > size)
                cased.chop(1);
        }
        if (cased != text) {
            // Signals are blocked so putting back the text does not run this handler again; the
            // cursor is kept within the shorter text.
            const QSignalBlocker block(edit);
            QTextCursor cursor = edit->textCursor();
            const int pos = cursor.position();
            edit->setPlainText(cased);
            cursor.setPosition(std::min(pos, int(cased.size())));
            edit->setTextCursor(cursor);
        }
        write(field, storedText(cased, options));
    });
    addBinding(edit, field, [this, edit, field, crLf = options.crLfLines] {
                             QString t = dataSet_.isActive() && dataSet_.hasField(field) && !dataSet_.isEmpty()
                                             ? dataSet_.value(field).toString()
                                             : QString();
                             // Stored CR LF ends are shown as single newlines, matching what this
                             // handler stores back.
                             if (crLf)
                                 t = withoutCr(t);
                             if (edit->toPlainText() != t)
                                 edit->setPlainText(t);
                         });
}

void FieldBinder::bind(QCheckBox* box, const QString& field, const QVariant& checkedValue, const QVariant& uncheckedValue)
{
    connect(box, &QCheckBox::clicked, this, [this, field, checkedValue, uncheckedValue](bool checked) {
        write(field, checked ? checkedValue : uncheckedValue);
    });
    addBinding(box, field, [this, box, field, checkedValue] {
                             // Checked only when the stored value equals checkedValue as text; any
                             // other value, null included, leaves it unchecked.
                             box->setChecked(sameValue(shownValue(field), checkedValue));
                         });
}

void FieldBinder::bind(QLabel* label, const QString& field)
{
    label->setTextFormat(Qt::PlainText);
    addBinding(label, field, [this, label, field] { label->setText(shownValue(field).toString()); });
}

void FieldBinder::bind(QButtonGroup* group, const QString& field, const QList<QVariant>& values)
{
    connect(group, &QButtonGroup::idToggled, this, [this, field, values](int id, bool checked) {
        // Negative ids and ids beyond the list write nothing.
        if (checked && id >= 0 && id < values.size())
            write(field, values.at(id));
    });
    // A group is no widget, so its first button stands for it in widgetFor; an empty group gives
    // null.
    QWidget* first = group->buttons().isEmpty() ? nullptr : group->buttons().first();
    addBinding(first, field, [this, group, field, values] {
        const QVariant shown = shownValue(field);
        for (int id = 0; id < values.size(); ++id) {
            if (sameValue(shown, values.at(id))) {
                // Checking the button raises idToggled, whose write() does nothing while showing_
                // is set.
                group->button(id)->setChecked(true);
                return;
            }
        }
        // An exclusive group does not let every button be unchecked, so exclusivity is lifted
        // while they are cleared.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    });
}

void FieldBinder::bind(QComboBox* box, const QString& field, TextCase textCase)
{
    if (box->isEditable()) {
        // An editable box writes on each change of its text, recasing it as line edits do; a fixed
        // box writes the chosen item's text.
        connect(box, &QComboBox::editTextChanged, this, [this, box, field, textCase](const QString& text) {
            if (showing_)
                return;
            const QString cased = applyCase(text, textCase);
            if (cased != text) {
                const QSignalBlocker block(box);
                box->setEditText(cased);
            }
            write(field, cased);
        });
    } else {
        connect(box, &QComboBox::activated, this, [this, box, field](int) { write(field, box->currentText()); });
    }
    addBinding(box, field, [this, box, field] {
                             const QString t = dataSet_.isActive() && dataSet_.hasField(field) && !dataSet_.isEmpty()
                                                   ? dataSet_.value(field).toString()
                                                   : QString();
                             // Signals are blocked so filling the box does not count as the user's
                             // change; text not in the list gives index -1, which selects no item.
                             const QSignalBlocker block(box);
                             if (box->isEditable())
                                 box->setEditText(t);
                             else
                                 box->setCurrentIndex(box->findText(t));
                         });
}

} // namespace tervona
