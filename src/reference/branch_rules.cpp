/*
 * Attaches event handlers to the branch data set Sube_Ds. They check a branch before it is posted,
 * create and drop the branch's own generator, and keep the branch card's counter display current.
 * Helpers name, read and move that counter. The handlers capture genel and hooks by reference and
 * run SQL in genel's Tervona_DB and Tervona_Tr. RemoveBranchRules clears all seven handlers that
 * InstallBranchRules sets.
 */
#include "reference/branch_rules.h"

#include "common/silent_abort.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/generator_usage.h"

#include <QRegularExpression>

namespace tervona {

namespace {

// A missing value or one made only of spaces comes back empty, so it fails the required-field
// checks.
QString trimmed(DataSet& ds, const char* field)
{
    return ds.value(QLatin1String(field)).toString().trimmed();
}

// Creating and dropping a counter may fail (it exists already, it is
// missing); the branch is saved or deleted all the same.
bool runIgnoringFailure(D_Genel& genel, const QString& sql)
{
    // A database error (fb::FbError) is turned into false instead of reaching the data set event,
    // so callers can skip follow-up steps.
    try {
        fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, sql);
        return true;
    } catch (const fb::FbError&) {
        return false;
    }
}

} // namespace

QString BranchCounterName(const QString& branchCode)
{
    return QStringLiteral("SUBE_") + branchCode + QStringLiteral("_GEN");
}

bool IsValidBranchCode(const QString& branchCode)
{
    // Upper-casing first lets lower-case codes pass ("ank_1" becomes "ANK_1"); the + rejects an
    // empty code.
    static const QRegularExpression plain(QStringLiteral("^[A-Z0-9_]+$"));
    return plain.match(branchCode.toUpper()).hasMatch();
}

QString BranchCounterText(D_Genel& genel, const QString& branchCode)
{
    // An invalid code yields "-1" without building a counter name or reading a counter.
    if (!IsValidBranchCode(branchCode))
        return QStringLiteral("-1");
    return QString::number(genel.CurrentKodu(BranchCounterName(branchCode)));
}

void InstallBranchRules(D_Genel& genel, const ReferenceHooks& hooks)
{
    DataSet& ds = genel.Sube_Ds;
    ds.beforeInsert = [&hooks](DataSet&) {
        if (hooks.formOpen(QStringLiteral("K_SubeF")) && hooks.focusFirstField)
            hooks.focusFirstField(QStringLiteral("K_SubeF"));
    };
    ds.beforePost = [&genel, &hooks](DataSet& d) {
        // While importing, the three required-field checks are skipped; the code pattern check
        // below still runs for new rows.
        if (!hooks.importing()) {
            AbortWithInfo(trimmed(d, "SUBEKODU").isEmpty(), QStringLiteral("Şube kodunu girmediniz"));
            AbortWithInfo(trimmed(d, "SUBEADI").isEmpty(), QStringLiteral("Şube adını girmediniz"));
            AbortWithInfo(trimmed(d, "SUBEOZELKODU").isEmpty(), QStringLiteral("Şube özel kodunu girmediniz"));
        }
        const QString code = d.value(QStringLiteral("SUBEKODU")).toString();
        // Only rows being inserted are checked against the pattern; existing rows post without
        // this check.
        AbortWithInfo(d.state() == DataSetState::Insert && !IsValidBranchCode(code),
                      QStringLiteral("Şube kodu yalnızca harf (A-Z), rakam ve \"_\" içerebilir; "
                                     "Türkçe harf, boşluk ve işaret kullanılamaz."));
        // A missing key is taken from the shared SUBE_GEN counter with a step of 1.
        if (d.value(QStringLiteral("BLSUBEKODU")).isNull())
            d.setValue(QStringLiteral("BLSUBEKODU"), genel.NewKodu(1, QStringLiteral("SUBE_GEN")));
        if (d.state() == DataSetState::Insert) {
            const QString counter = BranchCounterName(code.toUpper());
            // Whoever may add members draws this branch's numbers; the
            // grants are committed with the row, or rolled back with it.
            if (runIgnoringFailure(genel, QStringLiteral("CREATE GENERATOR ") + counter))
                GrantGeneratorToMemberWriters(genel.Tervona_DB, genel.Tervona_Tr, counter);
        }
    };
    ds.beforeDelete = [&genel](DataSet& d) {
        // Any answer other than Yes ends the delete through SilentAbort.
        if (AskDeleteRecord() != DialogAnswer::Yes)
            throw SilentAbort();
        const QString code = d.value(QStringLiteral("SUBEKODU")).toString();
        // The code goes into the query as an SQL text literal; a count above zero stops the delete
        // before any generator is dropped.
        const int members = fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr,
                                                  QStringLiteral("SELECT COUNT(BLUYEKODU) FROM UYE\r\nWHERE SUBEKODU=")
                                                      + SqlText(code))
                                .toInt();
        AbortWithInfo(members > 0, QStringLiteral("Bu şubeye ait üye kayıtları var.\r\nöncelikleri onları siliniz."));
        // Only a code that passes the pattern is upper-cased into the DROP statement, and a failed
        // drop does not stop the delete.
        if (IsValidBranchCode(code))
            runIgnoringFailure(genel, QStringLiteral("DROP GENERATOR ") + BranchCounterName(code.toUpper()));
    };
    auto afterScroll = [&genel, &hooks](DataSet& d) {
        if (!hooks.formOpen(QStringLiteral("K_SubeF")) || !hooks.showBranchCounter)
            return;
        const bool inserting = d.state() == DataSetState::Insert;
        // While inserting, or when the set is empty, the card gets an empty text instead of a
        // counter reading.
        hooks.showBranchCounter(inserting, inserting || d.isEmpty()
                                               ? QString()
                                               : BranchCounterText(genel, d.value(QStringLiteral("SUBEKODU")).toString()));
    };
    ds.afterScroll = afterScroll;
    ds.afterPost = afterScroll;
    ds.afterDelete = afterScroll;
    ds.beforeRefresh = [](DataSet& d) { d.requeryKeepPosition(); };
}

void RemoveBranchRules(D_Genel& genel)
{
    DataSet& ds = genel.Sube_Ds;
    for (DataSet::Event* e : {&ds.beforeInsert, &ds.beforePost, &ds.beforeDelete, &ds.afterScroll, &ds.afterPost,
                              &ds.afterDelete, &ds.beforeRefresh})
        *e = nullptr;
}

std::optional<QString> ChangeBranchCounter(D_Genel& genel, const QString& shownText)
{
    DataSet& ds = genel.Sube_Ds;
    // A branch that is still being inserted has no counter yet to move.
    if (ds.state() == DataSetState::Insert) {
        InfoBox(QStringLiteral("Öncelikle Şube kaydını tamamlayınız..."));
        return std::nullopt;
    }
    const auto answer = userDialogs().inputText(applicationTitle(), QStringLiteral("Yeni Şube Üye No yu giriniz"), shownText);
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const int wanted = answer->trimmed().toInt(&ok);
    if (!ok) {
        InfoBox(QStringLiteral("Yanlış değer girdiniz"));
        return std::nullopt;
    }
    // The step is taken from the counter as it is now, not from the number
    // on the screen: numbers another workstation gave out meanwhile would
    // otherwise shift the result.
    const QString code = ds.value(QStringLiteral("SUBEKODU")).toString();
    if (IsValidBranchCode(code)) {
        const QString counter = BranchCounterName(code.toUpper());
        // Example: with the counter at 120 and input 150, NewKodu(30, counter) advances it to 150.
        // A negative reading leaves the counter as it is.
        const int current = genel.CurrentKodu(counter);
        if (current >= 0)
            genel.NewKodu(wanted - current, counter);
    }
    // Returns the counter as read afterwards, so the card shows what the database holds rather
    // than the typed number.
    return BranchCounterText(genel, code);
}

} // namespace tervona
