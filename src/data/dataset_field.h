#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace tervona {

class DataSet;

struct FieldDef {
    QString name;
    int column = -1;          // column of the select; -1 for a calculated field
    QMetaType::Type type = QMetaType::QString;
    int size = 0;             // characters of a text column
    bool isCalculated() const { return column < 0; }
};

// A handle on one field of a data set's current row.
class Field {
public:
    Field(DataSet* dataSet, int index) : dataSet_(dataSet), index_(index) {}

    const QString& name() const;
    int index() const { return index_; }
    bool isCalculated() const;
    int size() const;

    QVariant value() const;
    QVariant oldValue() const;
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }
    bool isNull() const;

    QString asString() const;
    int asInteger() const;
    double asFloat() const;
    QDate asDate() const;
    void setAsString(const QString& text) { setValue(text); }

private:
    DataSet* dataSet_;
    int index_;
};

} // namespace tervona
