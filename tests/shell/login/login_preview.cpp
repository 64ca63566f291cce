// Shows the login windows on a sample database, for looking at them:
//   login_preview [login | users [page] | password | help]
// Run it through tests/support/fbtest-launch.sh with the embedded-engine
// folder the test fixture prepared.
#include "common/cp1254.h"
#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "shell/login/login_hooks.h"
#include "uicore/form_registry.h"
#include "shell/login/login_dialog.h"
#include "shell/login/user_card.h"
#include "shell/login/password_change_dialog.h"
#include "shell/login/login_help_dialog.h"
#include "shell/login/login_rules.h"
#include "shell/login/user_password.h"
#include "shell/login/user_rights.h"
#include "uicore/widget_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace tervona;

namespace {

// Runs one statement on the main database in its own transaction and commits it.
void exec(D_Genel& genel, const QString& sql, const QVariantList& params = {})
{
    fb::Transaction t(genel.Tervona_DB);
    fb::Statement::run(genel.Tervona_DB, t, sql, params);
    t.commit();
}

// Adds two branches and one user with a hashed password, attached to ANK, and grants that user
// three of the four rights.
void addSampleUsers(D_Genel& genel)
{
    exec(genel, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) "
                               "VALUES (1, 'ANK', 'Ankara Şube', 'AN')"));
    exec(genel, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) "
                               "VALUES (2, 'IST', 'İstanbul Şube', 'IS')"));
    exec(genel,
         QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, USERPWD, ADI, SOYADI, BABA_ADI, OZELKODU, "
                        "SICIL_NO, TELEFONU, DOG_TARIHI, DOG_YERI, ADRES1, ADRES2, SUBEMERKEZ, SUBEKODU, "
                        "YETKILI_DUZEYI, CEP_TEL, E_MAIL, BANKA_ADI, BANKA_NO, ACIKLAMA1) "
                        "VALUES (GEN_ID(PERSONEL_GEN, 1), 'GULSEN', ?, 'Gülşen', 'Öztürk', 'İsmail', 'P-014', "
                        "'28731', '0312 418 22 90', '1979-09-14', 'Çankırı', 'Kızılay Mah. Gazi Mustafa Kemal Blv.', "
                        "'No: 128/7 Çankaya', '1', 'ANK', '1', '0532 614 77 05', 'gulsen.ozturk@ornek.org.tr', "
                        "'Ziraat Bankası', 'TR12 0001 0012', 'Şube üye kayıt sorumlusu')"),
         {HashUserPassword(QStringLiteral("gulsen1"))});
    // Granting rights needs the administrator's connection, so this runs only after the login in
    // main.
    UserRights(genel).Yetkilendir(QStringLiteral("GULSEN"), {false, true, true, false});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    setApplicationTitle(QStringLiteral("Kavrelon Tervona"));
    WidgetDialogs dialogs;
    setUserDialogs(&dialogs);
    const QStringList args = application.arguments();
    // The first argument picks the window, and "login" is used when none is given.
    const QString which = args.value(1, QStringLiteral("login"));

    // The temporary folder is removed when main returns. The databases get the password "x", which
    // the login below uses.
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    CreateDatabasesIfMissing(DataFolder(), QStringLiteral("x"));
    D_Dosya dosya;
    D_Genel genel(dosya);
    LoginHooks hooks;

    // The login window is shown before any login, with nothing connected.
    if (which == QLatin1String("login")) {
        LoginDialog form(genel, hooks);
        OpenFormScope open(form.objectName());
        form.show();
        return application.exec();
    }
    if (which == QLatin1String("help")) {
        // "help missing" shows the window without the file.
        if (args.value(2) != QLatin1String("missing")) {
            QFile notes(ProgramFolder() + QStringLiteral("KURULUM.TXT"));
            if (notes.open(QIODevice::WriteOnly))
                notes.write(toCp1254(QStringLiteral("Kurulum notları\r\n\r\n1. Firebird 3 sunucusunu kurunuz.\r\n"
                                                    "2. Ağ ayarlarını yapınız: sunucu adı, veri tabanı yolu.\r\n")));
        }
        LoginHelpDialog form;
        form.show();
        return application.exec();
    }

    // An empty name with the databases' password logs in as the administrator in server mode. The
    // outcome is ignored.
    LoginRules(genel).attempt(QString(), QStringLiteral("x"));
    addSampleUsers(genel);
    // Reopened so the dataset includes the user just inserted.
    genel.Personel_Ds.close();
    genel.Personel_Ds.open();
    int result = 0;
    if (which == QLatin1String("password")) {
        PasswordChangeDialog form(genel, hooks);
        form.show();
        result = application.exec();
    } else {
        UsersModule users(genel);
        UserCard form(genel, users, hooks);
        OpenFormScope open(form.objectName());
        form.show();
        // The second argument picks the tab. It defaults to 0, and text that is not a number also
        // gives 0 through toInt.
        form.pages()->setCurrentIndex(args.value(2, QStringLiteral("0")).toInt());
        result = application.exec();
    }
    // The connection is closed before the databases' folder goes away with the temporary
    // directory.
    genel.Disconnect();
    return result;
}
