#pragma once

#include "messaging/messaging_module.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tervona {

class ReferenceWindows;

// The SMS windows as the main window and the member list reach them: the
// bulk SMS window, the message templates and the gateway's own functions.
// Shows the wait form for the module while it selects recipients.
class MessagingWindows {
public:
    MessagingWindows(MessagingModule& module, ReferenceWindows& reference);
    ~MessagingWindows();
    MessagingWindows(const MessagingWindows&) = delete;
    MessagingWindows& operator=(const MessagingWindows&) = delete;

    MessagingModule& module() const { return module_; }
    ReferenceWindows& reference() const { return reference_; }

    // "Toplu SMS Gönder": the bulk window, empty, modal over parent.
    void showBulkSms(QWidget* parent);
    // "Toplu SMS" of the member list: the listed members ("0,k1,k2,…")
    // with a mobile number, selected at once; the birthday list puts its
    // greeting in the message.
    void showBulkSmsFor(QWidget* parent, const QString& memberKeys, bool birthday);

    // "Şablonlar": the template window, modal over parent; the template
    // chosen with "Aktar", if any.
    std::optional<QString> chooseTemplate(QWidget* parent);

    // The "SMS" menu by the entry's place: 0 single SMS, 1 bulk SMS,
    // 2 delivery report, 3 remaining credit, 4 account.
    void menuEntry(int place, QWidget* parent);

    // Dress a window before it is shown; by default it only takes the
    // program's caption.
    std::function<void(QWidget*)> dress;

private:
    MessagingModule& module_;
    ReferenceWindows& reference_;
};

} // namespace tervona
