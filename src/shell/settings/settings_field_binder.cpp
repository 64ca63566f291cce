/*
 * Extends FieldBinder with per-widget bindings for the settings forms. Each bind method connects
 * the widget's edit signal to a write of the field, and registers, through add, a show function
 * that puts current(field) into the widget on refresh. current returns an empty QVariant when the
 * dataset is closed, or has no row and is not editing, so every widget then shows blank. Empty
 * text is written as no value, memo line ends are stored as CR LF and shown as LF, and a radio
 * group whose stored value matches no button shows no choice.
 */
#include "shell/settings/settings_field_binder.h"

#include "data/dataset.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace tervona::settings {

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// Whole numbers lose the fraction, so 12.0 shows as 12, while 12.5 is kept with up to 15
// significant digits.
QString numberText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const double d = value.toDouble();
    return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
}

QString memoText(const QVariant& value)
{
    QString text = value.toString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool sameValue(const QVariant& stored, const QVariant& meant)
{
    // A null stored value matches nothing, so an empty field ticks no box and chooses no button.
    // The comparison is by string, so 1 and "1" are equal.
    return !stored.isNull() && stored.isValid() && stored.toString() == meant.toString();
}

// Empty text is an empty field.
QVariant textValue(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

SettingsFieldBinder::SettingsFieldBinder(DataSet& dataSet, QObject* parent) : FieldBinder(dataSet, parent) {}

bool SettingsFieldBinder::hasRow() const
{
    return dataSet().isActive() && (dataSet().isEditing() || !dataSet().isEmpty());
}

QVariant SettingsFieldBinder::current(const QString& field) const
{
    return hasRow() ? dataSet().value(field) : QVariant();
}

void SettingsFieldBinder::add(const QString& field, QWidget* widget, std::function<void(const QVariant&)> show)
{
    // The wrapper calls current(field) on each refresh, so the widget shows the field as it is at
    // that moment.
    addBinding(widget, field, [this, field, show = std::move(show)] { show(current(field)); });
}

void SettingsFieldBinder::bindText(QLineEdit* edit, const QString& field)
{
    if (dataSet().isActive() && dataSet().hasField(field)) {
        // The box's length is capped at the field's declared size; a size of 0 or less leaves the
        // box's length unchanged.
        const int size = dataSet().fieldDef(dataSet().fieldIndex(field)).size;
        if (size > 0)
            edit->setMaxLength(size);
    }
    // textEdited fires only when the user types, not on setText, so showing a value does not write
    // it back.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { write(field, textValue(text)); });
    add(field, edit, [edit](const QVariant& v) { edit->setText(v.toString()); });
}

void SettingsFieldBinder::bindMemo(QPlainTextEdit* edit, const QString& field)
{
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, field] {
        QString text = edit->toPlainText();
        // Each LF becomes CR LF before the write, so "a\nb" is stored as "a\r\nb"; memoText turns
        // it back for display.
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        write(field, textValue(text));
    });
    add(field, edit, [edit](const QVariant& v) { edit->setPlainText(memoText(v)); });
}

void SettingsFieldBinder::bindDate(QLineEdit* edit, const QString& field)
{
    // The mask asks for two digits, two digits and four digits, with underscores as blanks.
    edit->setInputMask(QStringLiteral("99.99.9999;_"));
    auto parse = [](const QString& text, bool* ok) {
        QString digits = text;
        // With the digits stripped, a box holding only the mask's dots and blanks counts as an
        // empty date, which is accepted.
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        *ok = true;
        if (digits.isEmpty())
            return QVariant();
        // The full text is parsed as dd.MM.yyyy; a partial date, or one that does not exist, such
        // as day 31 in February, is invalid.
        const QDate date = QDate::fromString(text, kDateFormat);
        *ok = date.isValid();
        return QVariant(date);
    };
    // A whole date goes in while it is typed, so a button pressed by its
    // shortcut sees it; what is left unfinished is undone on leaving.
    connect(edit, &QLineEdit::textEdited, this, [this, field, parse](const QString& text) {
        bool ok = false;
        const QVariant value = parse(text, &ok);
        // Only a whole valid date or an empty box is written; partly typed text leaves the field
        // as it was.
        if (ok)
            write(field, value);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, field, parse] {
        bool ok = false;
        parse(edit->text(), &ok);
        // When the box is left with an unfinished or impossible date, it is reset to the stored
        // date, shown from its start.
        if (!ok) {
            showQuietly([&] {
                edit->setText(current(field).toDate().toString(kDateFormat));
                edit->setCursorPosition(0);
            });
        }
    });
    add(field, edit, [edit](const QVariant& v) {
        edit->setText(v.toDate().toString(kDateFormat));
        edit->setCursorPosition(0);
    });
}

void SettingsFieldBinder::bindNumber(QLineEdit* edit, const QString& field)
{
    // Allows up to 15 whole digits, then an optional comma or point with up to 6 decimals.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,15}([.,][0-9]{0,6})?")), edit));
    connect(edit, &QLineEdit::textEdited, this, [this, field](QString text) {
        if (text.isEmpty()) {
            write(field, QVariant());
            return;
        }
        bool ok = false;
        // A comma becomes a point before parsing, so 3,5 is written as 3.5.
        const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok)
            write(field, value);
    });
    add(field, edit, [edit](const QVariant& v) { edit->setText(numberText(v)); });
}

void SettingsFieldBinder::bindLabel(QLabel* label, const QString& field)
{
    label->setTextFormat(Qt::PlainText);
    add(field, label, [label](const QVariant& v) { label->setText(v.toString()); });
}

void SettingsFieldBinder::bindChoice(QButtonGroup* group, const QString& field, const QList<QVariant>& values)
{
    connect(group, &QButtonGroup::idToggled, this, [this, field, values](int id, bool checked) {
        // Button ids index into values. Unchecks and ids outside the list are ignored, so only the
        // newly checked button writes.
        if (checked && id >= 0 && id < values.size())
            write(field, values.at(id));
    });
    // The first button stands for the group in the binding; an empty group binds no widget.
    QWidget* first = group->buttons().isEmpty() ? nullptr : group->buttons().first();
    add(field, first, [group, values](const QVariant& v) {
        for (int id = 0; id < values.size(); ++id) {
            if (sameValue(v, values.at(id))) {
                group->button(id)->setChecked(true);
                return;
            }
        }
        // a value none of the buttons stands for: none is chosen
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    });
}

void SettingsFieldBinder::bindCheck(QCheckBox* box, const QString& field, const QVariant& ticked, const QVariant& cleared)
{
    connect(box, &QCheckBox::toggled, this, [this, field, ticked, cleared](bool on) {
        write(field, on ? ticked : cleared);
    });
    // The box is ticked only when the stored value equals ticked; any other value, cleared
    // included, shows it unticked.
    add(field, box, [box, ticked](const QVariant& v) { box->setChecked(sameValue(v, ticked)); });
}

} // namespace tervona::settings
