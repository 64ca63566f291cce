#pragma once

#include "members/dues_import_values.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace tervona {

class D_Genel;

// One import of an employer's deduction list: which sheet, which month
// and which columns.
struct DuesImportOptions {
    QString fileName;
    int sheet = 1;
    bool firstRowHeadings = true;
    int year = 0;
    int month = 0;               // 1 (Ocak) to 12 (Aralık)
    DuesKey key = DuesKey::Tc;
    QString keyColumn;           // "A" ... "CZ"
    QString amountColumn;
    bool overwrite = false;      // "Mevcut tutarların üzerine yaz"
    bool dryRun = false;         // "Kontrol Et": nothing is written
};

// What happens to one line of the list.
enum class DuesRowKind {
    New,            // matched; the month is empty (NULL or 0) and takes the amount
    Replace,        // matched; the month holds another amount
    Same,           // matched; the month already holds this amount
    NotFound,       // no member has this identity
    Twice,          // two or more members have it
    OtherBranch,    // a branch user's import: the member is another branch's
    Repeated,       // the member was on an earlier line already
    TwoYearRows,    // the member has two payment rows for the year
    BadKey,         // the identity cell is empty or unreadable
    BadAmount,      // the amount cell is empty or no amount
};

struct DuesRow {
    int row = 0;             // the sheet's row number
    QString keyText;         // the identity as the cell shows it
    QString memberName;      // "ADI SOYADI" of the member found
    double member = 0;       // BLUYEKODU; 0 when none
    double paymentRow = 0;   // BLODKODU of the year's row; 0 when it is made
    QVariant amount;         // the amount read; null when unreadable
    QVariant existing;       // the month's amount before the import
    DuesRowKind kind = DuesRowKind::NotFound;
    QString detail;          // why the line is a problem
    bool written = false;    // the import wrote it
};

struct DuesImportResult {
    enum class Outcome {
        NotStarted,   // something missing in the options: told, nothing done
        Unreadable,   // the spreadsheet could not be read
        Checked,      // "Kontrol Et" classified every line
        Written,      // "Aktar" wrote its lines in one transaction
        Failed,       // the database refused a write: everything rolled back
    };
    Outcome outcome = Outcome::NotStarted;
    QString reason;                 // why it was unreadable or failed
    std::vector<DuesRow> rows;      // every non-empty line of the sheet
    int written = 0;                // amounts written, the overwritten among them
    int overwritten = 0;
    int unchanged = 0;              // the same amount was there already
    int skipped = 0;                // problem lines and months kept
    int otherBranch = 0;            // lines of other branches' members

    int count(DuesRowKind kind) const;
};

// Whether a line can be written at all: matched, with an amount.
bool IsWritableKind(DuesRowKind kind);
// The line's state as the check table shows it.
QString DuesRowStateText(const DuesRow& row, bool overwrite, bool afterImport);

// Imports one month's deductions from a spreadsheet into ODEME: each line
// is matched to a member by the chosen identity (a branch user's only
// among the own branch's members), and the month's column of the member's
// row for the year is set, the row made when missing, all in one
// transaction of its own. The rows are written as the payment data set
// writes them (a year above 0, the key from ODEME_GEN, the member's key),
// but with prepared statements: Odeme_Ds commits every save, and a list
// must go in whole or not at all. Messages go through the message
// interface.
class DuesImport {
public:
    explicit DuesImport(D_Genel& genel);

    // Told now and then: what is being done, lines done, lines in all.
    std::function<void(const QString& stage, int done, int total)> progress;

    DuesImportResult run(const DuesImportOptions& options);

private:
    D_Genel& genel_;
};

// The closing message of a check or an import.
QString DuesImportSummary(const DuesImportResult& result, const DuesImportOptions& options);

} // namespace tervona
