#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tervona {
class DataSet;
}

namespace tervona::settings {


// Keeps widgets in step with the fields of a data set's current row. What
// the user changes goes into the record buffer at once, putting the data
// set into edit first; whatever changes the row (opening, posting,
// cancelling, another window's edit) is shown again in every widget.
class SettingsFieldBinder : public QObject {
public:
    explicit SettingsFieldBinder(DataSet& dataSet, QObject* parent = nullptr);
    ~SettingsFieldBinder() override;

    DataSet& dataSet() const { return dataSet_; }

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

    // The widget that shows a field, for putting the focus there.
    QWidget* widgetFor(const QString& field) const;

    // Shows the current row in every widget.
    void reload();

    // After the widgets were filled from the row, and after the user
    // changed the field's value.
    std::function<void()> afterReload;
    std::function<void(const QString& field)> afterUserChange;

private:
    struct Binding {
        QString field;
        QWidget* widget;
        std::function<void(const QVariant&)> show;
    };

    void add(const QString& field, QWidget* widget, std::function<void(const QVariant&)> show);
    void write(const QString& field, const QVariant& value);
    QVariant current(const QString& field) const;
    bool hasRow() const;

    DataSet& dataSet_;
    int subscription_ = 0;
    bool writing_ = false;
    bool showing_ = false;
    std::vector<Binding> bindings_;
};

} // namespace tervona::settings
