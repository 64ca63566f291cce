#pragma once

#include "data/dataset.h"
#include "messaging/sms_gateway.h"
#include "messaging/sms_recipient_filter.h"
#include "messaging/sms_recipients.h"
#include "messaging/sms_request_file.h"

#include <QDateTime>
#include <functional>

namespace tervona {

class D_Genel;

// What the rules ask of the windows: the wait form while the recipients
// are looked for.
struct MessagingHooks {
    std::function<void()> beginWait;
    std::function<void()> endWait;
};

// SMS of a session: the recipient selection of a bulk SMS, the request
// file and the outside gateway program. Messages go through the message
// interface.
class MessagingModule {
public:
    explicit MessagingModule(D_Genel& genel);
    MessagingModule(const MessagingModule&) = delete;
    MessagingModule& operator=(const MessagingModule&) = delete;

    D_Genel& genel() const { return genel_; }
    MessagingHooks hooks;

    // The current user's view: the whole union at the head office, the
    // own branch otherwise.
    static FilterScope currentScope();
    // The filter after clearing: a branch user's own branch name and code.
    FilterValues clearedFilter() const;

    // "Aktar": counts the members the selection gives. Above 5000 the user
    // is told so and the list stays as it was; otherwise (a failed count,
    // -1, too) the list is replaced by one unmarked row per member found.
    struct Selected {
        int count = 0;        // what the status bar shows
        bool listed = false;  // the list was replaced
    };
    Selected selectRecipients(const SmsSelection& selection, SmsRecipientList& list);

    // "Gönder": writes the request file (never over an earlier one) and
    // starts the gateway with it. When no row gives a recipient line the
    // file is written all the same, and the user is asked whether the
    // gateway should still get it.
    struct Sent {
        SmsRequestWrite file;
        int recipients = 0;
        bool gatewayStarted = false;
    };
    Sent send(const QString& message, const SmsRecipientList& list,
              const QDateTime& now = QDateTime::currentDateTime());

    // The gateway's own functions from the "SMS" menu.
    bool startGateway(SmsGatewayCommand command) { return StartSmsGateway(command); }

private:
    D_Genel& genel_;
    DataSet query_;
};

} // namespace tervona
