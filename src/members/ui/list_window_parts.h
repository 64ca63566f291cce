#pragma once

// What the member-based list windows and the SMS form are built with: the
// filter pages' grid of captions and controls, the from … to pairs and
// boxes, the grid's design layout, the wait form while a filter runs, and
// the search buttons beside filter fields.

#include "output/grid_layout.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFontMetrics;
class QGridLayout;
class QTabWidget;
class QWidget;

namespace tervona {

class FilterForm;
class ReferenceWindows;
struct ListColumnDef;

// Places caption and control pairs of a filter page in columns, row by row.
class FilterPageGrid {
public:
    FilterPageGrid(QWidget* page, int pairColumns);
    void add(const QString& caption, QWidget* control);
    // A control over the whole width, on a row of its own.
    void span(QWidget* control);
    void finish();

private:
    QGridLayout* grid_;
    int columns_;
    int count_ = 0;
};

// Two boxes side by side: from … between … to.
QWidget* FilterRangePair(QWidget* parent, QWidget* from, QWidget* to, const QString& between);

// A titled box with a "from" and a "to" field and their captions.
QWidget* FilterRangeBox(QWidget* parent, const QString& title, QWidget* from, const QString& fromText, QWidget* to,
                        const QString& toText);

// The resignation reasons the filters offer, in alphabetical order.
QStringList FilterResignationReasons();

// The wait form and the hourglass while a filter runs, put away also when
// the database refuses the statement.
class BusyScope {
public:
    explicit BusyScope(QWidget* window);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QWidget* window_;
    bool wasActive_;
};

// The grid columns of a list as designed: read-only, the wide fields 140
// pixels unless the caption wants more, the number fields on the right.
int ListColumnWidth(const ListColumnDef& column, const QFontMetrics& metrics, const QStringList& wideFields);
GridLayout ListGridLayout(const std::vector<ListColumnDef>& columns, const QFontMetrics& metrics,
                          const QStringList& wideFields, const QStringList& numberFields);

// A text filter field with its search button ("<key>_ARA") beside it; the
// branch codes are kept in plain capitals as they are typed.
QWidget* SearchableFilterField(FilterForm& form, const QString& key, QWidget* parent, std::function<void()> search);

// The search dialog of a filter field with a search button (the branch
// codes, institution, workplace name and code, workplace type, title,
// education); a choice fills the field (and, for a branch, the name field
// beside it). True when something was chosen.
bool RunFilterSearch(ReferenceWindows& reference, FilterForm& form, const QString& key, QWidget* parent);

// Brings the filter page holding the field to the front.
void ShowFilterPageOf(QTabWidget* pages, QWidget* field);

// When a date box of the form holds something that is no date: the user
// is told which one, and its page comes to the front with the box in the
// focus. True then: nothing is listed by half a filter.
bool PointOutInvalidDate(FilterForm& form, QTabWidget* pages);

// Opens or closes the filter fields of keys and their search buttons
// (the children of window named "<key>_ARA").
void EnableFilterFields(FilterForm& form, QWidget* window, const QStringList& keys, bool enabled);

} // namespace tervona
