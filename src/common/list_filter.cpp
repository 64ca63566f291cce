/*
 * Builds a filter statement line by line: the head given to the constructor, then the lines from
 * add, addAll and addLine in call order. lines() adds the sort line and " DESC" only to the copy
 * it returns, so it can be called any number of times. Text values go through SqlText, so quotes
 * are doubled.
 */
#include "common/list_filter.h"

#include "common/sql_literal.h"
#include "common/text_rules.h"

namespace tervona {

QString FilterText(const QVariant& value)
{
    const QString text = value.toString();
    // Blank-only text counts as empty, but other text is returned untrimmed: " ab " keeps its
    // spaces.
    return text.trimmed().isEmpty() ? QString() : text;
}

bool IsFilterNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

FilterStatement::FilterStatement(QStringList head) : lines_(std::move(head)) {}

void FilterStatement::add(const FilterField& field, const QVariant& value)
{
    // Dates and flags are handled first because their values are not text; every other kind goes
    // through FilterText.
    switch (field.kind) {
    case FilterKind::Date: {
        const QDate date = value.toDate();
        if (date.isValid())
            lines_ << field.line + FilterDateLiteral(date);
        return;
    }
    case FilterKind::Flag:
        if (value.toBool())
            lines_ << field.line + SqlText(QStringLiteral("1"));
        return;
    default:
        break;
    }
    const QString text = FilterText(value);
    if (text.isEmpty())
        return;
    switch (field.kind) {
    case FilterKind::Prefix:
        // Only this kind adds the closing parenthesis, which ends one the field's line opens:
        // "ank" adds 'ANK%' and then ")".
        lines_ << field.line + SqlText(TrUpper(text) + u'%') + u')';
        break;
    case FilterKind::Equal:
        lines_ << field.line + SqlText(TrUpper(text));
        break;
    case FilterKind::AsTyped:
        lines_ << field.line + SqlText(text);
        break;
    case FilterKind::Code:
        lines_ << field.line + SqlText(CodeUpper(text));
        break;
    case FilterKind::Number:
        // Number fields take digits only; anything else (pasted text)
        // would not be a number and is left out rather than spliced in.
        if (IsFilterNumber(text))
            lines_ << field.line + text;
        break;
    case FilterKind::Date:
    case FilterKind::Flag:
        break;
    }
}

void FilterStatement::addAll(const std::vector<FilterField>& fields, const FilterValues& values)
{
    for (const FilterField& field : fields)
        add(field, values.value(field.key));
}

void FilterStatement::addLine(const QString& line)
{
    lines_ << line;
}

void FilterStatement::setOrder(const QString& orderLine, bool reverse)
{
    order_ = orderLine;
    reverse_ = reverse;
}

QStringList FilterStatement::lines() const
{
    QStringList all = lines_;
    if (!order_.isEmpty())
        all << order_;
    if (reverse_)
        all << QStringLiteral(" DESC");
    return all;
}

} // namespace tervona
