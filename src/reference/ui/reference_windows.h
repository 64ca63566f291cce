#pragma once

// The windows of the reference data, as the main window and the other
// windows reach them: the branch card, the six lookup cards and the search
// dialogs with which a window lets the user pick a branch or a lookup row.

#include "reference/lookup_search.h"
#include "reference/reference_module.h"

#include <QString>

class QWidget;

namespace tervona {

class DataSet;

enum class LookupCardKind { Institution, Workplace, WorkplaceType, Title, Education, LawNumber };

class ReferenceWindows {
public:
    explicit ReferenceWindows(ReferenceModule& module) : module_(module) {}

    ReferenceModule& module() const { return module_; }

    // "Şube Kayıt": the branch card K_SubeF, modal over parent.
    void showBranchCard(QWidget* parent) const;

    // The entries of "Sabitler": one lookup card, modal over parent.
    void showLookupCard(LookupCardKind kind, QWidget* parent) const;

    // Shows the search dialog of that kind modally (its heading replaced by
    // heading when one is given, e.g. "Şube Seçiniz") and returns
    // LookupChosen(). When true, the chosen row is the current row of
    // chosenRow(kind); the caller reads it and then closes it.
    bool runLookupSearch(LookupKind kind, QWidget* parent, const QString& heading = {}) const;
    DataSet& chosenRow(LookupKind kind) const;

private:
    ReferenceModule& module_;
};

} // namespace tervona
