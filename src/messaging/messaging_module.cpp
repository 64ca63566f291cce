/*
 * Selects SMS recipients and hands a message to the bulk SMS gateway. selectRecipients counts the
 * matching members first and fetches them into the list only when the count is within
 * kMostSmsRecipients, with the wait form shown through the hooks. send writes the request file,
 * may ask about an empty recipient list, and then starts the gateway. clearedFilter gives a branch
 * user their own branch as the starting filter.
 */
#include "messaging/messaging_module.h"

#include "messaging/sms_texts.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "data/session_state.h"

namespace tervona {

namespace {

// The wait form for as long as the selection runs, put away also when the
// database refuses the statement.
class WaitScope {
public:
    explicit WaitScope(const MessagingHooks& hooks) : hooks_(hooks)
    {
        if (hooks_.beginWait)
            hooks_.beginWait();
    }
    ~WaitScope() { done(); }
    // Ends the wait only once: ended_ stops a second endWait when done was called early and the
    // destructor runs later.
    void done()
    {
        if (!ended_ && hooks_.endWait)
            hooks_.endWait();
        ended_ = true;
    }

private:
    const MessagingHooks& hooks_;
    bool ended_ = false;
};

} // namespace

MessagingModule::MessagingModule(D_Genel& genel)
    : genel_(genel), query_(genel.Tervona_DB, genel.Tervona_Tr, QStringLiteral("Sms_Q"))
{
}

FilterScope MessagingModule::currentScope()
{
    // Read from the session on each call, not stored.
    return {session().HeadOfficeUser, session().UserBranchCode};
}

FilterValues MessagingModule::clearedFilter() const
{
    FilterValues values;
    // Head-office users start with an empty filter.
    if (currentScope().headOffice)
        return values;
    // The login leaves the user's branch row in Sube_Q.
    DataSet& branch = genel_.Sube_Q;
    QString name = session().UserBranchName;
    QString code = session().UserBranchCode;
    // Sube_Q is used instead of the session values only when it is open and has a row.
    if (branch.isActive() && !branch.isEmpty()) {
        name = branch.value(QStringLiteral("SUBEADI")).toString();
        code = branch.value(QStringLiteral("SUBEKODU")).toString();
    }
    values.insert(QStringLiteral("SUBEADI"), name);
    values.insert(QStringLiteral("SUBEKODU"), code);
    return values;
}

MessagingModule::Selected MessagingModule::selectRecipients(const SmsSelection& selection, SmsRecipientList& list)
{
    Selected result;
    WaitScope wait(hooks);
    query_.close();
    query_.setSelectSql(SmsRecipientStatement(selection));
    // The count runs before any row is fetched, so a selection that is too large is never fetched.
    result.count = CountRows(query_, genel_.NewKodu_Tr, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU"));
    if (result.count > kMostSmsRecipients) {
        // The wait form is taken down before the message box appears.
        wait.done();
        InfoBox(sms_texts::kTooManyRecipients);
        // listed stays false, and the list keeps its earlier contents because it has not been
        // cleared yet.
        return result;
    }
    query_.open();
    query_.fetchAll();
    const int uyeNo = query_.fieldIndex(QStringLiteral("UYENO"));
    const int name = query_.fieldIndex(QStringLiteral("ADI"));
    const int surname = query_.fieldIndex(QStringLiteral("SOYADI"));
    const int gsm = query_.fieldIndex(QStringLiteral("CEPTEL"));
    list.clear();
    for (int row = 0; row < query_.fetchedCount(); ++row) {
        SmsRecipient r;
        const QVariant number = query_.valueAt(row, uyeNo);
        // A null member number becomes empty; any other value is written as an integer, so 1234.0
        // gives "1234".
        r.memberNo = number.isNull() ? QString() : QString::number(number.toLongLong());
        r.name = query_.valueAt(row, name).toString();
        r.surname = query_.valueAt(row, surname).toString();
        r.gsm = query_.valueAt(row, gsm).toString();
        list.append(std::move(r));
    }
    query_.close();
    result.listed = true;
    return result;
}

MessagingModule::Sent MessagingModule::send(const QString& message, const SmsRecipientList& list,
                                            const QDateTime& now)
{
    Sent sent;
    // Taken before the file is written, so the count is returned even when writing fails.
    sent.recipients = list.sendableCount();
    sent.file = WriteSmsRequestFile(SmsFolder(), SmsRequestContent(message, list), now);
    if (!sent.file.ok()) {
        InfoBox(sent.file.problem);
        return sent;
    }
    // Asks only when nobody is marked and a gateway exists, and any answer but Yes stops before
    // the start. With no gateway present the question is skipped and the start is still tried.
    if (sent.recipients == 0 && SmsGatewayExists()
        && AskYesNo(sms_texts::kNoRecipientMarked, kNoPreselected) != DialogAnswer::Yes)
        return sent;
    // gatewayStarted holds the start's outcome; the request file stays written either way.
    sent.gatewayStarted = StartSmsGateway(BulkSmsParameters(sent.file.fileName));
    return sent;
}

} // namespace tervona
