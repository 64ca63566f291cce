/*
 * Installs event handlers on six lookup data sets of D_Genel, one kTables row each.
 * InstallLookupRules reaches each set through its member pointer and sets its commit, rollback,
 * delete-question, insert-focus, refresh and pre-post handlers; RemoveLookupRules clears those
 * seven events again. The pre-post handler runs checkBeforePost, which picks the table's checks
 * from its generator name, asks anyRow about duplicates and fills a missing key with fillKey.
 * Every handler holds genel and hooks by reference.
 */
#include "reference/lookup_rules.h"

#include "common/silent_abort.h"
#include "common/sql_literal.h"
#include "common/text_rules.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

namespace tervona {

namespace {

// One lookup data set: its D_Genel member, its card's form name, its key column and the generator
// that numbers that key.
struct LookupTable {
    DataSet D_Genel::*dataSet;
    const char* card;
    const char* key;
    const char* generator;
    bool uncommittedWhileImporting;  // posts wait for the import's own commit
    bool requeryOnRefresh;
};

const LookupTable kTables[] = {
    {&D_Genel::Kurum_Ds, "K_KurumKayitF", "BLKURUMKODU", "KURUM_GEN", true, true},
    {&D_Genel::Isyeri_Ds, "K_IsyeriF", "BLISYERIKODU", "ISYERI_GEN", true, false},
    {&D_Genel::IsyeriTipi_Ds, "K_IsyeriTipiF", "BLISTIPKODU", "ISYERITIPI_GEN", true, true},
    {&D_Genel::Unvan_Ds, "K_UnvanF", "BLUNVANKODU", "UNVAN_GEN", true, true},
    {&D_Genel::Ogrenim_Ds, "K_OgrenimF", "BLOGRKODU", "OGRENIM_GEN", false, false},
    {&D_Genel::YasaNo_Ds, "K_YasaNoF", "BLYNKODU", "YASANO_GEN", false, false},
};

bool blank(DataSet& d, const char* field)
{
    return d.value(QLatin1String(field)).toString().trimmed().isEmpty();
}

// Only a null key is numbered, with one value from the table's generator; a key already set, typed
// or not, is kept.
void fillKey(D_Genel& genel, DataSet& d, const LookupTable& t)
{
    if (d.value(QLatin1String(t.key)).isNull())
        d.setValue(QLatin1String(t.key), genel.NewKodu(1, QLatin1String(t.generator)));
}

// True when the query, run on the main database and transaction, yields at least one row.
bool anyRow(D_Genel& genel, const QString& sql)
{
    fb::Statement st(genel.Tervona_DB, genel.Tervona_Tr);
    st.prepare(sql);
    return st.openCursor()->fetch();
}

// Required field and key of each table, then the uniqueness checks of
// education codes and law numbers.
void checkBeforePost(D_Genel& genel, const ReferenceHooks& hooks, const LookupTable& t, DataSet& d)
{
    // While importing, the name checks of institutions and workplaces are skipped; the other
    // tables check regardless.
    const bool importing = hooks.importing();
    // KURUM_GEN minus its last four characters gives KURUM.
    const QString table = QLatin1String(t.generator).chopped(4);
    if (table == QLatin1String("KURUM")) {
        AbortWithInfo(!importing && blank(d, "KURUMADI"), QStringLiteral("Kurum adını girmediniz"));
        // HIZMETKOLU comes from the open settings set, Ayar_Ds first; if neither is open, Ayar_Q
        // is refreshed and read, and an empty settings set leaves the field null.
        DataSet& settings = genel.Ayar_Ds.isActive() ? genel.Ayar_Ds : genel.Ayar_Q;
        if (!settings.isActive())
            genel.RefreshSettingsQuery();
        d.setValue(QStringLiteral("HIZMETKOLU"),
                   settings.isEmpty() ? QVariant() : settings.value(QStringLiteral("SENDIKAHIZMETKOLU")));
    } else if (table == QLatin1String("ISYERI")) {
        AbortWithInfo(!importing && blank(d, "ISYERIADI"), QStringLiteral("İşyeri adını girmediniz"));
    } else if (table == QLatin1String("ISYERITIPI")) {
        AbortWithInfo(blank(d, "ISYERITIPI"), QStringLiteral("İşyeri tipini girmediniz"));
    } else if (table == QLatin1String("UNVAN")) {
        AbortWithInfo(blank(d, "UNVAN"), QStringLiteral("Ünvanı girmediniz"));
    } else if (table == QLatin1String("OGRENIM")) {
        AbortWithInfo(blank(d, "OGRENIM"), QStringLiteral("Öğrenim Durumunu giriniz."));
        const QVariant code = d.value(QStringLiteral("KODU"));
        AbortWithInfo(code.isNull() || code.toInt() <= 0, QStringLiteral("Öğrenim Kodunu giriniz."));
        const bool inserting = d.state() == DataSetState::Insert;
        fillKey(genel, d, t);
        // The code check runs only while the education card is open.
        if (hooks.formOpen(QStringLiteral("K_OgrenimF"))) {
            const QString codeText = SqlText(QString::number(code.toInt()));
            // A new row must not match any existing code; an edited row excludes itself by key, so
            // key 7 with code 3 looks for BLOGRKODU <> 7 and KODU = 3.
            const QString sql = inserting ? QStringLiteral("SELECT  * FROM OGRENIM WHERE KODU=") + codeText
                                          : QStringLiteral("SELECT  * FROM OGRENIM WHERE BLOGRKODU <> ")
                                                + SqlText(QString::number(d.value(QStringLiteral("BLOGRKODU")).toLongLong()))
                                                + QStringLiteral(" And KODU=") + codeText;
            if (anyRow(genel, sql)) {
                InfoBox(QStringLiteral("Bu öğrenim kodu mevcuttur Lütfen Başka bir kod giriniz..."));
                // Only a new row loses its duplicate code; an edited row keeps the value.
                if (inserting)
                    d.setValue(QStringLiteral("KODU"), QVariant());
                throw SilentAbort();
            }
        }
        return;
    } else if (table == QLatin1String("YASANO")) {
        const QString value = d.value(QStringLiteral("YASA_NO")).toString();
        if (value.trimmed().isEmpty()) {
            InfoBox(QStringLiteral("Lütfen yasanoyu giriniz !"));
            if (hooks.focusFirstField)
                hooks.focusFirstField(QStringLiteral("K_YasaNoF"));
            throw SilentAbort();
        }
        const QVariant key = d.value(QStringLiteral("BLYNKODU"));
        // The stored value goes through UPPER and the typed one through TrUpper before comparing.
        // A new row has no key yet, since fillKey runs only after these checks, so no
        // self-exclusion is added.
        QString sql = QStringLiteral("SELECT * FROM YASANO WHERE UPPER(YASA_NO)=") + SqlText(TrUpper(value));
        if (!key.isNull())
            sql += QStringLiteral(" AND BLYNKODU <>") + SqlNumber(key.toDouble());
        if (anyRow(genel, sql)) {
            InfoBox(QStringLiteral("Bu yasano önceden kaydedilmiştir !"));
            if (hooks.focusFirstField)
                hooks.focusFirstField(QStringLiteral("K_YasaNoF"));
            throw SilentAbort();
        }
    }
    fillKey(genel, d, t);
}

} // namespace

void InstallLookupRules(D_Genel& genel, const ReferenceHooks& hooks)
{
    for (const LookupTable& t : kTables) {
        DataSet& ds = genel.*(t.dataSet);
        // Commits are decided here, per table, rather than always.
        ds.autoCommit = false;
        // A cancel rolls the shared transaction back but keeps it open.
        ds.afterCancel = [&genel](DataSet&) { genel.Tervona_Tr.rollbackRetaining(); };
        auto commit = [&genel, &hooks, t](DataSet&) {
            // Flagged tables leave posts and deletes uncommitted while importing; in every other
            // case the transaction is committed and kept open.
            if (!(t.uncommittedWhileImporting && hooks.importing()))
                genel.Tervona_Tr.commitRetaining();
        };
        ds.afterPost = commit;
        if (t.uncommittedWhileImporting)
            ds.afterDelete = commit;
        else
            ds.afterDelete = [&genel](DataSet&) { genel.Tervona_Tr.commitRetaining(); };
        // Any answer but Yes stops the delete.
        ds.beforeDelete = [](DataSet&) {
            if (AskDeleteRecord() != DialogAnswer::Yes)
                throw SilentAbort();
        };
        ds.beforeInsert = [&hooks, t](DataSet&) {
            if (hooks.formOpen(QLatin1String(t.card)) && hooks.focusFirstField)
                hooks.focusFirstField(QLatin1String(t.card));
        };
        if (t.requeryOnRefresh)
            ds.beforeRefresh = [](DataSet& d) { d.requeryKeepPosition(); };
        ds.beforePost = [&genel, &hooks, t](DataSet& d) { checkBeforePost(genel, hooks, t, d); };
    }
}

void RemoveLookupRules(D_Genel& genel)
{
    for (const LookupTable& t : kTables) {
        DataSet& ds = genel.*(t.dataSet);
        // Clears all seven events on every table, beforeRefresh included where it was never set.
        for (DataSet::Event* e : {&ds.afterCancel, &ds.afterPost, &ds.afterDelete, &ds.beforeDelete, &ds.beforeInsert,
                                  &ds.beforeRefresh, &ds.beforePost})
            *e = nullptr;
    }
}

} // namespace tervona
