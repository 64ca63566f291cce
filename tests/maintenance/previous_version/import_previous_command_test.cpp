// tervona-admin import-previous on the databases of a program folder.
#include "import_fixture.h"

#include "../admin_run.h"

#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// The old data folder is the positional argument, followed by the head-office code, program folder
// and password. Any extra options go at the end.
QStringList arguments(ImportSession& s, QStringList more = {})
{
    return QStringList{QStringLiteral("import-previous"), s.old.dataFolder, QStringLiteral("--head-office"),
                       s.old.headOfficeCode, QStringLiteral("--program-folder"), s.folder.path(),
                       QStringLiteral("--password"), QStringLiteral("geheim")}
           + more;
}

} // namespace

TEST(ImportPreviousCommand, ImportsAndPrintsTheRowsPerTable)
{
    ImportSession s;
    WriteOldInstallation(s.old);
    const AdminResult r = runAdmin(arguments(s));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Stdout has one padded line per table with its row count. Three members and two rows in each
    // other table are what WriteOldInstallation writes by default.
    EXPECT_EQ(r.out, QStringLiteral("UYE          3\nSUBE         2\nKURUM        2\nISYERI       2\nISYERITIPI   2\n"
                                    "UNVAN        2\n"));
    // Progress messages go to stderr, so stdout holds only the table counts.
    EXPECT_TRUE(r.err.contains(QStringLiteral("Üye Bilgileri Aktarılıyor... 3 kayıt"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Ünvan Kayıtları Aktarılıyor... 2 kayıt"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Aktarım işlemi tamamlandı..."))) << r.err.toStdString();
    EXPECT_EQ(s.count("UYE"), 3);
    EXPECT_EQ(s.count("UNVAN"), 2);
}

TEST(ImportPreviousCommand, ADatabaseWithMembersIsLeftAloneUnlessAppendIsGiven)
{
    ImportSession s;
    WriteOldInstallation(s.old);
    ASSERT_EQ(runAdmin(arguments(s)).status, 0);
    const QString before = s.snapshot();

    // The database already holds 3 members from the first import, so a second import without
    // --append is refused before anything is written.
    const AdminResult refused = runAdmin(arguments(s));
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("3 üye kaydı var"))) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());

    // --append gets past the member check but then fails because the branch codes already exist.
    // The unchanged snapshot shows none of the other tables was partly written.
    const AdminResult appended = runAdmin(arguments(s, {QStringLiteral("--append")}));
    EXPECT_EQ(appended.status, 2) << "the branch codes are in use";
    EXPECT_TRUE(appended.err.contains(QStringLiteral("Bu şube kodu daha önce girilmiş"))) << appended.err.toStdString();
    EXPECT_TRUE(appended.out.isEmpty());
    EXPECT_EQ(s.snapshot(), before);
}

TEST(ImportPreviousCommand, FailuresEndWithStatusTwoAndAMessage)
{
    ImportSession s;
    WriteOldInstallation(s.old);
    // The cases are: no --head-office, no data folder, a head-office code with no folder under the
    // data folder, and a wrong password. For the last the fragment is empty, so only a non-empty
    // stderr is checked.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("import-previous"), s.old.dataFolder, QStringLiteral("--program-folder"), s.folder.path(),
          QStringLiteral("--password"), QStringLiteral("geheim")},
         "--head-office"},
        {{QStringLiteral("import-previous"), QStringLiteral("--head-office"), QStringLiteral("GenelMrk"),
          QStringLiteral("--program-folder"), s.folder.path(), QStringLiteral("--password"), QStringLiteral("geheim")},
         "veri klasörü"},
        {arguments(s).replaceInStrings(s.old.headOfficeCode, QStringLiteral("YOK")), "\"Merkez\" için"},
        {arguments(s).replaceInStrings(QStringLiteral("geheim"), QStringLiteral("yanlis")), ""},
    };
    for (const auto& c : cases) {
        const AdminResult r = runAdmin(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // None of the refused runs wrote any members or branches.
    EXPECT_EQ(s.count("UYE"), 0);
    EXPECT_EQ(s.count("SUBE"), 0);
}
