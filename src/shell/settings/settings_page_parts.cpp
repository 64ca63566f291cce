/*
 * Helpers that build the pieces of the settings pages: plain-text labels, captioned line edits
 * added to a form layout, and grids of radio buttons. Each widget is named after its field and
 * handed to the FieldBinder, which ties it to that field.
 */
#include "shell/settings/settings_pages.h"

#include "dataui/field_binder.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tervona::settings {

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* AddBoundLine(QFormLayout* form, const QString& caption, const QString& field, FieldBinder& binder)
{
    // The form must already sit in a widget, because that widget becomes the parent of both the
    // edit and its label.
    QWidget* owner = form->parentWidget();
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(field);
    binder.bind(edit, field, TextOptions{.emptyIsNull = true});
    QLabel* label = PlainLabel(caption, owner);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

QGroupBox* MakeChoiceGroup(const QString& title, const QStringList& captions, const QString& field,
                           const QList<QVariant>& values, FieldBinder& binder, int columns)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(field);
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    // The number of rows needed to fill the columns from top to bottom: 5 captions in 2 columns
    // give (5 + 1) / 2 = 3 rows, so buttons 0-2 fill column 0 and buttons 3-4 fill column 1.
    // columns must be at least 1. With no captions, rows is 0, but the loop never runs.
    const int rows = (int(captions.size()) + columns - 1) / columns;
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions.at(i), box);
        radio->setObjectName(field + QLatin1Char('_') + QString::number(i));
        // The button id is the caption's index, which is how a button is matched to values[i].
        group->addButton(radio, i);
        grid->addWidget(radio, i % rows, i / rows);
    }
    binder.bind(group, field, values);
    return box;
}

} // namespace tervona::settings
