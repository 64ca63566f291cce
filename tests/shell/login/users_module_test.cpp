// Saving and deleting users: records, database accounts and privileges.
#include "login_fixtures.h"

#include "common/silent_abort.h"
#include "common/sql_literal.h"
#include "data/account_admin.h"
#include "shell/login/users_module.h"
#include "shell/login/user_password.h"

using namespace tervona;
using namespace tervona::test;

namespace {

// Each test starts logged in as administrator, with a started UsersModule over the main
// connection.
class UserRecords : public ServerModeProgram {
protected:
    void SetUp() override
    {
        ServerModeProgram::SetUp();
        logInAsAdministrator();
        rules = std::make_unique<UsersModule>(genel);
        // start() runs before any test touches the module's data set.
        rules->start();
    }
    void TearDown() override
    {
        // Database accounts belong to the server, not to the test's tables. So every name a test
        // may create is removed here if it exists.
        rules.reset();
        for (const QString& name : {QStringLiteral("ALI"), QStringLiteral("VELI"), QStringLiteral("YAZILMAZ"),
                                    QStringLiteral("ONAYLANMAZ")}) {
            if (accounts().exists(name))
                accounts().remove(name);
        }
        ServerModeProgram::TearDown();
    }

    // Created on first use on the main connection in server mode, then reused for the rest of the
    // test.
    AccountAdmin& accounts()
    {
        if (!admin)
            admin = std::make_unique<AccountAdmin>(genel.Tervona_DB, ConnectMode::Server);
        return *admin;
    }

    DataSet& ds() { return rules->dataSet(); }

    void fill(const QString& name, const QString& first, const QString& last, const QString& type,
              const QString& branch)
    {
        const auto set = [&](const char* field, const QString& value) {
            // Empty strings go in as null. A blank " " stays a non-empty value, so the module
            // itself has to treat blanks as missing (see the SOYADI case).
            ds().setValue(QLatin1String(field), value.isEmpty() ? QVariant() : QVariant(value));
        };
        set("USERNAME", name);
        set("ADI", first);
        set("SOYADI", last);
        set("SUBEMERKEZ", type);
        set("SUBEKODU", branch);
    }

    // Inserts a complete, valid user: type 1 with branch ANK. Dialogs are cleared so the save's
    // message does not reach the test's own checks.
    void saveNewUser(const QString& name, const QString& password)
    {
        ds().insert();
        fill(name, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("1"), QStringLiteral("ANK"));
        rules->setTypedPassword(password);
        ds().post();
        dialogs.clear();
    }

    QString storedPassword(const QString& name)
    {
        // value(0) gives an empty string when no row matches.
        return column(genel.Tervona_DB, QStringLiteral("SELECT USERPWD FROM PERSONEL WHERE USERNAME = %1")
                                            .arg(SqlText(name)))
            .value(0);
    }

    QStringList privilegedTables(const QString& name)
    {
        // An empty list means the user holds no privilege on any table of the main database.
        return column(genel.Tervona_DB, QStringLiteral("SELECT DISTINCT RDB$RELATION_NAME FROM RDB$USER_PRIVILEGES "
                                                       "WHERE RDB$USER = %1")
                                            .arg(SqlText(name)));
    }

    std::unique_ptr<UsersModule> rules;
    std::unique_ptr<AccountAdmin> admin;
};

TEST_F(UserRecords, NewUserGetsAccountHashedPasswordKeyAndRights)
{
    ds().insert();
    // A new record starts with SUBEMERKEZ "1" and YETKILI_DUZEYI "0".
    EXPECT_EQ(ds().value(QStringLiteral("SUBEMERKEZ")).toString(), QStringLiteral("1"));
    EXPECT_EQ(ds().value(QStringLiteral("YETKILI_DUZEYI")).toString(), QStringLiteral("0"));
    fill(QStringLiteral("ALI"), QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("1"),
         QStringLiteral("ANK"));
    rules->setTypedPassword(QStringLiteral("sifre1"));
    // The toggle only changes the shown rights. The post is what grants them.
    rules->toggle(RightsColumn::Insert);
    ds().post();

    // The save shows exactly one message, the rights notice.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(" Yetkiler düzenlenmiştir.")});
    EXPECT_TRUE(accounts().exists(QStringLiteral("ALI")));
    const QString stored = storedPassword(QStringLiteral("ALI"));
    EXPECT_TRUE(IsUserPasswordHash(stored));
    EXPECT_TRUE(UserPasswordMatches(stored, QStringLiteral("sifre1")));
    // The first record in an empty table gets key 1.
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT BLPERKODU FROM PERSONEL")), QStringList{"1"});
    // Select comes with the insert right although only insert was toggled.
    EXPECT_EQ(rules->rights().GetRights(QStringLiteral("ALI"), QStringLiteral("UYE")),
              (Rights{true, true, false, false}));
    // After the save the window shows what the server holds, and the
    // typed password is gone.
    EXPECT_EQ(ds().state(), DataSetState::Browse);
    // After the save the shown rights are read back from the server.
    EXPECT_TRUE(rules->shownRights().insert);
    EXPECT_TRUE(rules->typedPassword().isEmpty());
}

// Each missing field stops the save with its message, before any account
// or privilege is written.
TEST_F(UserRecords, RequiredFieldsStopTheSaveBeforeAnythingIsWritten)
{
    // Each case has exactly one fault. Type "2" with an empty branch is valid, because only type
    // "1" needs a branch code.
    struct Case {
        QString name, first, last, password, type, branch;
        QString message;
    } cases[] = {
        {"ALI", "", "Veli", "sifre1", "2", "", "Personel adını girmelisiniz."},
        {"ALI", "Ali", " ", "sifre1", "2", "", "Personel soyadını girmelisiniz."},
        {"", "Ali", "Veli", "sifre1", "2", "", "Personel kullanıcı adını girmelisiniz."},
        {"AB", "Ali", "Veli", "sifre1", "2", "", "Kullanıcı adını 3 karakterden az giremezsiniz."},
        {"ALI", "Ali", "Veli", "", "2", "", "Personel kullanıcı şifresini girmelisiniz."},
        {"ALI", "Ali", "Veli", "sifre1", "1", "", "Şube kodunu giriniz..."},
        {"SYSDBA", "Ali", "Veli", "sifre1", "2", "", "SYSDBA kullanıcı adı olarak kullanılamaz."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        dialogs.clear();
        ds().insert();
        fill(c.name, c.first, c.last, c.type, c.branch);
        rules->setTypedPassword(c.password);
        // SilentAbort means the module has already shown its message, and the post ends with no
        // further error.
        EXPECT_THROW(ds().post(), SilentAbort);
        EXPECT_EQ(dialogs.texts(), QStringList{c.message});
        // The record stays in Insert state so the fields can be corrected.
        EXPECT_EQ(ds().state(), DataSetState::Insert);
        // The empty name has nothing to look up, and the SYSDBA account exists on the server
        // anyway, so both are skipped.
        if (!c.name.isEmpty() && c.name != QLatin1String("SYSDBA")) {
            EXPECT_EQ(privilegedTables(c.name), QStringList());
            EXPECT_FALSE(accounts().exists(c.name));
        }
        // Cancelled so that the next case's insert starts from a clean record.
        ds().cancel();
    }
    // No case left a PERSONEL row behind.
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), QStringList{"0"});
}

TEST_F(UserRecords, NameOfAnotherUserIsRefused)
{
    saveNewUser(QStringLiteral("ALI"), QStringLiteral("sifre1"));
    // Saving the user itself again is no clash.
    ds().edit();
    ds().setValue(QStringLiteral("ADI"), QStringLiteral("Alican"));
    // Posting the user's own record again must not count as a clash with its own name.
    ds().post();
    dialogs.clear();

    ds().insert();
    // Type "2" with no branch is valid, so only the repeated name can stop this save.
    fill(QStringLiteral("ALI"), QStringLiteral("Başka"), QStringLiteral("Biri"), QStringLiteral("2"), QString());
    rules->setTypedPassword(QStringLiteral("sifre2"));
    EXPECT_THROW(ds().post(), SilentAbort);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("ALI bu kullanıcı adı daha önceden eklenmiş.")});
    ds().cancel();
    // The first user's stored hash still matches its original password.
    EXPECT_TRUE(UserPasswordMatches(storedPassword(QStringLiteral("ALI")), QStringLiteral("sifre1")));
}

TEST_F(UserRecords, PasswordChangesOnlyWhenOneIsTyped)
{
    saveNewUser(QStringLiteral("ALI"), QStringLiteral("sifre1"));
    const QString first = storedPassword(QStringLiteral("ALI"));

    ds().edit();
    ds().setValue(QStringLiteral("SOYADI"), QStringLiteral("Yılmaz"));
    ds().post();
    // With no typed password the stored hash stays identical. A rehash would differ even for the
    // same password, because hashes are salted.
    EXPECT_EQ(storedPassword(QStringLiteral("ALI")), first);

    // Typing a password opens the record for editing by itself, as toggling a right does.
    rules->setTypedPassword(QStringLiteral("yeni2"));
    EXPECT_TRUE(ds().isEditing());
    ds().post();
    const QString second = storedPassword(QStringLiteral("ALI"));
    EXPECT_TRUE(UserPasswordMatches(second, QStringLiteral("yeni2")));
    EXPECT_FALSE(UserPasswordMatches(second, QStringLiteral("sifre1")));
    EXPECT_TRUE(accounts().exists(QStringLiteral("ALI")));
}

TEST_F(UserRecords, DeleteAsksThenRemovesRecordAccountAndRights)
{
    saveNewUser(QStringLiteral("ALI"), QStringLiteral("sifre1"));
    saveNewUser(QStringLiteral("VELI"), QStringLiteral("sifre2"));
    ASSERT_TRUE(ds().locate(QStringLiteral("USERNAME"), QStringLiteral("ALI")));

    // Answering No makes remove throw SilentAbort, and the account and privileges stay.
    dialogs.answer(DialogAnswer::No);
    EXPECT_THROW(ds().remove(), SilentAbort);
    EXPECT_TRUE(accounts().exists(QStringLiteral("ALI")));
    EXPECT_FALSE(privilegedTables(QStringLiteral("ALI")).isEmpty());

    dialogs.answer(DialogAnswer::Yes);
    ds().remove();
    // Both queued answers were used, one per remove call.
    EXPECT_TRUE(dialogs.allAnswersUsed());
    EXPECT_FALSE(accounts().exists(QStringLiteral("ALI")));
    EXPECT_EQ(privilegedTables(QStringLiteral("ALI")), QStringList());
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT USERNAME FROM PERSONEL")), QStringList{"VELI"});

    // An account already removed by hand does not keep the record.
    accounts().remove(QStringLiteral("VELI"));
    // The account was removed by hand, yet the deletion still removes the row and clears the
    // privileges.
    ASSERT_TRUE(ds().locate(QStringLiteral("USERNAME"), QStringLiteral("VELI")));
    dialogs.answer(DialogAnswer::Yes);
    ds().remove();
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), QStringList{"0"});
    EXPECT_EQ(privilegedTables(QStringLiteral("VELI")), QStringList());
}

// The account and the rights follow the row: a save whose write, or whose
// commit after the account was made, the database refuses leaves neither
// account nor privilege behind, and the record stays as typed.
TEST_F(UserRecords, RefusedSaveLeavesNoAccountAndNoRights)
{
    // The three triggers below raise this exception to refuse a save at different points.
    run(genel.Tervona_DB, QStringLiteral("CREATE EXCEPTION KAYIT_REDDI 'reddedildi'"));
    // Refuses the row write itself for YAZILMAZ.
    run(genel.Tervona_DB, QStringLiteral("CREATE TRIGGER RED_YAZMA FOR PERSONEL BEFORE INSERT AS BEGIN "
                                         "IF (NEW.USERNAME = 'YAZILMAZ') THEN EXCEPTION KAYIT_REDDI; END"));
    // Lets the insert through and refuses only at commit. The account has been made by then, so it
    // must be undone.
    run(genel.Tervona_DB, QStringLiteral("CREATE TRIGGER RED_ONAY ON TRANSACTION COMMIT AS BEGIN "
                                         "IF (EXISTS(SELECT 1 FROM PERSONEL WHERE USERNAME = 'ONAYLANMAZ')) "
                                         "THEN EXCEPTION KAYIT_REDDI; END"));
    for (const QString& name : {QStringLiteral("YAZILMAZ"), QStringLiteral("ONAYLANMAZ")}) {
        SCOPED_TRACE(name.toStdString());
        dialogs.clear();
        ds().insert();
        fill(name, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("2"), QString());
        rules->setTypedPassword(QStringLiteral("sifre1"));
        rules->toggle(RightsColumn::Insert);
        // The database error reaches the caller as FbError, not SilentAbort, and no dialog is
        // shown.
        EXPECT_THROW(ds().post(), fb::FbError);
        EXPECT_EQ(ds().state(), DataSetState::Insert);
        EXPECT_EQ(ds().value(QStringLiteral("USERNAME")).toString(), name);
        EXPECT_FALSE(accounts().exists(name));
        EXPECT_EQ(privilegedTables(name), QStringList());
        EXPECT_TRUE(dialogs.texts().isEmpty());
        ds().cancel();
    }
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), QStringList{"0"});

    // A user whose account exists keeps the rights it had when its save is
    // refused.
    saveNewUser(QStringLiteral("ALI"), QStringLiteral("sifre1"));
    // Refuses an edit of a user whose account already exists.
    run(genel.Tervona_DB, QStringLiteral("CREATE TRIGGER RED_DUZENLEME FOR PERSONEL BEFORE UPDATE AS BEGIN "
                                         "IF (NEW.ADI = 'Reddet') THEN EXCEPTION KAYIT_REDDI; END"));
    ds().edit();
    ds().setValue(QStringLiteral("ADI"), QStringLiteral("Reddet"));
    rules->toggle(RightsColumn::Delete);
    EXPECT_THROW(ds().post(), fb::FbError);
    // Delete was toggled, but the refused save must not grant it. The user keeps the select it got
    // when saved.
    EXPECT_EQ(rules->rights().GetRights(QStringLiteral("ALI"), QStringLiteral("UYE")), (Rights{true, false, false, false}));
    ds().cancel();
    // A refused edit does not remove an existing account.
    EXPECT_TRUE(accounts().exists(QStringLiteral("ALI")));
}

// A click on a right changes only the view and opens the record for
// editing; cancelling shows the server's rights again.
TEST_F(UserRecords, ToggledRightWaitsForTheSave)
{
    saveNewUser(QStringLiteral("ALI"), QStringLiteral("sifre1"));
    ASSERT_FALSE(rules->shownRights().update);
    // Toggling a right opens the record for editing.
    rules->toggle(RightsColumn::Edit);
    EXPECT_TRUE(ds().isEditing());
    EXPECT_TRUE(rules->shownRights().update);
    // The server still holds the old rights until a post.
    EXPECT_FALSE(rules->rights().GetRights(QStringLiteral("ALI"), QStringLiteral("UYE")).update);
    ds().cancel();
    // Cancelling restores the shown rights from the server.
    EXPECT_FALSE(rules->shownRights().update);
}

} // namespace
