#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tervona {

class D_Genel;
class DataSet;

// The search dialogs with which windows let the user pick a branch or a
// lookup row all work alike; these are their parameters.
struct SearchSlot {
    QString caption;
    QString field;
    bool code = false;  // holds codes stored in plain capitals: searched with i → I
};

struct LookupDialogParameters {
    QString formName;        // also names its settings file Data/Ini/<formName>.ini
    QString title;
    QString table;
    QString key;
    DataSet* (*query)(D_Genel&);
    QString selectedColumns;  // followed by the table name
    std::vector<SearchSlot> searchSlots;
    int defaultSlot;          // index into searchSlots
    QStringList gridColumns;
    QString recordCard;       // card opened by "Kayıt"; empty when there is none
    bool filterAgainAfterCard;
};

enum class LookupKind { Branch, Institution, Workplace, WorkplaceType, Title, Education };

const LookupDialogParameters& lookupDialog(LookupKind kind);

// The select text of a search: columns, key condition, the condition of
// the checked slot when a text is given (in Turkish upper case, a code
// slot's in the capitals codes are stored with, as one safe literal) and
// its order.
QStringList BuildSearchLines(const LookupDialogParameters& dialog, int checkedSlot, const QString& text);

// Re-opens the dialog's query with the search and returns the number of
// rows found (-1 when the count fails).
int RunSearch(D_Genel& genel, const LookupDialogParameters& dialog, int checkedSlot, const QString& text);

// True after a search dialog closed with "Tamam" on a non-empty result;
// the caller then reads the chosen row from the dialog's query.
bool& LookupChosen();

} // namespace tervona
