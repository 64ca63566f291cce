// Rules of the session layer that need no server: connection strings,
// the client check, money formats and the database file check.
#include "embedded_database.h"

#include "common/cp1254.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/client_check.h"
#include "data/database_file_check.h"
#include "data/database_names.h"
#include "data/money_format.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

TEST(DatabaseNames, ClientNamesFollowTheProtocol)
{
    struct Case {
        const char* protocol;
        const char* server;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"TCP/IP", "srv", "D:\\DATA", "srv:D:\\DATA\\TERVONA.FDB"},
        {"NetBEUI", "srv", "D:\\DATA", "\\\\srv\\D:\\DATA\\TERVONA.FDB"},
        {"SPX", "srv", "D:\\DATA", "srv@D:\\DATA\\TERVONA.FDB"},
        {"TCP/IP", "10.0.0.5/3051", "/srv/tervona", "10.0.0.5/3051:/srv/tervona/TERVONA.FDB"},
        {"TCP/IP", "srv", "/srv/tervona/", "srv:/srv/tervona/TERVONA.FDB"},
        {"IPX", "srv", "D:\\DATA", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clientDatabaseName(c.protocol, c.server, c.folder, "TERVONA.FDB"), QString(c.expected)) << c.protocol;
}

TEST(ClientCheck, AcceptsKnownClientsAndFirebirdThreeOnwards)
{
    struct Case {
        const char* version;
        bool passes;
    } cases[] = {
        {"2.5.0.26074", true}, {"2.1.3.18185", true}, {"2.1.2.18118", false}, {"", false},
        {"12.5.1", true},      {"3.0.11.33637", true}, {"4.0.2", true},       {"1.5.6", false},
    };
    for (const Case& c : cases) {
        // 2.5 passes at any build, 2.1 passes only from 2.1.3 on, and 3 or later passes; 1.5 and
        // an empty version fail.
        const ClientCheckResult r = CheckClientVersion(c.version);
        EXPECT_EQ(r.passes, c.passes) << c.version;
        // A failing version is quoted in a CRLF-separated message that names the builds which
        // pass.
        if (!r.passes)
            EXPECT_EQ(r.message, QStringLiteral("Uyumsuz firebird sürümü : \r\nKullanılan Sürüm : %1\r\n"
                                                "Gerekli Sürüm : 2.1.3.xxxx veya 2.5.x.xxxx").arg(c.version));
    }
    const QString loaded = LoadedClientVersion();
    // The client loaded for this run is expected to report a version starting with "3." and to
    // pass its own check.
    EXPECT_TRUE(loaded.startsWith("3.")) << loaded.toStdString();
    EXPECT_TRUE(CheckClientVersion(loaded).passes);
}

// Release and build come from the first "V" followed by four numbers joined
// by dots; a build text without them leaves the version at major.minor.
TEST(ClientCheck, VersionTextTakesReleaseAndBuildFromTheBuildText)
{
    struct Case {
        const char* buildText;
        const char* expected;
    } cases[] = {
        {"LI-V6.3.11.33637 Firebird 3.0", "3.0.11.33637"},
        {"WI-V3.0.4.33054 Firebird 3.0", "3.0.4.33054"},
        {"LI-V6.3 Firebird 3.0", "3.0"},
        {"", "3.0"},
        {"Firebird 3.0 V6.3.11", "3.0"},
        {"V. V6.3.x.1 LI-V6.3.12.33000", "3.0.12.33000"},
        {"V1.2.3.4.5", "3.0.3.4"},
        {"LI-V6.3.11.33637a", "3.0.11.33637"},
    };
    // Every expected value starts with "3.0" although the build texts say V6.3, so major and minor
    // come from the first argument. "LI-V6.3.11.33637" gives 11 and 33637 as release and build; in
    // "V. V6.3.x.1 LI-V6.3.12.33000" the first two V's lack four numbers and the third is used;
    // "V1.2.3.4.5" takes 3 and 4.
    for (const Case& c : cases)
        EXPECT_EQ(ClientVersionText(0x0300, c.buildText), QString(c.expected)) << c.buildText;
}

TEST(MoneyFormat, PicturesFormatLikeTheSettingsSay)
{
    struct Case {
        double value;
        const char* picture;
        const char* expected;
    } cases[] = {
        {1234567.891, ",0.00;-,0.00", "1.234.567,89"},
        {-1234.5, ",0.00;-,0.00", "-1.234,50"},
        {1234.5, ",0.;-,0.", "1.235"},
        {12.3456, "0.000;-0.000", "12,346"},
        {0, ",0.00;-,0.00", "0,00"},
        {999, ",0.;-,0.", "999"},
    };
    // The section before ";" serves zero and positive values, and the one after it serves
    // negatives. "," asks for dot grouping, and the digits after "." set how many rounded decimals
    // follow a comma: 1234.5 with ",0." gives "1.235", and 12.3456 with "0.000" gives "12,346".
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.picture), QString(c.expected)) << c.value << " " << c.picture;
}

namespace {

// SetUp points the program folder at a temporary folder before taking and creating DataFolder();
// TearDown clears it again. dialogs collects the texts the check shows, and open records every
// file the check asks to open.
class FileCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(dir.path());
        data = DataFolder();
        EnsureFolder(data);
    }
    void TearDown() override { setProgramFolder({}); }
    void touch(const QString& name, const QByteArray& content = "x")
    {
        QFile f(data + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QStringList files() const { return QDir(data).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString data;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    QStringList opened;
    std::function<void(const QString&)> open = [this](const QString& f) { opened << f; };
};

} // namespace

TEST_F(FileCheckTest, NothingToDoWithoutOldFiles)
{
    touch("TERVONA.FDB");
    EXPECT_EQ(CheckDatabaseFiles(data, open), DatabaseFileCheck::Ok);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FileCheckTest, OldFilesAreRenamedAfterTheNotice)
{
    touch("TERVONA.GDB", "old");
    touch("dosya.gdb");
    // Each .gdb file gets the extension .FDB in capitals, whatever the case of the old extension,
    // and one notice is shown.
    EXPECT_EQ(CheckDatabaseFiles(data, open), DatabaseFileCheck::Ok);
    EXPECT_EQ(files(), QStringList({"TERVONA.FDB", "dosya.FDB"}));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith("Veri Tabanı Dosyalarınızın uzantıları \".FDB\" olarak"));
}

TEST_F(FileCheckTest, BothPresentDeletesTheNewFileAndThePictureDatabaseFirst)
{
    touch("TERVONA.GDB", "old");
    touch("TERVONA.FDB", "new");
    touch("RESIM.FDB");
    // With both TERVONA files present, the new .FDB and RESIM.FDB are deleted and the old file is
    // renamed; the content "old" shows which file survived.
    EXPECT_EQ(CheckDatabaseFiles(data, open), DatabaseFileCheck::Ok);
    EXPECT_EQ(files(), QStringList({"TERVONA.FDB"}));
    QFile f(data + "TERVONA.FDB");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST_F(FileCheckTest, AFileThatCannotBeRenamedIsListedAndTheProgramMustEnd)
{
    if (geteuid() == 0) {
        // root renames in a read-only folder; block the rename with a
        // directory of the target's name instead
        QDir(data).mkdir("TERVONA.FDB");
        touch("TERVONA.GDB");
    } else {
        touch("TERVONA.GDB");
        QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(CheckDatabaseFiles(data, open), DatabaseFileCheck::MustEnd);
    // Write permission is given back before the checks, and so the temporary folder can be
    // removed.
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString list = IniFolder() + "FDBMessage.Ini";
    EXPECT_EQ(opened, QStringList({list}));
    QFile f(list);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The list file holds the path with native separators, in code page 1254, ending in CRLF.
    EXPECT_EQ(f.readAll(), toCp1254(QDir::toNativeSeparators(data + "TERVONA.GDB")) + "\r\n");
    EXPECT_EQ(dialogs.texts().last(),
              "Dikkat : Bazı database dosyalarının uzantıları değiştirilemedi. Lütfen kontrol ediniz.");
}
