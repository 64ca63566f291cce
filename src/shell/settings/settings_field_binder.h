#pragma once

#include "dataui/field_binder.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tervona::settings {

// The settings forms' kinds of widget on top of the common binder: text
// where empty means no value, memo lines kept with CR LF, dates typed
// whole, numbers, labels, radio groups and check boxes with their values.
class SettingsFieldBinder : public FieldBinder {
public:
    explicit SettingsFieldBinder(DataSet& dataSet, QObject* parent = nullptr);

    void bindText(QLineEdit* edit, const QString& field);
    // Lines are kept with CR LF ends, as every workstation stores them.
    void bindMemo(QPlainTextEdit* edit, const QString& field);
    // Day.month.year; an empty box is an empty date, a date that does not
    // exist is not taken and the stored one is shown again.
    void bindDate(QLineEdit* edit, const QString& field);
    void bindNumber(QLineEdit* edit, const QString& field);
    void bindLabel(QLabel* label, const QString& field);
    // The button with id i stands for values[i].
    void bindChoice(QButtonGroup* group, const QString& field, const QList<QVariant>& values);
    void bindCheck(QCheckBox* box, const QString& field, const QVariant& ticked, const QVariant& cleared);

    // Shows the current row in every widget.
    void reload() { refresh(); }

private:
    void add(const QString& field, QWidget* widget, std::function<void(const QVariant&)> show);
    QVariant current(const QString& field) const;
    bool hasRow() const;
};

} // namespace tervona::settings
