/*
 * Builds a list window's filter controls and keeps each one under its key, with its kind, in
 * creation order. Each maker method creates the widget, and add() then names it after the key,
 * installs this object as its event filter and records it in widgets_, kinds_ and order_. value(),
 * values(), setValue() and clear() dispatch on the recorded kind. firstInvalidDate() walks order_,
 * so the bad date it reports is the first one made. A Return or Enter pressed in any registered
 * control becomes the submitted() signal.
 */
#include "common/ui/filter_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tervona {

namespace {

// The same pattern is used for reading and for writing date boxes, so a date written by setValue
// parses again when read.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

FilterForm::FilterForm(QObject* parent) : QObject(parent) {}

void FilterForm::add(const QString& key, QWidget* widget, Kind kind)
{
    // A repeated key replaces the widget and kind in the hashes but is appended to order_ again.
    widget->setObjectName(key);
    widget->installEventFilter(this);
    widgets_.insert(key, widget);
    kinds_.insert(key, kind);
    order_ << key;
}

QLineEdit* FilterForm::text(const QString& key, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    add(key, edit, Kind::Text);
    return edit;
}

QLineEdit* FilterForm::number(const QString& key, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // The pattern allows the empty string, so a cleared box is accepted; value() still returns the
    // text, not a number.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setAlignment(Qt::AlignRight);
    add(key, edit, Kind::Number);
    return edit;
}

QLineEdit* FilterForm::date(const QString& key, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Each 9 asks for a digit and '_' shows the unfilled places, so a half-typed date does not
    // parse as dd.MM.yyyy.
    edit->setInputMask(QStringLiteral("99.99.9999;_"));
    // The width fits the sample text in this box's own font, plus 16 pixels.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    add(key, edit, Kind::Date);
    return edit;
}

QComboBox* FilterForm::choice(const QString& key, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // Row 0 is the single space that setValue selects for an empty value; value() then returns "
    // ", not an empty string.
    box->addItem(QStringLiteral(" "));
    box->addItems(items);
    box->setMaxVisibleItems(20);
    add(key, box, Kind::Choice);
    return box;
}

QCheckBox* FilterForm::flag(const QString& key, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    add(key, box, Kind::Flag);
    return box;
}

QVariant FilterForm::value(const QString& key) const
{
    // An unknown key gives a null QVariant.
    QWidget* w = widgets_.value(key);
    if (!w)
        return {};
    // The static casts hold because each kind was recorded together with the widget type its maker
    // created.
    switch (kinds_.value(key)) {
    case Kind::Text:
    case Kind::Number:
        return static_cast<QLineEdit*>(w)->text();
    case Kind::Date: {
        // A partial or impossible date, such as "31.02.2020", gives a null QVariant, the same as
        // an empty box.
        const QDate d = QDate::fromString(static_cast<QLineEdit*>(w)->text(), kDateFormat);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Kind::Choice:
        return static_cast<QComboBox*>(w)->currentText();
    case Kind::Flag:
        return static_cast<QCheckBox*>(w)->isChecked();
    }
    return {};
}

QString FilterForm::firstInvalidDate() const
{
    for (const QString& key : order_) {
        if (kinds_.value(key) != Kind::Date)
            continue;
        const QString text = static_cast<QLineEdit*>(widgets_.value(key))->text();
        // Dots, '_' blanks and outer spaces are removed, so an untouched box counts as empty and
        // is skipped; only a box holding digits that do not parse is reported.
        const QString digits = QString(text).remove(QLatin1Char('.')).remove(QLatin1Char('_')).trimmed();
        if (!digits.isEmpty() && !QDate::fromString(text, kDateFormat).isValid())
            return key;
    }
    return {};
}

FilterValues FilterForm::values() const
{
    FilterValues all;
    // Keys go in creation order; a blank date is stored as a null QVariant rather than left out.
    for (const QString& key : order_)
        all.insert(key, value(key));
    return all;
}

void FilterForm::setValue(const QString& key, const QVariant& value)
{
    QWidget* w = widgets_.value(key);
    if (!w)
        return;
    switch (kinds_.value(key)) {
    case Kind::Text:
    case Kind::Number:
        static_cast<QLineEdit*>(w)->setText(value.toString());
        break;
    case Kind::Date: {
        const QDate d = value.toDate();
        static_cast<QLineEdit*>(w)->setText(d.isValid() ? d.toString(kDateFormat) : QString());
        break;
    }
    case Kind::Choice: {
        auto* box = static_cast<QComboBox*>(w);
        const QString text = value.toString();
        // An empty text means the blank first row. Text that is not in the list is set on an
        // editable box and otherwise leaves the current row unchanged.
        const int at = box->findText(text.isEmpty() ? QStringLiteral(" ") : text);
        if (at >= 0)
            box->setCurrentIndex(at);
        else if (box->isEditable())
            box->setEditText(text);
        break;
    }
    case Kind::Flag:
        static_cast<QCheckBox*>(w)->setChecked(value.toBool());
        break;
    }
}

void FilterForm::clear()
{
    // A null QVariant gives empty text, an empty date box, the blank row and an unticked box, so
    // every kind goes back to no condition.
    for (const QString& key : order_)
        setValue(key, QVariant());
}

bool FilterForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main and the keypad Enter key count; returning true keeps the press from
        // reaching the control.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit submitted();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tervona
