#pragma once

#include "dataui/field_binder.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace tervona {

// Rows of caption, field and an optional third column (the code of a
// chosen text, a search button or a note) on one part of the member card.
// Every field is named after its column and bound to it; its caption is
// named after the column followed by "Label".
class CardRows {
public:
    CardRows(QWidget* part, FieldBinder& binder);

    QLineEdit* line(const QString& caption, const QString& field, TextCase textCase = TextCase::TurkishUpper);
    // Whole numbers only, the data set keeping a number.
    QLineEdit* number(const QString& caption, const QString& field);
    QLineEdit* date(const QString& caption, const QString& field);
    // A read-only box showing the column.
    QLineEdit* display(const QString& caption, const QString& field);
    // A drop-down list that also takes any typed text.
    QComboBox* list(const QString& caption, const QString& field, const QStringList& items,
                    TextCase textCase = TextCase::TurkishUpper);
    QPlainTextEdit* note(const QString& caption, const QString& field, int maxLength, int lines);
    QCheckBox* check(const QString& caption, const QString& field);

    // Third column of the last row: a read-only box with a code column.
    QLineEdit* code(const QString& field);
    // A small button beside the last row, in the third column or further.
    QToolButton* button(const QString& name, const QString& text, const QString& hint, int column = 2);
    // Third column of the last row: a plain note.
    QLabel* remark(const QString& text);

    QLabel* lastCaption() const { return lastCaption_; }
    QGridLayout* grid() const { return grid_; }
    // Lets the remaining height go below the rows.
    void finish();

private:
    void add(const QString& caption, const QString& field, QWidget* editor);

    QWidget* part_;
    FieldBinder& binder_;
    QGridLayout* grid_;
    QLabel* lastCaption_ = nullptr;
    int row_ = 0;
};

// A read-only lookup field: it selects its whole text when entered and
// takes no Enter.
void MakeLookupField(QLineEdit* edit);

// Gives a list new items and keeps the text it shows, without telling
// anybody of the change.
void ReplaceListItems(QComboBox* list, const QStringList& items);

} // namespace tervona
