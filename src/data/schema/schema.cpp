/*
 * Builds the ordered CREATE statements for the main and documents databases from the column lists
 * and createTable. mainTables joins the main tables, the lookup tables, the indexes and the
 * generators. The legacy flag leaves out the tables, indexes and generators that only current
 * databases have, and mainDatabase then adds the administrator password table and the program's
 * own indexes on top. Each index statement follows the CREATE TABLE of its table, since the list
 * is meant to run in order.
 */
#include "data/schema/schema.h"

#include "data/schema/main_tables.h"

namespace tervona::schema {

namespace {

// Lookup tables, identical in legacy and current databases.
QStringList lookupTables()
{
    return {
        createTable("KURUM", {{"BLKURUMKODU", kKey}, {"KURUMADI", text(75)}, {"HIZMETKOLU", text(10)},
                              {"KURUMKODU", text(10)}, {"ILKODU", text(10)}, {"ILCEKODU", text(10)},
                              {"ACIKLAMA", text(150)}}),
        createTable("ISYERI", {{"BLISYERIKODU", kKey}, {"BLSUBEKODU", kDouble}, {"ISYERIADI", text(75)},
                               {"ISYERIKODU", text(10)}, {"SUBEKODU", text(10)}}),
        createTable("ISYERITIPI", {{"BLISTIPKODU", kKey}, {"ISYERITIPI", text(75)}, {"ACIKLAMA", text(100)}}),
        createTable("UNVAN", {{"BLUNVANKODU", kKey}, {"UNVAN", text(75)}, {"UNVANKODU", text(10)}}),
        // The two unique constraints keep the names the error messages
        // recognise them by.
        createTable("OGRENIM",
                    {{"BLOGRKODU", kKey}, {"OGRENIM", textNotNull(10)},
                     {"KODU", kInteger + QStringLiteral(" NOT NULL")}},
                    {QStringLiteral("CONSTRAINT INTEG_25 UNIQUE (OGRENIM)"),
                     QStringLiteral("CONSTRAINT INTEG_27 UNIQUE (KODU)")}),
    };
}

// Ten generators exist in every database, and three more only in a current one. MRZKARARNO_GEN
// uses CREATE SEQUENCE, the synonym of CREATE GENERATOR.
QStringList generators(bool legacy)
{
    QStringList g;
    for (const char* name : {"UYE_GEN", "UYENO_GEN", "SUBE_GEN", "ODEME_GEN", "PERSONEL_GEN", "KURUM_GEN",
                             "ISYERI_GEN", "ISYERITIPI_GEN", "UNVAN_GEN", "OGRENIM_GEN"})
        g << QStringLiteral("CREATE GENERATOR ") + QLatin1String(name);
    if (!legacy) {
        g << QStringLiteral("CREATE GENERATOR YASANO_GEN") << QStringLiteral("CREATE GENERATOR DEGIRTIRLENLER_GEN")
          << QStringLiteral("CREATE SEQUENCE MRZKARARNO_GEN");
    }
    return g;
}

QStringList mainTables(bool legacy)
{
    QStringList s;
    s << createTable("UYE", uyeColumns(legacy)) << createTable("ODEME", odemeColumns())
      << createTable("PERSONEL", personelColumns(legacy)) << createTable("AYAR", ayarColumns(legacy))
      << createTable("SUBE", subeColumns(legacy), {QStringLiteral("CONSTRAINT SUBE_SUBEKODU_UNQ UNIQUE (SUBEKODU)")})
      << lookupTables();
    // TAYINYERI and TAYINYERKODU exist in a legacy UYE too; only their indexes are kept for
    // current databases.
    if (!legacy) {
        s << createTable("DEGISTIRLENLER", degistirilenlerColumns())
          << createTable("YASANO", {{"BLYNKODU", kKey}, {"YASA_NO", text(30)}, {"ACIKLAMA", text(100)}})
          << createTable("TEMPUPDATE", {{"BLKODU", kKey}})
          << QStringLiteral("CREATE INDEX TAYINYERI_IDX1 ON UYE (TAYINYERI)")
          << QStringLiteral("CREATE INDEX TAYINSUBEKODU_IDX1 ON UYE (TAYINYERKODU)");
    }
    // Lists sort and look members up by these.
    s << QStringLiteral("CREATE INDEX UYE_UYENO_IDX ON UYE (UYENO)")
      << QStringLiteral("CREATE INDEX UYE_SUBEKODU_IDX ON UYE (SUBEKODU)")
      << QStringLiteral("CREATE INDEX ODEME_BLUYEKODU_IDX ON ODEME (BLUYEKODU)");
    s << generators(legacy);
    return s;
}

} // namespace

// Built once on the first call, so the returned reference stays valid for the program's lifetime.
// The name beside each statement lets a caller look the index up by name.
const std::vector<ProgramIndex>& programIndexes()
{
    // The duplicate checks of a member save compare exactly these
    // expressions; without the indexes every save reads every member.
    static const std::vector<ProgramIndex> indexes = {
        {"UYE_TCKIMLIKNO_UPPER_IDX",
         "CREATE INDEX UYE_TCKIMLIKNO_UPPER_IDX ON UYE COMPUTED BY (UPPER(TCKIMLIKNO) COLLATE PXW_TURK)"},
        {"UYE_ADSOYAD_UPPER_IDX",
         "CREATE INDEX UYE_ADSOYAD_UPPER_IDX ON UYE COMPUTED BY (UPPER(ADI||' '||SOYADI COLLATE PXW_TURK))"},
    };
    return indexes;
}

// A current main database gets the main tables, then the administrator password table, then the
// program's indexes. The index statements pass through fromLatin1, so they must stay plain Latin-1
// text.
QStringList mainDatabase()
{
    QStringList s = mainTables(false) << adminPasswordTable();
    for (const ProgramIndex& i : programIndexes())
        s << QString::fromLatin1(i.statement);
    return s;
}

// A legacy database has neither the password table nor the program's indexes.
QStringList legacyMainDatabase()
{
    return mainTables(true);
}

QStringList documentsDatabase()
{
    return {createTable("DOSYA", {{"BLKODU", kKey}, {"BAGKODU", text(30)}, {"DOSYAADI", text(75)},
                                  {"ACIKLAMA", text(100)}, {"FILEDATA", QStringLiteral("BLOB SUB_TYPE 0")},
                                  {"OZELKODU", text(30)}}),
            QStringLiteral("CREATE INDEX DOSYA_BAGKODU_IDX ON DOSYA (BAGKODU)"),
            QStringLiteral("CREATE GENERATOR DOSYA_GEN")};
}

// Also declared in the header; mainDatabase appends it after the main tables.
QStringList adminPasswordTable()
{
    return {createTable("YONETICIPAROLA", {{"BLKODU", kKey}, {"KULLANICI", text(31)}, {"TUZ", text(64)},
                                           {"OZET", text(128)}, {"YONTEM", text(20)}})};
}

} // namespace tervona::schema
