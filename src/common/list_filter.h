#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tervona {

// The statements of the list windows' filter forms: a head ("SELECT …",
// "WHERE …"), one line per filled filter field, the sort line and an
// optional " DESC" line. Every value is written as a literal here, so a
// quote typed into a field is searched for like any other character.

enum class FilterKind {
    Prefix,   // line + 'TRUPPER(text)%' + ")"
    Equal,    // line + 'TRUPPER(text)'
    AsTyped,  // line + 'text'
    Code,     // line + 'CODEUPPER(text)': a code as codes are stored (i → I)
    Number,   // line + the digits as typed
    Date,     // line + '5.Mar.2008'
    Flag,     // line + '1' when ticked
};

// One filter field and the line it adds: the window's controls are named
// by key, and the lines follow the order of the table.
struct FilterField {
    QString key;
    QString line;
    FilterKind kind;
};

// What the user entered, by key: text for text, number and choice fields,
// a QDate for dates, a bool for flags. A missing key, an empty or blank
// text, an invalid date and an unticked flag add no line.
using FilterValues = QHash<QString, QVariant>;

// A sort choice: the caption offered and the line it adds.
struct SortEntry {
    QString caption;
    QString line;
};

class FilterStatement {
public:
    explicit FilterStatement(QStringList head);

    void add(const FilterField& field, const QVariant& value);
    void addAll(const std::vector<FilterField>& fields, const FilterValues& values);
    void addLine(const QString& line);
    void setOrder(const QString& orderLine, bool reverse);

    QStringList lines() const;

private:
    QStringList lines_;
    QString order_;
    bool reverse_ = false;
};

// The text a field holds, or an empty text when the field adds no line.
QString FilterText(const QVariant& value);

// True when every character is a digit; number fields accept nothing else.
bool IsFilterNumber(const QString& text);

} // namespace tervona
