#pragma once

// Tables of the previous version for tests, written by pxlib's own table
// writer: any columns and rows, texts in the code page given, memos in a
// ".MB" file beside the table; and a whole old installation of the six
// tables the import reads.

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace tervona::test {

struct OldColumn {
    QString name;
    quint8 type;  // paradox::FieldType
    int length;
};

using OldRow = std::vector<QVariant>;  // QString, QDate, bool, double, qlonglong or null

// Writes path (and, for memo columns, the memo file memoPath, by default
// beside the table with the extension ".MB").
void WriteOldTable(const QString& path, const std::vector<OldColumn>& columns, const std::vector<OldRow>& rows,
                   int codePage, QString memoPath = {});

// The columns of the old tables as the import reads them, with a few the
// import leaves out (an automatic key, a picture, totals).
std::vector<OldColumn> OldMemberColumns();
std::vector<OldColumn> OldBranchColumns();

// An old member with every mapped column set; n makes the values differ.
OldRow OldMember(int n);
// An old branch; code is its number.
OldRow OldBranch(int code, const QString& name, const QString& shortCode);
// Index of a column among columns, for setting one value of a row.
int OldColumnIndex(const std::vector<OldColumn>& columns, const QString& name);

struct OldInstallation {
    QString dataFolder;
    QString headOfficeCode = QStringLiteral("GenelMrk");
    int codePage = 857;
    std::vector<OldRow> members;
    std::vector<OldRow> branches;
    // file names as an old installation copied from Windows may have them
    QString branchFile = QStringLiteral("SUBE.DB");
    QString headOfficeFolder;  // by default the code itself
    QString memberFile = QStringLiteral("Uye.db");
    QString institutionFile = QStringLiteral("KURUM.DB");
    QString workplaceFile = QStringLiteral("isyeri.DB");
    QString workplaceTypeFile = QStringLiteral("IsyeriTipi.DB");
    QString titleFile = QStringLiteral("unvan.db");
};

// Three members, two branches, two rows in each lookup table, unless the
// rows were given.
void WriteOldInstallation(OldInstallation& o);

} // namespace tervona::test
