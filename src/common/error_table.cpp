/*
 * Maps an error that reached the handler to one of fifteen numbered responses. LookUpErrorTable
 * tests the rows in a fixed order, each matching on the database kind or on fragments of the
 * message, and returns the first row that matches. Rows 13 and 14 pass to helpers that refine the
 * text from the table or constraint name and the open forms, and row 15 catches everything else.
 */
#include "common/error_table.h"

#include <initializer_list>

namespace tervona {
namespace {

// True as soon as one fragment occurs in the message with exact case; an empty list gives false.
bool containsAny(const QString& message, std::initializer_list<const char*> fragments)
{
    for (const char* fragment : fragments) {
        if (message.contains(QLatin1String(fragment), Qt::CaseSensitive))
            return true;
    }
    return false;
}

// Starts the information text with the user's first and last name, followed by the label after
// which the row's message continues on the same line.
QString userPrefix(const ErrorContext& context)
{
    return QStringLiteral("Kullanıcı Adı   : ") + context.userFirstName + u' ' + context.userLastName
        + QStringLiteral("\r\nBilgi Mesajı    : ");
}

ErrorResponse uniqueKeyResponse(const ErrorInput& in)
{
    // Names are matched whole: INTEG_250 is not INTEG_25.
    const auto isNamed = [&](const QString& name, const QString& factValue, const char* textBefore) {
        // A name counts when the fact read from the database equals it without regard to case, or
        // when the message holds it in double quotes after textBefore, as in table "SUBE".
        return factValue.compare(name, Qt::CaseInsensitive) == 0
            || in.message.contains(QLatin1String(textBefore) + u'"' + name + u'"');
    };
    if (isNamed(QStringLiteral("SUBE"), in.facts.table, "table "))
        return {14, QStringLiteral("Bu şube kodu daha önce girilmiş"), ErrorAction::None};
    // The constraint checks apply only while the education form is open; otherwise a duplicate
    // falls through to the raw message under row 14.
    if (in.context.educationFormOpen && isNamed(QStringLiteral("INTEG_25"), in.facts.constraint, ""))
        return {14, QStringLiteral("Bu Öğrenim Adı daha önce kaydedilmiş."), ErrorAction::None};
    if (in.context.educationFormOpen && isNamed(QStringLiteral("INTEG_27"), in.facts.constraint, ""))
        return {14, QStringLiteral("Bu Öğrenim Kodu daha önce kaydedilmiş."), ErrorAction::None};
    return {14, in.message, ErrorAction::None};
}

ErrorResponse noSelectPermissionResponse(const ErrorInput& in)
{
    // A refused read that names SIRKET in the message or as the table, or any refused read while
    // the login form is open, gets the message that the program may not be used at all.
    const bool companyTable = in.message.contains(QLatin1String("SIRKET"))
        || in.facts.table.compare(QLatin1String("SIRKET"), Qt::CaseInsensitive) == 0;
    if (companyTable || in.context.loginFormOpen)
        return {13, QStringLiteral("Kavrelon Tervona programını kullanmak için yetkiniz yok!.."),
                ErrorAction::None};
    return {13, QStringLiteral("Kullanıcı yetkilerinizde sorun var. Yetkilinizle görüşünüz..."),
            ErrorAction::None};
}

} // namespace

ErrorResponse LookUpErrorTable(const ErrorInput& in)
{
    const QString& m = in.message;
    const DbErrorKind kind = in.facts.kind;
    const ErrorContext& context = in.context;
    const QString noInternet = QStringLiteral("Aktif Bir İnternet Bağlantısı Bulunamadı...");
    const QString wrongLogin = QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!.");

    // Row 1 uses serverNotAnswering to tell a host that does not answer on the port apart from a
    // host that cannot be found, and names storedServerName in both texts.
    if (kind == DbErrorKind::NetworkUnreachable
        || containsAny(m, {"Unable to complete network request to host"})) {
        const QString text = in.facts.serverNotAnswering
            ? context.storedServerName
                + QStringLiteral(" bilgisayarındaki veritabanı sunucusuna bağlanılamadı: bilgisayar bu portta yanıt "
                                 "vermiyor ya da veritabanı sunucusu çalışmıyor.")
            : context.storedServerName + QStringLiteral(" isimli bilgisayar bulunamadı.");
        // During login the connection settings are offered; at any other time the main window is
        // closed.
        return {1, text,
                context.loginFormOpen ? ErrorAction::ShowThenDisconnectAndOpenConnectionSettings
                                      : ErrorAction::ShowThenDropConnectionAndCloseMainWindow};
    }
    if (context.loginFormOpen && containsAny(m, {"Could not convert variant of type"}))
        return {2, wrongLogin, ErrorAction::None};
    if (m.startsWith(QLatin1String("Connection Failed")))
        return {3, noInternet, ErrorAction::None};
    if (m.startsWith(QLatin1String("Connect timed out")))
        return {4, noInternet, ErrorAction::None};
    // Because rows are tested in order, a message that fits several rows, such as one that names
    // both a deadlock and a lost connection, gets the earlier row.
    if (kind == DbErrorKind::UpdateConflict || containsAny(m, {"deadlock"})) {
        return {5, QStringLiteral("İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından "
                                  "düzenlenmektedir"),
                ErrorAction::None};
    }
    if (kind == DbErrorKind::LoginFailed || containsAny(m, {"Your user name and password"}))
        return {6, wrongLogin, ErrorAction::None};
    if (kind == DbErrorKind::ConnectionLost
        || containsAny(m, {"connection lost to database", "Error reading data from the connection",
                           "Error writing data to the connection", "connection shutdown"})) {
        return {7, QStringLiteral("Veritabanı ile bağlantı kurulamadı!.."),
                ErrorAction::ShowThenDropConnectionAndCloseMainWindow};
    }
    // The second I/O form needs both fragments, because the operation name sits between them.
    if (kind == DbErrorKind::FileIo || containsAny(m, {"I/O error for file"})
        || (m.contains(QLatin1String("I/O error during")) && m.contains(QLatin1String("operation for file")))) {
        return {8, QStringLiteral("Veri tabanı dosyası açılamadı... Lütfen yolun doğruluğunu denetleyiniz."),
                ErrorAction::DisconnectThenShowAndOpenConnectionSettings};
    }
    // A duplicate account is caught here, before row 14 below, which would otherwise take any
    // message containing UNIQUE KEY.
    if (kind == DbErrorKind::AccountExists || containsAny(m, {"USER_NAME_INDEX"})
        || (m.contains(QLatin1String("PLG$SRP")) && m.contains(QLatin1String("UNIQUE KEY")))) {
        return {9, userPrefix(context)
                    + QStringLiteral("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."),
                ErrorAction::None};
    }
    if (kind == DbErrorKind::NoPermissionInsert
        || containsAny(m, {"Cannot insert into dataset", "no permission for INSERT access"})) {
        return {10, userPrefix(context) + QStringLiteral("Kayıt eklemek için yetkiniz yok."), ErrorAction::None};
    }
    if (kind == DbErrorKind::NoPermissionUpdate
        || containsAny(m, {"Cannot update", "modify a read-only dataset", "no permission for UPDATE access"})) {
        return {11, userPrefix(context) + QStringLiteral("Kayıt düzenleme için yetkiniz yok."), ErrorAction::None};
    }
    if (kind == DbErrorKind::NoPermissionDelete
        || containsAny(m, {"Cannot delete from dataset", "no permission for DELETE access"})) {
        return {12, userPrefix(context) + QStringLiteral("Kayıt silmek için yetkiniz yok."), ErrorAction::None};
    }
    if (kind == DbErrorKind::NoPermissionSelect
        || containsAny(m, {"no permission for read/select", "no permission for SELECT access"})) {
        return noSelectPermissionResponse(in);
    }
    if (kind == DbErrorKind::UniqueKey
        || containsAny(m, {"UNIQUE KEY", "attempt to store duplicate value"})) {
        return uniqueKeyResponse(in);
    }
    // Row 15 keeps the whole original message below a general notice.
    return {15, QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\n") + m, ErrorAction::None};
}

} // namespace tervona
