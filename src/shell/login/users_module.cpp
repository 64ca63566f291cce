#include "shell/login/users_module.h"

#include "common/error_log.h"
#include "common/silent_abort.h"
#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "common/user_dialogs.h"
#include "data/account_admin.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/session_state.h"
#include "shell/login/user_password.h"

namespace tervona {

namespace {

const QString kUserName = QStringLiteral("USERNAME");
const QString kPassword = QStringLiteral("USERPWD");
const QString kKey = QStringLiteral("BLPERKODU");

// Trimmed, so that a name of blanks only counts as no name.
QString text(DataSet& ds, const QString& field)
{
    return ds.value(field).toString().trimmed();
}

AccountAdmin accountsOf(D_Genel& genel)
{
    return AccountAdmin(genel.Tervona_DB, session().ServerMode ? ConnectMode::Server : ConnectMode::Client);
}

} // namespace

bool Personel_Ara(D_Genel& genel, const QString& userName)
{
    return accountsOf(genel).exists(userName);
}

struct UsersModule::SavedEvents {
    DataSet::Event beforePost, afterWrite, beforeDelete, afterScroll, afterCancel, afterPost, onNewRecord;
};

UsersModule::UsersModule(D_Genel& genel) : genel_(genel), rights_(genel), saved_(std::make_unique<SavedEvents>())
{
    DataSet& ds = dataSet();
    *saved_ = {ds.beforePost, ds.afterWrite, ds.beforeDelete, ds.afterScroll, ds.afterCancel, ds.afterPost, ds.onNewRecord};
    ds.beforePost = [this](DataSet& d) { beforePost(d); };
    ds.afterWrite = [this](DataSet& d) { afterWrite(d); };
    ds.beforeDelete = [this](DataSet& d) { beforeDelete(d); };
    const auto showRecordRights = [this](DataSet&) {
        forgetTypedPassword();
        if (viewing_)
            Yetki_Ogren();
    };
    ds.afterScroll = showRecordRights;
    ds.afterCancel = showRecordRights;
    ds.afterPost = showRecordRights;
    ds.onNewRecord = [this](DataSet& d) {
        d.setValue(QStringLiteral("SUBEMERKEZ"), QStringLiteral("1"));
        d.setValue(QStringLiteral("YETKILI_DUZEYI"), QStringLiteral("0"));
        if (newRecordStarted)
            newRecordStarted();
    };
}

UsersModule::~UsersModule()
{
    DataSet& ds = dataSet();
    ds.beforePost = saved_->beforePost;
    ds.afterWrite = saved_->afterWrite;
    ds.beforeDelete = saved_->beforeDelete;
    ds.afterScroll = saved_->afterScroll;
    ds.afterCancel = saved_->afterCancel;
    ds.afterPost = saved_->afterPost;
    ds.onNewRecord = saved_->onNewRecord;
}

DataSet& UsersModule::dataSet()
{
    return genel_.Personel_Ds;
}

void UsersModule::start()
{
    if (!dataSet().isActive())
        dataSet().open();
    rights_.readTables();
    viewing_ = true;
    Yetki_Ogren();
}

void UsersModule::finish()
{
    viewing_ = false;
    forgetTypedPassword();
    rightsShown = nullptr;
    newRecordStarted = nullptr;
    typedPasswordCleared = nullptr;
}

void UsersModule::Yetki_Ogren()
{
    DataSet& ds = dataSet();
    const QString userName = ds.isActive() && !ds.isEmpty() ? text(ds, kUserName) : QString();
    shown_ = userName.isEmpty() ? Rights{} : rights_.GetRights(userName, QStringLiteral("UYE"));
    if (rightsShown)
        rightsShown();
}

void UsersModule::editRecord()
{
    DataSet& ds = dataSet();
    if (!ds.isEditing())
        ds.edit();
}

void UsersModule::toggle(RightsColumn column)
{
    // First the edit: on an empty list it begins a new record, which shows
    // that record's (empty) rights.
    editRecord();
    switch (column) {
    case RightsColumn::Insert:
        shown_.insert = !shown_.insert;
        break;
    case RightsColumn::Edit:
        shown_.update = !shown_.update;
        break;
    case RightsColumn::Delete:
        shown_.remove = !shown_.remove;
        break;
    }
    if (rightsShown)
        rightsShown();
}

void UsersModule::applyShownRights()
{
    const QString userName = text(dataSet(), kUserName);
    // Without a name the grants and revokes would address no account.
    AbortWithInfo(userName.isEmpty(), QStringLiteral("Personel kullanıcı adını girmelisiniz."));
    rights_.Yetkilendir(userName, shown_);
}

void UsersModule::setTypedPassword(const QString& password)
{
    if (password == typedPassword_)
        return;
    editRecord();
    typedPassword_ = password;
}

void UsersModule::forgetTypedPassword()
{
    typedPassword_.clear();
    if (typedPasswordCleared)
        typedPasswordCleared();
}

void UsersModule::setBranchCode(const QString& code)
{
    editRecord();
    dataSet().setValue(QStringLiteral("SUBEKODU"), code);
}

void UsersModule::clearBranchCode()
{
    editRecord();
    dataSet().setValue(QStringLiteral("SUBEKODU"), QVariant());
}

void UsersModule::checkRequiredFields(DataSet& ds, const QString& userName)
{
    AbortWithInfo(text(ds, QStringLiteral("ADI")).isEmpty(), QStringLiteral("Personel adını girmelisiniz."));
    AbortWithInfo(text(ds, QStringLiteral("SOYADI")).isEmpty(), QStringLiteral("Personel soyadını girmelisiniz."));
    AbortWithInfo(userName.isEmpty(), QStringLiteral("Personel kullanıcı adını girmelisiniz."));
    AbortWithInfo(userName.size() < 3, QStringLiteral("Kullanıcı adını 3 karakterden az giremezsiniz."));
    AbortWithInfo(typedPassword_.isEmpty() && text(ds, kPassword).isEmpty(),
                  QStringLiteral("Personel kullanıcı şifresini girmelisiniz."));
    AbortWithInfo(text(ds, QStringLiteral("SUBEMERKEZ")) == QLatin1String("1")
                      && text(ds, QStringLiteral("SUBEKODU")).isEmpty(),
                  QStringLiteral("Şube kodunu giriniz..."));
    // The server's own administrator is no program user: saving one would
    // set the server administrator's password from this window.
    AbortWithInfo(AccountAdmin::accountName(userName) == QLatin1String("SYSDBA"),
                  QStringLiteral("SYSDBA kullanıcı adı olarak kullanılamaz."));
}

// The record keeps the hash of the typed password; the account gets the
// password itself once the row is written (afterWrite).
void UsersModule::storePasswordHash(DataSet& ds)
{
    if (typedPassword_.isEmpty())
        return;
    const QString hash = HashUserPassword(typedPassword_);
    if (ds.fieldByName(kPassword).size() < hash.size()) {
        // Only a database no administrator has logged in to since this
        // version came can have the narrow column.
        throw DataError(QStringLiteral("PERSONEL.USERPWD alanı parola özeti için dar. "
                                       "Programa Yetkili olarak yeniden giriniz."));
    }
    ds.setValue(kPassword, hash);
}

void UsersModule::beforePost(DataSet& ds)
{
    const QString userName = text(ds, kUserName);
    const QVariant key = ds.value(kKey);
    const QString duplicateQuery = QStringLiteral("SELECT USERNAME FROM PERSONEL WHERE  (BLPERKODU <> ")
        + SqlNumber(key.isNull() ? 0.0 : key.toDouble()) + QStringLiteral(") and (UPPER(USERNAME) = ")
        + SqlText(TrUpper(userName)) + QStringLiteral(")");
    genel_.Tervona_Tr.ensureStarted();
    {
        fb::Statement duplicate(genel_.Tervona_DB, genel_.Tervona_Tr);
        duplicate.prepare(duplicateQuery);
        auto cursor = duplicate.openCursor();
        if (cursor->fetch())
            AbortWithInfo(true, cursor->value(0).toString().trimmed()
                                    + QStringLiteral(" bu kullanıcı adı daha önceden eklenmiş."));
    }

    // The required fields are checked before any right is applied, and
    // nothing is done on the server before the row is written: a save that
    // fails must leave no account and no privilege behind.
    checkRequiredFields(ds, userName);
    accountExisted_ = Personel_Ara(genel_, userName);
    AbortWithInfo(!accountExisted_ && typedPassword_.isEmpty(),
                  QStringLiteral("Personel kullanıcı şifresini girmelisiniz."));
    storePasswordHash(ds);

    if (key.isNull()) {
        const int newKey = genel_.NewKodu(1, QStringLiteral("PERSONEL_GEN"));
        if (newKey < 0)
            throw DataError(QStringLiteral("PERSONEL_GEN üreticisinden yeni anahtar alınamadı."));
        ds.setValue(kKey, newKey);
    }
}

// The row is written, not yet committed: rights and account now, then the
// commit of the row. When any of it fails, what was done on the server is
// taken back and the data set takes the row back (to before the write).
void UsersModule::afterWrite(DataSet& ds)
{
    const QString userName = text(ds, kUserName);
    const Rights before = accountExisted_ ? rights_.GetRights(userName, QStringLiteral("UYE")) : Rights{};
    bool accountAdded = false;
    try {
        rights_.Yetkilendir(userName, shown_);
        AccountAdmin accounts = accountsOf(genel_);
        if (accountExisted_) {
            if (!typedPassword_.isEmpty())
                accounts.changePassword(userName, typedPassword_);
        } else {
            accounts.add(userName, typedPassword_);
            accountAdded = true;
        }
        genel_.Tervona_Tr.commitRetaining();
    } catch (...) {
        undoServerWork(userName, accountAdded, before);
        throw;
    }
    InfoBox(QStringLiteral(" Yetkiler düzenlenmiştir."));
}

void UsersModule::undoServerWork(const QString& userName, bool accountAdded, const Rights& before)
{
    // The error that stopped the save is the one the clerk is told; what
    // cannot be taken back goes to the error log.
    try {
        if (accountAdded)
            accountsOf(genel_).remove(userName);
        if (accountExisted_)
            rights_.Yetkilendir(userName, before);
        else
            rights_.ClearRights_All(userName);
    } catch (const fb::FbError& e) {
        AppendErrorLog(QStringLiteral("Kaydedilemeyen kullanıcının (%1) hesabı ya da yetkileri geri alınamadı: %2")
                           .arg(userName, e.message()));
    }
    if (accountExisted_ && !accountAdded && !typedPassword_.isEmpty())
        AppendErrorLog(QStringLiteral("Kaydedilemeyen kullanıcının (%1) sunucu parolası değişmiş olabilir.").arg(userName));
}

void UsersModule::beforeDelete(DataSet& ds)
{
    if (AskDeleteRecord() != DialogAnswer::Yes)
        throw SilentAbort{};
    const QString userName = text(ds, kUserName);
    if (userName.isEmpty())
        return;
    // An account removed by hand must not keep its record for ever.
    if (Personel_Ara(genel_, userName))
        accountsOf(genel_).remove(userName);
    rights_.ClearRights_All(userName);
}

} // namespace tervona
