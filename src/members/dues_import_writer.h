#pragma once

#include "members/dues_import.h"

#include <functional>
#include <vector>

namespace tervona {

class D_Genel;

namespace fb {
class Transaction;
}

// Writes the classified lines of a deduction list in the caller's
// transaction: the month's column of the member's row for the year, the
// row made when the member has none (its key drawn from ODEME_GEN, a
// block for the whole list), a month that holds another amount only when
// overwriting. A month that another workstation filled since the lines
// were classified is left alone and the line counted as kept. Any
// database error goes to the caller, who rolls everything back.
class DuesImportWriter {
public:
    DuesImportWriter(D_Genel& genel, fb::Transaction& transaction, const DuesImportOptions& options);

    std::function<void(const QString& stage, int done, int total)> progress;

    void write(std::vector<DuesRow>& rows);

private:
    D_Genel& genel_;
    fb::Transaction& transaction_;
    const DuesImportOptions& options_;
};

} // namespace tervona
