/*
 * Sets up the main session's shared data sets and tears the session down. The constructor gives
 * each data set its query and turns on auto-commit for those that edit tables. It attaches the
 * conflict question to the data sets workstations edit together and fills the AYAR key on save.
 * Key numbers go through one KeyGenerator on Tervona_DB. Disconnect closes the data sets, then the
 * transactions, then the connection, and last the documents session.
 */
#include "data/d_genel.h"

#include "data/d_dosya.h"
#include "data/fb/fb_error.h"
#include "data/key_generation.h"
#include "data/module_data_sets.h"
#include "data/update_conflict_question.h"

namespace tervona {

D_Genel::D_Genel(D_Dosya& dosya) : dosya_(dosya)
{
    Ayar_Ds.setSelectSql(QStringLiteral("select * from AYAR"));
    for (DataSet* ds : {&Personel_Ds, &Personel_Q, &Pers_Q, &PersonelAra_Ds})
        ds->setSelectSql(QStringLiteral("SELECT * FROM PERSONEL"));
    Sube_Ds.setSelectSql(QStringLiteral("select * from SUBE"));
    Sube_Q.setSelectSql(QStringLiteral("SELECT * FROM SUBE"));
    SubeAra_Q.setSelectSql(QStringLiteral("SELECT * FROM SUBE"));
    Kurum_Ds.setSelectSql(QStringLiteral("select * from KURUM"));
    IsyeriTipi_Ds.setSelectSql(QStringLiteral("select * from ISYERITIPI"));
    Unvan_Ds.setSelectSql(QStringLiteral("select * from UNVAN"));
    Isyeri_Ds.setSelectSql(QStringLiteral("select * from ISYERI"));
    Ogrenim_Ds.setSelectSql(QStringLiteral("select * from OGRENIM"));
    YasaNo_Ds.setSelectSql(QStringLiteral("select * from YASANO"));
    KurumAra_Q.setSelectSql(QStringLiteral("SELECT  * FROM KURUM"));
    IsyeriTipiAra_Q.setSelectSql(QStringLiteral("SELECT  * FROM ISYERITIPI"));
    UnvanAra_Q.setSelectSql(QStringLiteral("SELECT  * FROM UNVAN"));
    IsyeriAra_Q.setSelectSql(QStringLiteral("SELECT  * FROM ISYERI"));
    OgrenimAra_Q.setSelectSql(QStringLiteral("SELECT  * FROM OGRENIM"));
    YasaNoAra_Q.setSelectSql(QStringLiteral("SELECT  * FROM YASANO"));
    Uye_Ds.setSelectSql(QStringLiteral("select * from UYE"));
    UyeAra2_Ds.setSelectSql(QStringLiteral("select ADI, SOYADI, UYENO, SUBEADI, BLUYEKODU from UYE"));
    Odeme_Ds.setSelectSql(QStringLiteral("select * from ODEME"));
    UyeListesiQ.setSelectSql(QStringLiteral("Select * from uye order by subeadi,isyeriadi,adi,soyadi"));

    // Every save and delete of a shared data set is committed at once;
    // a cancel rolls back. The transaction stays open for the session.
    for (DataSet* ds : {&Ayar_Ds, &Personel_Ds, &Sube_Ds, &Kurum_Ds, &IsyeriTipi_Ds, &Unvan_Ds, &Isyeri_Ds,
                        &Ogrenim_Ds, &YasaNo_Ds, &Uye_Ds, &Odeme_Ds}) {
        ds->autoCommit = true;
    }
    // Two workstations saving the same row: the later save must not undo
    // the earlier one in silence.
    for (DataSet* ds : {&Sube_Ds, &Kurum_Ds, &IsyeriTipi_Ds, &Unvan_Ds, &Isyeri_Ds, &Ogrenim_Ds, &YasaNo_Ds, &Uye_Ds,
                        &Odeme_Ds}) {
        // Ayar_Ds and Personel_Ds save without this question.
        ds->onUpdateConflict = AskAboutUpdateConflict;
    }
    // A settings row saved with no BLAYARKODU gets 1; a row that already has a key keeps it.
    Ayar_Ds.beforePost = [](DataSet& ds) {
        if (ds.value(QStringLiteral("BLAYARKODU")).isNull())
            ds.setValue(QStringLiteral("BLAYARKODU"), 1);
    };
}

D_Genel::~D_Genel()
{
    Disconnect();
}

int D_Genel::NewKodu(int increment, const QString& generator)
{
    return keys_.next(increment, generator);
}

int D_Genel::CurrentKodu(const QString& generator)
{
    return keys_.currentOrMinusOne(generator);
}

void D_Genel::closeTransactions()
{
    // Released first, before any transaction it may use is rolled back.
    keys_.release();
    for (fb::Transaction* t : {&Tervona_Tr, &NewKodu_Tr, &Uye_Tr, &Odeme_Tr, &Update_Tr}) {
        // Rolling back loses nothing, because each auto-commit save was committed when it was
        // made. A failure is swallowed so that every transaction still gets its rollback.
        try {
            t->rollback();
        } catch (const fb::FbError&) {
            // the server already ended it with the connection
        }
    }
}

// Lists all 28 data sets of the class, the ones Disconnect closes.
std::vector<DataSet*> DataSetsOf(D_Genel& g)
{
    return {&g.Ayar_Ds, &g.Ayar_Q, &g.Personel_Ds, &g.Personel_Q, &g.Pers_Q, &g.PersonelAra_Ds, &g.Sube_Ds,
            &g.Sube_Q, &g.SubeAra_Q, &g.Kurum_Ds, &g.IsyeriTipi_Ds, &g.Unvan_Ds, &g.Isyeri_Ds, &g.Ogrenim_Ds,
            &g.YasaNo_Ds, &g.KurumAra_Q, &g.IsyeriTipiAra_Q, &g.UnvanAra_Q, &g.IsyeriAra_Q, &g.OgrenimAra_Q,
            &g.YasaNoAra_Q, &g.Uye_Ds, &g.UyeAra2_Ds, &g.Odeme_Ds, &g.UyeListesiQ, &g.IstatistikQ, &g.Genel_Q,
            &g.Tpl_Q};
}

void D_Genel::Disconnect()
{
    // Data sets close first, while the transactions they read through are still open.
    for (DataSet* ds : DataSetsOf(*this))
        ds->close();
    closeTransactions();
    try {
        Tervona_DB.close();
    } catch (const fb::FbError&) {
        // When the close fails, the connection is dropped locally, so the session still ends and
        // the documents database is closed next.
        Tervona_DB.abandon();
    }
    dosya_.Disconnect();
}

} // namespace tervona
