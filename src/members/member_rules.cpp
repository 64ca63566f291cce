/*
 * Attaches the member-record rules to genel.Uye_Ds as event callbacks. These cover defaults for a
 * new row, checks and generated numbers before a save, commit and refresh after a write, removing
 * change-log rows before a delete, and rollback after a cancel. The lambdas capture genel and
 * hooks by reference, so both must outlive the callbacks until RemoveMemberRules clears them.
 * Throwing SilentAbort from newMember or beforeDelete stops the insert or the delete without a
 * message.
 */
#include "members/member_rules.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "common/silent_abort.h"
#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/session_state.h"
#include "reference/branch_rules.h"
#include "reference/lookup_search.h"

namespace tervona {

namespace {

// Text of a field, never null: an empty field compares as the empty text.
QString text(DataSet& d, const char* field)
{
    const QString t = d.value(QLatin1String(field)).toString();
    return t.isNull() ? QStringLiteral("") : t;
}

QString keyText(DataSet& d)
{
    const QVariant key = d.value(QStringLiteral("BLUYEKODU"));
    // A new row has a null key, which is written as "0". The duplicate checks then read "BLUYEKODU
    // <> 0" and compare against every stored member.
    return key.isNull() ? QStringLiteral("0") : SqlNumber(key.toDouble());
}

DataSet& settings(D_Genel& genel)
{
    // The settings query is opened on demand the first time it is needed and then reused.
    if (!genel.Ayar_Q.isActive())
        genel.RefreshSettingsQuery();
    return genel.Ayar_Q;
}

QVariant setting(D_Genel& genel, const char* field)
{
    DataSet& s = settings(genel);
    // With no settings row the result is a null QVariant, which reads as "" with toString and 0
    // with toInt.
    return s.isEmpty() ? QVariant() : s.value(QLatin1String(field));
}

void addCalculatedFields(DataSet& d)
{
    // These flags are Bool here, unlike the "Evet" texts that member_rows gives the list's result
    // set.
    for (const char* flag : {"KONFGYK_STR", "SENGYK_STR", "SUBEGYK_STR", "TAYIN_STR"})
        d.addCalculatedField(QLatin1String(flag), QMetaType::Bool);
    for (const char* mark : {"ERKEK", "KADIN", "ILKOKUL", "LISE", "YUKSEKOKUL", "EMSANDIGI", "SSK"})
        d.addCalculatedField(QLatin1String(mark), QMetaType::QString);
    // The mark columns hold "X" or stay empty. KADIN is marked whenever CINSIYET is not "ERKEK",
    // and that includes an empty value.
    d.onCalcFields = [](DataSet& m) {
        m.setValue(QStringLiteral("KONFGYK_STR"), text(m, "KONFGYK") == QLatin1String("1"));
        m.setValue(QStringLiteral("SENGYK_STR"), text(m, "SENGYK") == QLatin1String("1"));
        m.setValue(QStringLiteral("SUBEGYK_STR"), text(m, "SUBEGYK") == QLatin1String("1"));
        m.setValue(QStringLiteral("TAYIN_STR"), text(m, "TAYIN") == QLatin1String("1"));
        const bool male = text(m, "CINSIYET") == QLatin1String("ERKEK");
        m.setValue(QStringLiteral("ERKEK"), male ? QStringLiteral("X") : QString());
        m.setValue(QStringLiteral("KADIN"), male ? QString() : QStringLiteral("X"));
        const QVariant education = m.value(QStringLiteral("OGRDURUMKODU"));
        // OGRDURUMKODU values 1, 2 and 3 mark ILKOKUL, LISE and YUKSEKOKUL; any other value,
        // including null, marks none of them.
        const int level = education.isNull() ? 0 : education.toInt();
        m.setValue(QStringLiteral("ILKOKUL"), level == 1 ? QStringLiteral("X") : QString());
        m.setValue(QStringLiteral("LISE"), level == 2 ? QStringLiteral("X") : QString());
        m.setValue(QStringLiteral("YUKSEKOKUL"), level == 3 ? QStringLiteral("X") : QString());
        const QString security = text(m, "SOSYALGUVENLIK");
        // SOSGUVNO is copied into EMSANDIGI when SOSYALGUVENLIK is "EM" and into SSK when it is
        // "SSK"; for any other value both stay empty.
        m.setValue(QStringLiteral("EMSANDIGI"), security == QLatin1String("EM") ? text(m, "SOSGUVNO") : QString());
        m.setValue(QStringLiteral("SSK"), security == QLatin1String("SSK") ? text(m, "SOSGUVNO") : QString());
    };
}

void newMember(D_Genel& genel, const MemberHooks& hooks, DataSet& d)
{
    // Rows being imported keep their imported values, so none of these defaults are applied.
    if (hooks.importingSheet() || hooks.importingVersion())
        return;
    d.setValue(QStringLiteral("UYEDURUMU"), QStringLiteral("AKTİF"));
    d.setValue(QStringLiteral("UYEDURUMKODU"), QStringLiteral("1"));
    d.setValue(QStringLiteral("KONFGYK"), QStringLiteral("0"));
    d.setValue(QStringLiteral("SENGYK"), QStringLiteral("0"));
    d.setValue(QStringLiteral("SUBEGYK"), QStringLiteral("0"));
    // Runs only with the card open and a callback set. The shown value is the highest decision
    // number among positive-key members, and it is passed as empty text when MAX returns null.
    if (hooks.isCardOpen() && hooks.showHighestDecision) {
        const QVariant highest = fb::Statement::scalar(
            genel.Tervona_DB, genel.Tervona_Tr,
            QStringLiteral("SELECT Max(COALESCE(KARARSAYISI,0))KararSayMAX FROM UYE\r\n WHERE (BLUYEKODU > 0)"));
        hooks.showHighestDecision(highest.isNull() ? QString() : SqlNumber(highest.toDouble()));
    }
    const SessionState& s = session();
    // A branch user's new member gets the own branch without being asked.
    if (!s.HeadOfficeUser) {
        d.setValue(QStringLiteral("SUBEKODU"), s.UserBranchCode);
        d.setValue(QStringLiteral("SUBEADI"), s.UserBranchName);
        return;
    }
    // A head-office user must choose a branch, and the card is refreshed whether or not one was
    // chosen. Without a choice, the insert is cancelled and SilentAbort ends it. With a choice,
    // the branch is read from SubeAra_Q's current row.
    const bool chosen = hooks.chooseBranch && hooks.chooseBranch();
    hooks.refresh();
    if (!chosen) {
        d.cancel();
        throw SilentAbort();
    }
    d.setValue(QStringLiteral("SUBEKODU"), genel.SubeAra_Q.value(QStringLiteral("SUBEKODU")));
    d.setValue(QStringLiteral("SUBEADI"), genel.SubeAra_Q.value(QStringLiteral("SUBEADI")));
}

// Both sides are upper-cased the Turkish way (i/İ, ı/I), so "ali" finds
// "ALİ" as the clerk expects.
void warnOfDuplicatePerson(D_Genel& genel, DataSet& d)
{
    // Looks for another active member (status code "1") whose full name, TC number, father's name
    // and mother's name all match after Turkish upper-casing.
    const QString sql =
        QStringLiteral("SELECT BLUYEKODU,TCKIMLIKNO,ADI,SOYADI FROM UYE") + QStringLiteral(" WHERE (BLUYEKODU <> ")
        + keyText(d) + QStringLiteral(") AND (UPPER(ADI||") + SqlText(QStringLiteral(" "))
        + QStringLiteral("||SOYADI COLLATE PXW_TURK)) = ") + SqlText(TrUpper(text(d, "ADI") + QLatin1Char(' ') + text(d, "SOYADI")))
        + QStringLiteral(" AND (UPPER(UYEDURUMKODU) COLLATE PXW_TURK) = ") + SqlText(QStringLiteral("1"))
        + QStringLiteral(" AND (UPPER(TCKIMLIKNO) COLLATE PXW_TURK) = ") + SqlText(TrUpper(text(d, "TCKIMLIKNO")))
        + QStringLiteral(" AND (UPPER(BABAADI) COLLATE PXW_TURK) = ") + SqlText(TrUpper(text(d, "BABAADI")))
        + QStringLiteral(" AND (UPPER(ANAADI) COLLATE PXW_TURK) = ") + SqlText(TrUpper(text(d, "ANAADI")));
    fb::Statement st(genel.Tervona_DB, genel.Tervona_Tr);
    st.prepare(sql);
    auto cur = st.openCursor();
    // Only the first match is fetched and reported through its name and surname columns. The save
    // then goes on, because this is only a notice.
    if (cur->fetch())
        InfoBox(cur->value(2).toString() + QLatin1Char(' ') + cur->value(3).toString()
                + QStringLiteral(" adlı kişinin Uyelik Durumu Aktif olan bir kaydı mevcut."));
}

void warnOfDuplicateIdentity(D_Genel& genel, DataSet& d)
{
    // Warns when another active member already uses the same TC number.
    const QString where = QStringLiteral("BLUYEKODU <> ") + keyText(d)
                          + QStringLiteral(" AND (UPPER(TCKIMLIKNO) COLLATE PXW_TURK) = ")
                          + SqlText(TrUpper(text(d, "TCKIMLIKNO")))
                          + QStringLiteral(" AND (UPPER(UYEDURUMKODU) COLLATE PXW_TURK) = ") + SqlText(QStringLiteral("1"));
    if (OpenSelect(genel.Genel_Q, QStringLiteral("UYE"), QStringLiteral("TCKIMLIKNO"), where, {}, SelectUse::Query))
        InfoBox(genel.Genel_Q.value(QStringLiteral("TCKIMLIKNO")).toString()
                + QStringLiteral(" nolu TC Kimlik daha önceden kullanılmış."));
    // Genel_Q is closed whether or not a row was found, so the shared query is never left open.
    genel.Genel_Q.close();
}

bool acceptanceChanged(DataSet& d)
{
    const QVariant number = d.value(QStringLiteral("KARARSAYISI"));
    const QVariant date = d.value(QStringLiteral("UYEOLUSTARIHI"));
    // When both values are null nothing is logged, even if old values existed; clearing both
    // fields writes no entry.
    if (number.isNull() && date.isNull())
        return false;
    const QVariant oldNumber = d.oldValue(QStringLiteral("KARARSAYISI"));
    const QVariant oldDate = d.oldValue(QStringLiteral("UYEOLUSTARIHI"));
    // Compares whether each value is null first, then the value itself. For example, 12 and 12.0
    // count as unchanged.
    const bool numberChanged = number.isNull() != oldNumber.isNull() || (!number.isNull() && number.toDouble() != oldNumber.toDouble());
    const bool dateChanged = date.isNull() != oldDate.isNull() || (!date.isNull() && date.toDate() != oldDate.toDate());
    return numberChanged || dateChanged;
}

// The change-log row goes into the member's own transaction and is
// committed with it. An empty acceptance date, and a description left empty,
// are written as NULL rather than as a date or text of nothing.
void writeChangeLog(D_Genel& genel, DataSet& d)
{
    const QVariant number = d.value(QStringLiteral("KARARSAYISI"));
    const QString description = d.value(QStringLiteral("DEGISIKLIKACIKLAMA")).toString();
    const QString sql = QStringLiteral("INSERT INTO DEGISTIRLENLER(BLDGKODU,TARIHI,BLUYKODU,KABULTARIHI,KABULSAYISI,ACIKLAMA) VALUES(")
                        + QString::number(genel.NewKodu(1, QStringLiteral("DEGIRTIRLENLER_GEN"))) + QLatin1Char(',')
                        + SqlDate(QDate::currentDate()) + QLatin1Char(',') + keyText(d) + QLatin1Char(',')
                        + SqlDate(d.value(QStringLiteral("UYEOLUSTARIHI")).toDate()) + QLatin1Char(',')
                        + (number.isNull() ? QStringLiteral("0") : SqlNumber(number.toDouble())) + QLatin1Char(',')
                        + SqlText(description.isEmpty() ? QString() : description) + QLatin1Char(')');
    fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, sql);
}

// The branch prefix comes from the member's own branch, whatever row the
// branch search happens to hold.
QString branchPrefix(D_Genel& genel, const QString& branchCode)
{
    // If several SUBE rows share the code case-insensitively, the one with the lowest BLSUBEKODU
    // wins. When no row matches, the prefix is empty.
    const QVariant prefix = fb::Statement::scalar(
        genel.Tervona_DB, genel.Tervona_Tr,
        QStringLiteral("SELECT FIRST 1 SUBEOZELKODU FROM SUBE WHERE UPPER(SUBEKODU) = UPPER(") + SqlText(branchCode)
            + QStringLiteral(") ORDER BY BLSUBEKODU"));
    return prefix.toString();
}

void giveNumbers(D_Genel& genel, DataSet& d)
{
    const QVariant uyeNo = d.value(QStringLiteral("UYENO"));
    // UYENO is generated only when it is missing or not positive, the MERKEZNO_DRM setting is "1"
    // and the user is authorised.
    if ((uyeNo.isNull() || uyeNo.toDouble() <= 0) && setting(genel, "MERKEZNO_DRM").toString() == QLatin1String("1")
        && session().AuthorisedUser)
        d.setValue(QStringLiteral("UYENO"), genel.NewKodu(1, QStringLiteral("UYENO_GEN")));
    // An existing SUBEUYENO is kept. A new one is the branch prefix followed by the next value of
    // the counter named from the upper-cased code; for example, prefix "A" and counter 57 give
    // "A57".
    if (d.value(QStringLiteral("SUBEUYENO")).isNull()) {
        const QString code = text(d, "SUBEKODU");
        // A code that cannot name a counter gets no number; a counter that
        // cannot be read stops the save with the database's error.
        if (IsValidBranchCode(code)) {
            const int next = genel.NewKodu(1, BranchCounterName(code.toUpper()));
            d.setValue(QStringLiteral("SUBEUYENO"), branchPrefix(genel, code) + QString::number(next));
        }
    }
}

void giveDecision(D_Genel& genel, DataSet& d)
{
    // An existing decision number is kept, and UYEOLUSTARIHI is then left untouched as well.
    if (!d.value(QStringLiteral("KARARSAYISI")).isNull())
        return;
    const int usage = setting(genel, "KARAR_KULSEKLI").toInt();
    const int scheme = setting(genel, "MRZKARARNO_DRM").toInt();
    // With usage 1 and scheme 1, only a head-office user gets a number, but the date is set to
    // today for everyone. Scheme 3 sets both for every user, and any other scheme sets nothing.
    if (usage == 1) {
        if (scheme == 1) {
            if (session().HeadOfficeUser)
                d.setValue(QStringLiteral("KARARSAYISI"), genel.NewKodu(1, QStringLiteral("MRZKARARNO_GEN")));
            d.setValue(QStringLiteral("UYEOLUSTARIHI"), QDate::currentDate());
        } else if (scheme == 3) {
            d.setValue(QStringLiteral("KARARSAYISI"), genel.NewKodu(1, QStringLiteral("MRZKARARNO_GEN")));
            d.setValue(QStringLiteral("UYEOLUSTARIHI"), QDate::currentDate());
        }
        return;
    }
    // When usage is not 1, the default number and date are copied from the settings row, and they
    // may be null.
    d.setValue(QStringLiteral("KARARSAYISI"), setting(genel, "KARARSAYISI"));
    d.setValue(QStringLiteral("UYEOLUSTARIHI"), setting(genel, "UYEOLUSTARIHI"));
}

void beforeSave(D_Genel& genel, const MemberHooks& hooks, DataSet& d)
{
    const bool versionImport = hooks.importingVersion();
    // A sheet-imported row with no status becomes active, with code "1".
    if (hooks.importingSheet() && text(d, "UYEDURUMU").isEmpty()) {
        d.setValue(QStringLiteral("UYEDURUMU"), QStringLiteral("AKTİF"));
        d.setValue(QStringLiteral("UYEDURUMKODU"), QStringLiteral("1"));
    }
    // A name of blanks only is no name.
    if (!versionImport) {
        AbortWithInfo(text(d, "ADI").trimmed().isEmpty(), QStringLiteral("Üyenin adını girmediniz."));
        AbortWithInfo(text(d, "SOYADI").trimmed().isEmpty(), QStringLiteral("Üyenin soyadını girmediniz."));
    }
    const bool card = hooks.isCardOpen();
    // The duplicate warnings, the code lookups and the change log run only with the card open. The
    // log is written only for an existing member whose acceptance data changed.
    if (card) {
        warnOfDuplicatePerson(genel, d);
        warnOfDuplicateIdentity(genel, d);
        ApplyGenderCode(d);
        ApplySocialSecurityCode(d);
        ApplyProvinceCode(d);
        ApplyMaritalStatusCode(d);
        ApplyMembershipStatusCode(d);
        ApplyUnionDutyCode(d);
        ApplyPenaltyCode(d);
        ApplyInstitutionCode(genel);
        ApplyWorkplaceCode(genel);
        if (!d.value(QStringLiteral("BLUYEKODU")).isNull() && acceptanceChanged(d))
            writeChangeLog(genel, d);
    }
    if (!versionImport)
        giveNumbers(genel, d);
    giveDecision(genel, d);
    // A new row's key is assigned last, from UYE_GEN.
    if (d.value(QStringLiteral("BLUYEKODU")).isNull())
        d.setValue(QStringLiteral("BLUYEKODU"), genel.NewKodu(1, QStringLiteral("UYE_GEN")));
    if (genel.Uye_Tr.isActive())
        genel.Uye_Tr.rollbackRetaining();
}

} // namespace

void InstallMemberRules(D_Genel& genel, const MemberHooks& hooks)
{
    DataSet& d = genel.Uye_Ds;
    // The ERKEK check makes installation repeatable: the calculated fields are added only the
    // first time.
    if (d.fieldIndex(QStringLiteral("ERKEK")) < 0)
        addCalculatedFields(d);
    d.autoCommit = false;  // commits follow the import modes
    d.afterInsert = [&genel, &hooks](DataSet& m) { newMember(genel, hooks, m); };
    d.beforePost = [&genel, &hooks](DataSet& m) { beforeSave(genel, hooks, m); };
    // The card is refreshed after every write, also while the previous
    // version's tables are imported, so an open card never shows a stale row.
    auto committed = [&genel, &hooks](DataSet&) {
        // Outside a version import each write is committed with commitRetaining.
        if (!hooks.importingVersion())
            genel.Tervona_Tr.commitRetaining();
        hooks.refresh();
    };
    d.afterPost = committed;
    d.afterDelete = committed;
    // Asks for confirmation first. If the answer is not Yes, SilentAbort stops the delete; if it
    // is Yes, the member's change-log rows are deleted first in Tervona_Tr.
    d.beforeDelete = [&genel](DataSet& m) {
        if (AskDeleteRecord() != DialogAnswer::Yes)
            throw SilentAbort();
        fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr,
                           QStringLiteral("DELETE FROM DEGISTIRLENLER WHERE BLUYKODU=") + keyText(m));
    };
    // Rolls back both transactions and resets the select to every positive-key member before
    // refreshing.
    d.afterCancel = [&genel, &hooks](DataSet& m) {
        if (genel.Uye_Tr.isActive())
            genel.Uye_Tr.rollbackRetaining();
        genel.Tervona_Tr.rollbackRetaining();
        SetSelectSQL(m, QStringLiteral("UYE"), QStringLiteral("BLUYEKODU > 0"), QString());
        hooks.refresh();
    };
    d.afterScroll = [&hooks](DataSet&) { hooks.refresh(); };
}

void RemoveMemberRules(D_Genel& genel)
{
    DataSet& d = genel.Uye_Ds;
    // Only these seven events are cleared. The calculated fields, onCalcFields and autoCommit stay
    // as InstallMemberRules left them.
    for (DataSet::Event* e : {&d.afterInsert, &d.beforePost, &d.afterPost, &d.afterDelete, &d.beforeDelete,
                              &d.afterCancel, &d.afterScroll})
        *e = nullptr;
}

} // namespace tervona
