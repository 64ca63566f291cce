#pragma once

#include "common/list_filter.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tervona {

// The controls of a list window's filter pages, by key: the window makes
// and places them here, and reads what the user entered as FilterValues
// for its statement. Enter in any control asks for the filter to run.
class FilterForm : public QObject {
    Q_OBJECT
public:
    explicit FilterForm(QObject* parent = nullptr);

    QLineEdit* text(const QString& key, QWidget* parent);
    // Takes digits only.
    QLineEdit* number(const QString& key, QWidget* parent);
    // dd.MM.yyyy; a box not holding a whole, valid date is no bound.
    QLineEdit* date(const QString& key, QWidget* parent);
    // A drop-down whose first line is a blank: no condition.
    QComboBox* choice(const QString& key, const QStringList& items, QWidget* parent);
    QCheckBox* flag(const QString& key, const QString& caption, QWidget* parent);

    QWidget* widget(const QString& key) const { return widgets_.value(key); }

    // The key of the first date box holding something that is no date (an
    // unfinished or impossible one), empty when there is none.
    QString firstInvalidDate() const;

    FilterValues values() const;
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // Empties every field, unticks every box and blanks every list.
    void clear();

signals:
    void submitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Text, Number, Date, Choice, Flag };
    void add(const QString& key, QWidget* widget, Kind kind);

    QHash<QString, QWidget*> widgets_;
    QHash<QString, Kind> kinds_;
    QStringList order_;
};

} // namespace tervona
