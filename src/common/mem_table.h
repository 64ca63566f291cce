#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace tervona {

// A small table held in memory (recipient lists, message templates): field
// definitions and rows of values in field order. An invalid QVariant is an
// empty field.
struct MemField {
    enum class Type { Text, Boolean };

    QString name;
    Type type = Type::Text;
    int size = 0; // texts: the most characters the field holds

    static MemField text(const QString& name, int size) { return {name, Type::Text, size}; }
    static MemField boolean(const QString& name) { return {name, Type::Boolean, 0}; }
};

struct MemTable {
    QList<MemField> fields;
    QList<QVariantList> rows;

    int fieldIndex(const QString& name) const
    {
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

} // namespace tervona
