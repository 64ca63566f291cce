#pragma once

// The windows of the reference data, as the main window and the other
// windows reach them: the branch card, the six lookup cards and the search
// dialogs with which a window lets the user pick a branch or a lookup row.

#include "reference/lookup_search.h"

#include <QString>

class QWidget;

namespace tervona {

class D_Genel;

enum class LookupCardKind { Institution, Workplace, WorkplaceType, Title, Education, LawNumber };

// The window of the import from the previous version. While it is open
// (shown through ShowFormModal, or an OpenFormScope of this name), the
// branch and lookup data sets run in their import mode.
inline constexpr char kVersionImportFormName[] = "TUpgradeF";

// Puts the rules of Sube_Ds and the six lookup data sets in place, with
// hooks that ask the registry of open windows and reach the open cards.
// Showing a card or a search dialog does this too when nobody has yet.
void InstallReferenceRules(D_Genel& genel);

// "Şube Kayıt": the branch card K_SubeF on app().genel, modal over parent.
void ShowBranchCard(QWidget* parent);

// The entries of "Sabitler": one lookup card, modal over parent.
void ShowLookupCard(LookupCardKind kind, QWidget* parent);

// Shows the search dialog of that kind modally (its heading replaced by
// heading when one is given, e.g. "Şube Seçiniz") and returns
// LookupChosen(). When true, the chosen row is the current row of the
// dialog's query (lookupDialog(kind).query(genel)); the caller reads it and
// then closes the query.
bool RunLookupSearch(LookupKind kind, QWidget* parent, const QString& heading = {});

} // namespace tervona
