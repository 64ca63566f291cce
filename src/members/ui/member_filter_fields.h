#pragma once

// The member filter fields the list windows and the SMS form share, by
// the key each filters: its caption and control are the same wherever it
// stands; each window chooses which stand on a page and in what order.

#include <QString>
#include <functional>
#include <initializer_list>

class QTabWidget;
class QWidget;

namespace tervona {

class FilterForm;
class FilterPageGrid;

// Makes a text field with its search button for a key.
using SearchableField = std::function<QWidget*(const QString& key, QWidget* parent)>;

// Adds the fields of keys to the page's grid, in that order. "UYENO" and
// "ISTIFANO" stand for the from … to pairs of the member and resignation
// numbers.
void AddMemberFilterFields(FilterPageGrid& grid, FilterForm& form, QWidget* page, const SearchableField& searchable,
                           std::initializer_list<const char*> keys);

// The "Delege" box: a tick for each of the three delegate memberships.
QWidget* MemberDelegateBox(FilterForm& form, QWidget* parent);

// The "Aralıklar" page: the from … to boxes of the dates (and "KARARSAYISI",
// the decision number) of columns, perRow boxes to a row.
void AddMemberRangePage(FilterForm& form, QTabWidget* pages, std::initializer_list<const char*> columns, int perRow);

} // namespace tervona
