#pragma once

#include "common/db_error_kind.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tervona::fb {

// A failure reported by the Firebird client or server. Keeps the status
// codes and their arguments so that callers classify by code, not by text.
class FbError : public std::runtime_error {
public:
    FbError(QString message, std::vector<intptr_t> codes, QStringList arguments, QString sqlState = {});

    const QString& message() const { return message_; }
    const std::vector<intptr_t>& codes() const { return codes_; }
    const QStringList& arguments() const { return arguments_; }
    const QString& sqlState() const { return sqlState_; }

    bool has(intptr_t code) const;
    intptr_t primaryCode() const { return codes_.empty() ? 0 : codes_.front(); }

    // What the error is about, for the program's message table.
    DbErrorFacts facts() const;

private:
    QString message_;
    std::vector<intptr_t> codes_;
    QStringList arguments_;
    QString sqlState_;
};

} // namespace tervona::fb
