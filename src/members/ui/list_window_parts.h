#pragma once

// What the member list and the dues list are both built with: the filter
// pages' grid of captions and controls, the from … to pairs, the wait
// form while a filter runs, and the search buttons beside filter fields.

#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QWidget;

namespace tervona {

class FilterForm;
class ReferenceWindows;

// Places caption and control pairs in columns, row by row.
class PageGrid {
public:
    PageGrid(QWidget* page, int pairColumns);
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
QWidget* RangePair(QWidget* parent, QWidget* from, QWidget* to, const QString& between);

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

// The resignation reasons as the filter lists offer them, sorted.
QStringList SortedResignationReasons();

// A text filter field with its search button ("<key>_ARA") beside it; the
// branch code is kept in plain capitals as it is typed.
QWidget* SearchableFilterField(FilterForm& form, const QString& key, QWidget* parent, std::function<void()> search);

// The search dialog of a filter field with a search button (the branch
// code, institution, workplace name and code, workplace type, title,
// education); a choice fills the field (and,
// for the branch, the branch name too). True when something was chosen.
bool RunFilterSearch(ReferenceWindows& reference, FilterForm& form, const QString& key, QWidget* parent);

} // namespace tervona
