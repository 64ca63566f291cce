/*
 * Checks LookUpErrorTable, which maps a database error to a numbered row of the error table, an
 * action, and the text to show. Each case gives the message, the facts that may come with it
 * (kind, table, constraint), the open form, and the row, action and text expected. Every input
 * gets the same server and user names. The expected text is built per row: the table's text, or
 * the message itself when none is given, with a user line added in rows 9 to 12 and a heading in
 * row 15.
 */
#include "common/error_table.h"

#include <gtest/gtest.h>

namespace tervona {
namespace {

using K = DbErrorKind;
using A = ErrorAction;

// The open form: the login form changes the outcome in rows 1, 2 and 13, and the education form
// changes the texts for the OGRENIM keys in row 14.
enum Form { NoForm, LoginOpen, EducationOpen };

// One error and its expected response. Kind None with an empty table and constraint means the row
// must be found from the message alone.
struct ErrorCase {
    const char* message;   // as the server or the data layer wrote it (UTF-8)
    K kind;
    const char* table;
    const char* constraint;
    Form form;
    int row;
    A action;
    const char* text;      // nullptr: the message itself (row 14); row 15 adds its own prefix
};

// Expected head of the text in rows 9 to 12: the user's first and last name from the context, then
// the label that the table's text follows, with the lines joined by CR LF.
const char* const kUserPrefix = "Kullanıcı Adı   : Ayşe Yılmaz\r\nBilgi Mesajı    : ";

// Facts and message can each reach a row on their own, and some pairs show which one wins. A
// deadlock together with a unique key goes to row 5. Row 1, with its kind and the login form open,
// disconnects and opens the connection settings instead of closing the main window. A SELECT
// denial gets the text refusing use of the program when the login form is open or the facts name
// SIRKET; otherwise it gets the general privilege text.
const ErrorCase kCases[] = {
    // 1: nothing listening, host unknown
    {"Unable to complete network request to host \"localhost\".\nFailed to establish a connection.",
     K::NetworkUnreachable, "", "", LoginOpen, 1, A::ShowThenDisconnectAndOpenConnectionSettings,
     "SUNUCU isimli bilgisayar bulunamadı."},
    {"Unable to complete network request to host \"srv\".\nFailed to establish a connection.",
     K::None, "", "", NoForm, 1, A::ShowThenDropConnectionAndCloseMainWindow,
     "SUNUCU isimli bilgisayar bulunamadı."},
    {"host lookup failed", K::NetworkUnreachable, "", "", NoForm, 1,
     A::ShowThenDropConnectionAndCloseMainWindow, "SUNUCU isimli bilgisayar bulunamadı."},
    // 2: only while the login form is open
    {"Could not convert variant of type (Null) into type (OleStr)", K::None, "", "", LoginOpen, 2, A::None,
     "Hatalı Kullanıcı Adı veya Parolası!."},
    // 3 and 4: the first 17 characters, case and all
    {"Connection Failed: socket error 10061", K::None, "", "", NoForm, 3, A::None,
     "Aktif Bir İnternet Bağlantısı Bulunamadı..."},
    {"Connect timed out.", K::None, "", "", NoForm, 4, A::None, "Aktif Bir İnternet Bağlantısı Bulunamadı..."},
    // 5: update conflict; it also wins over a unique key in the same message
    {"deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 1234",
     K::UpdateConflict, "", "", NoForm, 5, A::None,
     "İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir"},
    {"deadlock\nviolation of PRIMARY or UNIQUE KEY constraint \"INTEG_40\" on table \"SUBE\"", K::None, "", "",
     NoForm, 5, A::None, "İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir"},
    {"lock conflict on no wait transaction", K::UpdateConflict, "", "", NoForm, 5, A::None,
     "İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir"},
    // 6: wrong password
    {"Your user name and password are not defined. Ask your database administrator to set up a Firebird "
     "login.",
     K::LoginFailed, "", "", LoginOpen, 6, A::None, "Hatalı Kullanıcı Adı veya Parolası!."},
    // 7: the server went away
    {"Error reading data from the connection.", K::ConnectionLost, "", "", NoForm, 7,
     A::ShowThenDropConnectionAndCloseMainWindow, "Veritabanı ile bağlantı kurulamadı!.."},
    {"Error writing data to the connection.", K::None, "", "", NoForm, 7,
     A::ShowThenDropConnectionAndCloseMainWindow, "Veritabanı ile bağlantı kurulamadı!.."},
    {"connection shutdown", K::ConnectionLost, "", "", NoForm, 7, A::ShowThenDropConnectionAndCloseMainWindow,
     "Veritabanı ile bağlantı kurulamadı!.."},
    {"connection lost to database", K::None, "", "", NoForm, 7, A::ShowThenDropConnectionAndCloseMainWindow,
     "Veritabanı ile bağlantı kurulamadı!.."},
    // 8: the database file cannot be opened
    {"I/O error during \"open\" operation for file \"/srv/Data/TERVONA.FDB\"\nError while trying to open file",
     K::FileIo, "", "", LoginOpen, 8, A::DisconnectThenShowAndOpenConnectionSettings,
     "Veri tabanı dosyası açılamadı... Lütfen yolun doğruluğunu denetleyiniz."},
    {"I/O error during \"open\" operation for file \"/srv/Data/TERVONA.FDB\"", K::None, "", "", LoginOpen, 8,
     A::DisconnectThenShowAndOpenConnectionSettings,
     "Veri tabanı dosyası açılamadı... Lütfen yolun doğruluğunu denetleyiniz."},
    {"I/O error for file \"C:\\TERVONA.FDB\"", K::None, "", "", NoForm, 8,
     A::DisconnectThenShowAndOpenConnectionSettings,
     "Veri tabanı dosyası açılamadı... Lütfen yolun doğruluğunu denetleyiniz."},
    // 9: the account name is taken (services, SQL, older servers)
    {"An error occurred while attempting to add the user.", K::AccountExists, "", "", NoForm, 9, A::None,
     "Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."},
    {"add record error\nviolation of PRIMARY or UNIQUE KEY constraint \"INTEG_5\" on table \"PLG$SRP\"",
     K::None, "", "", NoForm, 9, A::None, "Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."},
    {"attempt to store duplicate value in unique index \"USER_NAME_INDEX\"", K::None, "", "", NoForm, 9,
     A::None, "Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."},
    // 10 to 12: missing write privileges
    {"no permission for INSERT access to TABLE UYE", K::NoPermissionInsert, "UYE", "", NoForm, 10, A::None,
     "Kayıt eklemek için yetkiniz yok."},
    {"Cannot insert into dataset. (No insert query)", K::None, "", "", NoForm, 10, A::None,
     "Kayıt eklemek için yetkiniz yok."},
    {"no permission for UPDATE access to TABLE ODEME", K::NoPermissionUpdate, "ODEME", "", NoForm, 11, A::None,
     "Kayıt düzenleme için yetkiniz yok."},
    {"Cannot modify a read-only dataset", K::None, "", "", NoForm, 11, A::None,
     "Kayıt düzenleme için yetkiniz yok."},
    {"no permission for DELETE access to TABLE UYE", K::None, "", "", NoForm, 12, A::None,
     "Kayıt silmek için yetkiniz yok."},
    {"no permission for DELETE access to TABLE UYE", K::NoPermissionDelete, "UYE", "", NoForm, 12, A::None,
     "Kayıt silmek için yetkiniz yok."},
    // 13: missing read privilege
    {"no permission for SELECT access to TABLE UYE", K::NoPermissionSelect, "UYE", "", NoForm, 13, A::None,
     "Kullanıcı yetkilerinizde sorun var. Yetkilinizle görüşünüz..."},
    {"no permission for SELECT access to TABLE UYE", K::None, "", "", LoginOpen, 13, A::None,
     "Kavrelon Tervona programını kullanmak için yetkiniz yok!.."},
    {"no permission for SELECT access to TABLE SIRKET", K::NoPermissionSelect, "SIRKET", "", NoForm, 13,
     A::None, "Kavrelon Tervona programını kullanmak için yetkiniz yok!.."},
    {"no permission for read/select access to TABLE AYAR", K::None, "", "", NoForm, 13, A::None,
     "Kullanıcı yetkilerinizde sorun var. Yetkilinizle görüşünüz..."},
    {"access denied", K::NoPermissionSelect, "SIRKET", "", NoForm, 13, A::None,
     "Kavrelon Tervona programını kullanmak için yetkiniz yok!.."},
    // 14: unique keys, named by the message or by the facts
    {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_40\" on table \"SUBE\"\nProblematic key value is "
     "(\"SUBEKODU\" = '01')",
     K::UniqueKey, "SUBE", "INTEG_40", NoForm, 14, A::None, "Bu şube kodu daha önce girilmiş"},
    {"duplicate", K::UniqueKey, "SUBE", "", NoForm, 14, A::None, "Bu şube kodu daha önce girilmiş"},
    {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_25\" on table \"OGRENIM\"", K::UniqueKey,
     "OGRENIM", "INTEG_25", EducationOpen, 14, A::None, "Bu Öğrenim Adı daha önce kaydedilmiş."},
    {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_27\" on table \"OGRENIM\"", K::None, "", "",
     EducationOpen, 14, A::None, "Bu Öğrenim Kodu daha önce kaydedilmiş."},
    {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_25\" on table \"OGRENIM\"", K::UniqueKey,
     "OGRENIM", "INTEG_25", NoForm, 14, A::None, nullptr},
    {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_250\" on table \"UNVAN\"", K::UniqueKey, "UNVAN",
     "INTEG_250", EducationOpen, 14, A::None, nullptr},
    {"attempt to store duplicate value (visible to active transactions) in unique index \"UYE_TC\"",
     K::UniqueKey, "", "UYE_TC", NoForm, 14, A::None, nullptr},
    // 15: everything else, also row 2's text outside the login
    {"Could not convert variant of type (Null) into type (OleStr)", K::None, "", "", NoForm, 15, A::None,
     nullptr},
    {"Connection failed", K::None, "", "", NoForm, 15, A::None, nullptr},
    {"arithmetic exception, numeric overflow, or string truncation", K::None, "", "", NoForm, 15, A::None,
     nullptr},
};

// Messages reach rows by their wording as well as by kind. Any I/O error on a file goes to row 8
// with the disconnect-first action, whatever form is open. A unique key on the account table, or a
// failed user add, goes to row 9. Permission texts with kind None still find rows 10 to 13.
TEST(ErrorTable, EachErrorReachesItsRow)
{
    // Each case builds a fresh input, so nothing carries over from one case to the next.
    for (const ErrorCase& c : kCases) {
        SCOPED_TRACE(c.message);
        ErrorInput in;
        in.message = QString::fromUtf8(c.message);
        in.facts = {c.kind, QString::fromLatin1(c.table), QString::fromLatin1(c.constraint)};
        in.context.loginFormOpen = c.form == LoginOpen;
        in.context.educationFormOpen = c.form == EducationOpen;
        // The server name appears in row 1's text, and the user names appear in kUserPrefix.
        in.context.storedServerName = QStringLiteral("SUNUCU");
        in.context.userFirstName = QStringLiteral("Ayşe");
        in.context.userLastName = QStringLiteral("Yılmaz");

        const ErrorResponse response = LookUpErrorTable(in);
        EXPECT_EQ(response.row, c.row);
        EXPECT_EQ(response.action, c.action);

        // A null text means the raw message. For row 14 this happens when the key is not one the
        // table names, as with UNVAN, UYE_TC, or OGRENIM outside the education form; SUBE names
        // its code even without a constraint.
        QString expected = c.text != nullptr ? QString::fromUtf8(c.text) : in.message;
        if (c.row >= 9 && c.row <= 12)
            expected.prepend(QString::fromUtf8(kUserPrefix));
        // Row 15 shows the message under a general heading line.
        if (c.row == 15)
            expected.prepend(QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\n"));
        EXPECT_EQ(response.text, expected);
    }
}

} // namespace
} // namespace tervona
