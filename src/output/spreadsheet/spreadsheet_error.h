#pragma once

#include <QString>

#include <stdexcept>

namespace tervona {

// A spreadsheet that cannot be read, or a read while the reader is
// closed; the message is in Turkish, for the user.
class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace tervona
