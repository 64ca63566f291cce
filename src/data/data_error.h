#pragma once

#include <QString>
#include <stdexcept>

namespace tervona {

// A misuse of a data set or a value that does not fit its field, found
// by the program before anything reaches the server.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace tervona
