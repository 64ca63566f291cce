#pragma once

// An administrator session with the member and reference rules in place,
// an old installation beside it, and what the tables of the import hold.

#include "old_tables_fixture.h"

#include "admin_session.h"
#include "data/fb/fb_statement.h"
#include "members/members_module.h"
#include "reference/reference_module.h"

#include <QDir>
#include <QStringList>

namespace tervona::test {

class ImportSession : public AdminSession {
public:
    ImportSession() { old.dataFolder = QDir(folder.path()).filePath(QStringLiteral("ESKI/DATA")); }

    // Every row of the six target tables as text, with the names of the
    // generators: what "the database as it was" means here.
    QString snapshot()
    {
        QStringList out;
        tervona::fb::Transaction t(genel.Tervona_DB);
        for (const char* table : {"UYE", "SUBE", "KURUM", "ISYERI", "ISYERITIPI", "UNVAN", "DEGISTIRLENLER"}) {
            tervona::fb::Statement st(genel.Tervona_DB, t);
            st.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
            auto cur = st.openCursor();
            out << QLatin1String(table);
            while (cur->fetch()) {
                QStringList row;
                for (int i = 0; i < cur->layout().size(); ++i)
                    row << cur->value(i).toString();
                out << row.join(QLatin1Char('|'));
            }
        }
        tervona::fb::Statement gens(genel.Tervona_DB, t);
        gens.prepare(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG,0)=0 "
                                    "ORDER BY 1"));
        auto cur = gens.openCursor();
        while (cur->fetch())
            out << cur->value(0).toString();
        t.commit();
        return out.join(QLatin1Char('\n'));
    }

    qlonglong count(const char* table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
    }

    OldInstallation old;
    tervona::ReferenceModule reference{genel};
    tervona::MembersModule members{genel};
};

} // namespace tervona::test
