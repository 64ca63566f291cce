#include "data/schema/member_history_schema.h"

#include "data/schema/main_tables.h"

namespace tervona::schema {

namespace {

bool isText(const QString& type)
{
    return type.startsWith(QLatin1String("VARCHAR"));
}

// The member's columns the history follows: all of them but the key.
Columns followedColumns()
{
    Columns out;
    for (const auto& column : uyeColumns(false))
        if (column.first != QLatin1String("BLUYEKODU"))
            out.push_back(column);
    return out;
}

// A value as the history keeps it: text as it is, dates as the program
// shows them (05.03.2024), whole numbers without a fraction. Only
// evaluated for a column that changed.
QString asText(const QString& value, const QString& type)
{
    if (type == kDate)
        return QStringLiteral("LPAD(EXTRACT(DAY FROM %1), 2, '0') || '.' || LPAD(EXTRACT(MONTH FROM %1), 2, '0') "
                              "|| '.' || EXTRACT(YEAR FROM %1)")
            .arg(value);
    if (type == kDouble)
        return QStringLiteral("IIF(ABS(%1) < 1e15 AND %1 = TRUNC(%1), CAST(CAST(%1 AS BIGINT) AS VARCHAR(40)), "
                              "CAST(%1 AS VARCHAR(40)))")
            .arg(value);
    return value;
}

QString marker()
{
    return QStringLiteral("  /* ") + kHistoryRevision + QStringLiteral(" */\n");
}

// "NEW" or "OLD": the branch and the name the rows of a change carry.
QString memberLocals(const QString& row)
{
    return QStringLiteral("  SUBE = %1.SUBEKODU;\n"
                          "  AD = LEFT(TRIM(COALESCE(%1.ADI, '') || ' ' || COALESCE(%1.SOYADI, '')), 51);\n")
        .arg(row);
}

QString declarations()
{
    return QStringLiteral("DECLARE SUBE VARCHAR(10) CHARACTER SET WIN1254;\n"
                          "DECLARE AD VARCHAR(51) CHARACTER SET WIN1254;\n"
                          "DECLARE KOD DOUBLE PRECISION;\n");
}

// The rows of one change share one value of the generator: every GEN_ID
// writes the generator's page to disk at once, and one write a save costs
// less than one a column. The row's key is that value times
// kHistoryKeyStep plus a place that puts the table's first column last,
// so that the rows read the latest first list one save in the order of
// the table.
QString writeCall(const QString& member, char kind, int place, const QString& column, const QString& oldValue,
                  const QString& newValue)
{
    return QStringLiteral("BEGIN\n    IF (KOD IS NULL) THEN KOD = GEN_ID(%1, 1) * %2;\n"
                          "    EXECUTE PROCEDURE %3(:KOD + %4, %5, '%6', '%7', %8, %9, :SUBE, :AD);\n  END\n")
        .arg(kHistoryGenerator)
        .arg(kHistoryKeyStep)
        .arg(kHistoryProcedure)
        .arg(kHistoryKeyStep - 1 - place)
        .arg(member, QString(QLatin1Char(kind)), column, oldValue, newValue);
}

// An added member: every column given a value; a deleted one: every
// column that held one.
QString wholeRowTrigger(const QString& name, const QString& when, const QString& row, char kind)
{
    QString body = QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR UYE ACTIVE AFTER %2 POSITION 32000\nAS\n")
                       .arg(name, when)
                   + declarations() + QStringLiteral("BEGIN\n") + marker() + memberLocals(row);
    const QString key = row + QStringLiteral(".BLUYEKODU");
    int place = 0;
    for (const auto& [column, type] : followedColumns()) {
        const QString value = row + QLatin1Char('.') + column;
        const QString test = isText(type) ? value + QStringLiteral(" <> ''") : value + QStringLiteral(" IS NOT NULL");
        const bool inserted = kind == kHistoryInsert;
        body += QStringLiteral("  IF (%1) THEN ").arg(test)
                + writeCall(key, kind, place++, column, inserted ? QStringLiteral("NULL") : asText(value, type),
                            inserted ? asText(value, type) : QStringLiteral("NULL"));
    }
    return body + QStringLiteral("END");
}

QString updateTrigger()
{
    QString body = QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR UYE ACTIVE AFTER UPDATE POSITION 32000\nAS\n")
                       .arg(kHistoryUpdateTrigger)
                   + declarations() + QStringLiteral("BEGIN\n") + marker() + memberLocals(QStringLiteral("NEW"));
    int place = 0;
    for (const auto& [column, type] : followedColumns()) {
        // An emptied text and a text never given are the same to the user.
        const QString test = isText(type)
                                 ? QStringLiteral("COALESCE(NEW.%1, '') <> COALESCE(OLD.%1, '')").arg(column)
                                 : QStringLiteral("NEW.%1 IS DISTINCT FROM OLD.%1").arg(column);
        body += QStringLiteral("  IF (%1) THEN ").arg(test)
                + writeCall(QStringLiteral("NEW.BLUYEKODU"), kHistoryUpdate, place++, column,
                            asText(QStringLiteral("OLD.") + column, type), asText(QStringLiteral("NEW.") + column, type));
    }
    return body + QStringLiteral("END");
}

QString procedure()
{
    return QStringLiteral(
               "CREATE OR ALTER PROCEDURE %1 (KOD DOUBLE PRECISION, UYE DOUBLE PRECISION, ISLEM VARCHAR(1),\n"
               "  ALAN VARCHAR(31),\n"
               "  ESKI VARCHAR(200) CHARACTER SET WIN1254, YENI VARCHAR(200) CHARACTER SET WIN1254,\n"
               "  SUBE VARCHAR(10) CHARACTER SET WIN1254, ADSOYAD VARCHAR(51) CHARACTER SET WIN1254)\n"
               "AS\n"
               "DECLARE ADRES VARCHAR(255);\n"
               "BEGIN\n")
               .arg(kHistoryProcedure)
           + marker()
           + QStringLiteral(
                 // The address without its port, which changes with every connection.
                 "  ADRES = RDB$GET_CONTEXT('SYSTEM', 'CLIENT_ADDRESS');\n"
                 "  IF (POSITION('/' IN ADRES) > 0) THEN ADRES = LEFT(ADRES, POSITION('/' IN ADRES) - 1);\n"
                 "  INSERT INTO %1 (BLGECMISKODU, BLUYEKODU, ISLEM, ALAN, ESKIDEGER, YENIDEGER, KULLANICI,\n"
                 "    PROGRAMKULLANICI, ISTASYON, PROGRAMADI, TARIH, SUBEKODU, ADSOYAD)\n"
                 "  VALUES (:KOD, :UYE, :ISLEM, :ALAN, :ESKI, :YENI, CURRENT_USER,\n"
                 "    LEFT(RDB$GET_CONTEXT('USER_SESSION', '%2'), 31),\n"
                 "    NULLIF(LEFT(TRIM(COALESCE(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_HOST'), '') || ' '\n"
                 "      || COALESCE(:ADRES, '')), 100), ''),\n"
                 "    LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), CURRENT_TIMESTAMP, :SUBE, :ADSOYAD);\n"
                 "END")
                 .arg(kHistoryTable, kHistoryUserVariable);
}

} // namespace

QStringList memberHistoryTable()
{
    // The key's index runs the latest first: the list reads it so.
    return {createTable(kHistoryTable, {{"BLGECMISKODU", QStringLiteral("DOUBLE PRECISION NOT NULL")},
                                        {"BLUYEKODU", kDouble + QStringLiteral(" NOT NULL")},
                                        {"ISLEM", text(1)},
                                        {"ALAN", text(31)},
                                        {"ESKIDEGER", text(200)},
                                        {"YENIDEGER", text(200)},
                                        {"KULLANICI", text(31)},
                                        {"PROGRAMKULLANICI", text(31)},
                                        {"ISTASYON", text(100)},
                                        {"PROGRAMADI", text(255)},
                                        {"TARIH", QStringLiteral("TIMESTAMP")},
                                        {"SUBEKODU", text(10)},
                                        {"ADSOYAD", text(51)}},
                        {QStringLiteral("CONSTRAINT UYEGECMIS_PK PRIMARY KEY (BLGECMISKODU) "
                                        "USING DESCENDING INDEX UYEGECMIS_PK")}),
            QStringLiteral("CREATE GENERATOR ") + kHistoryGenerator,
            QStringLiteral("CREATE INDEX UYEGECMIS_UYE_IDX ON UYEGECMIS (BLUYEKODU, TARIH)")};
}

QStringList memberHistoryRoutines()
{
    return {procedure(),
            wholeRowTrigger(kHistoryInsertTrigger, QStringLiteral("INSERT"), QStringLiteral("NEW"), kHistoryInsert),
            updateTrigger(),
            wholeRowTrigger(kHistoryDeleteTrigger, QStringLiteral("DELETE"), QStringLiteral("OLD"), kHistoryDelete)};
}

QStringList memberHistoryGrants()
{
    QStringList grants = {QStringLiteral("GRANT INSERT ON %1 TO PROCEDURE %2").arg(kHistoryTable, kHistoryProcedure)};
    for (const QString& trigger : {kHistoryInsertTrigger, kHistoryUpdateTrigger, kHistoryDeleteTrigger}) {
        grants << QStringLiteral("GRANT EXECUTE ON PROCEDURE %1 TO TRIGGER %2").arg(kHistoryProcedure, trigger)
               << QStringLiteral("GRANT USAGE ON GENERATOR %1 TO TRIGGER %2").arg(kHistoryGenerator, trigger);
    }
    return grants;
}

} // namespace tervona::schema
