#include "data/d_dosya.h"

#include "data/fb/fb_error.h"
#include "data/key_generation.h"
#include "data/module_data_sets.h"

namespace tervona {

D_Dosya::D_Dosya()
{
    // The key comes first: saves and deletes of the lists go by it.
    for (DataSet* list : {&Dosya_Ds, &Dosya2_Ds})
        list->setSelectSql(QStringLiteral("SELECT BLKODU, ACIKLAMA, BAGKODU, DOSYAADI, OZELKODU FROM DOSYA"));
    for (DataSet* row : {&DosyaKayit_Ds, &DosyaKayit2_Ds})
        row->setSelectSql(QStringLiteral("select * from DOSYA"));
    for (DataSet* d : {&Dosya_Ds, &DosyaKayit_Ds, &Dosya2_Ds, &DosyaKayit2_Ds})
        d->autoCommit = true;
}

D_Dosya::~D_Dosya()
{
    Disconnect();
}

std::vector<DataSet*> DataSetsOf(D_Dosya& d)
{
    return {&d.Dosya_Ds, &d.DosyaKayit_Ds, &d.Dosya2_Ds, &d.DosyaKayit2_Ds};
}

void D_Dosya::Disconnect()
{
    for (DataSet* ds : DataSetsOf(*this))
        ds->close();
    keys_.release();
    // Every save was committed when it was made; what is still open
    // was never meant to be kept.
    for (fb::Transaction* t : {&Dosya_Tr, &NewKodu_Tr}) {
        try {
            t->rollback();
        } catch (const fb::FbError&) {
            // the connection is already gone and the server ended the transaction
        }
    }
    try {
        Dosya_DB.close();
    } catch (const fb::FbError&) {
        Dosya_DB.abandon();
    }
}

int D_Dosya::NewKoduRs(int increment, const QString& generator)
{
    return keys_.next(increment, generator);
}

} // namespace tervona
