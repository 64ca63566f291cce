/*
 * Checks how the program folder is chosen and how the named sub-folders and installed files are
 * found from it. An explicit setProgramFolder comes first, then the TERVONA_PROGRAM_DIR variable,
 * then the running executable's folder read from /proc/self/exe. Each folder comes back absolute,
 * tidied and ending in a separator. The fixture clears the explicit folder and the variable before
 * each test and puts the variable back afterwards, since both are shared by the whole process.
 */
#include "common/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervona {
namespace {

class FoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedEnvironment_ = qgetenv("TERVONA_PROGRAM_DIR");
        qunsetenv("TERVONA_PROGRAM_DIR");
        setProgramFolder(QString());
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        setProgramFolder(QString());
        // An empty saved value is restored as unset, so a variable that was set to empty text
        // comes back unset.
        if (savedEnvironment_.isEmpty())
            qunsetenv("TERVONA_PROGRAM_DIR");
        else
            qputenv("TERVONA_PROGRAM_DIR", savedEnvironment_);
    }

    QString root() const { return dir_.path() + u'/'; }

    QTemporaryDir dir_;
    QByteArray savedEnvironment_;
};

TEST_F(FoldersTest, DefaultIsTheFolderOfTheRunningProgram)
{
    const QString expected = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + u'/';
    EXPECT_EQ(ProgramFolder(), expected);
}

// Clearing the explicit folder falls back to the variable, not to the executable's folder.
TEST_F(FoldersTest, EnvironmentThenExplicitFolderTakePrecedence)
{
    QTemporaryDir other;
    qputenv("TERVONA_PROGRAM_DIR", dir_.path().toLocal8Bit());
    EXPECT_EQ(ProgramFolder(), root());

    setProgramFolder(other.path() + u'/');
    EXPECT_EQ(ProgramFolder(), other.path() + u'/');

    setProgramFolder(QString());
    EXPECT_EQ(ProgramFolder(), root());
}

TEST_F(FoldersTest, SubFoldersHaveTheirFixedNamesAndATrailingSeparator)
{
    setProgramFolder(dir_.path());
    // Defdizayn must exist under the program folder; otherwise DefaultLayoutsFolder looks beside
    // the executable instead, as the next test shows.
    QDir(dir_.path()).mkpath("Defdizayn");
    const struct {
        QString (*folder)();
        const char* relative;
    } cases[] = {
        {ProgramFolder, ""},
        {DataFolder, "Data/"},
        {IniFolder, "Data/Ini/"},
        {ReportsFolder, "Raporlar/"},
        {DefaultLayoutsFolder, "Defdizayn/"},
        {SmsFolder, "SMS/"},
        {SmsReportFolder, "SMSRapor/"},
        {TempFolder, "TEMP/"},
        {NotesFolder, "Data/Notlar/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(c.folder(), root() + QLatin1String(c.relative));
    }
}

TEST_F(FoldersTest, ShippedLayoutsBesideTheProgramServeAProgramFolderWithoutThem)
{
    setProgramFolder(dir_.path());
    const QString beside = QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -2) + "/Defdizayn";
    // The folder beside the executable is made only if it is absent, and removed only if it was
    // made here, so an installed one survives. It is returned with native separators while the
    // program folder lacks its own.
    const bool made = !QFileInfo::exists(beside) && QDir().mkpath(beside);
    EXPECT_EQ(DefaultLayoutsFolder(), QDir::toNativeSeparators(beside) + QDir::separator());
    QDir(dir_.path()).mkpath("Defdizayn");
    EXPECT_EQ(DefaultLayoutsFolder(), root() + "Defdizayn/");
    if (made)
        QDir(beside).removeRecursively();
}

// A system-wide installation: the notes lie beside the programs, the user's
// program folder is elsewhere.
TEST_F(FoldersTest, InstalledFilesComeFromTheProgramFolderElseBesideTheProgram)
{
    setProgramFolder(dir_.path());
    // The process id keeps the name from matching a file that already sits beside the executable.
    const QString name = QStringLiteral("KURULUM-%1.TXT").arg(QCoreApplication::applicationPid());
    const QString beside = QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -2) + u'/' + name.toLower();
    EXPECT_EQ(InstalledFile(name), root() + name) << "found nowhere";

    QFile shipped(beside);
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    EXPECT_EQ(InstalledFile(name), beside) << "whatever its case";

    QFile own(root() + name);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    // Asked for in lower case, the program folder's match still comes back with its own spelling.
    EXPECT_EQ(InstalledFile(name.toLower()), root() + name) << "the program folder's comes first";
    QFile::remove(beside);
}

TEST_F(FoldersTest, InstalledFoldersComeFromTheProgramFolderElseBesideTheProgram)
{
    setProgramFolder(dir_.path());
    const QString name = QStringLiteral("Yardim-%1").arg(QCoreApplication::applicationPid());
    const QString beside =
        QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -2) + u'/' + name.toLower() + u'/';
    EXPECT_EQ(InstalledFolder(name), root() + name + u'/') << "found nowhere";

    ASSERT_TRUE(QDir().mkpath(beside));
    EXPECT_EQ(InstalledFolder(name), beside) << "whatever its case";
    QFile plainFile(root() + name.toUpper());
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    EXPECT_EQ(InstalledFolder(name), beside) << "a file of that name is no folder";

    ASSERT_TRUE(QDir().mkpath(root() + name));
    // Again, the folder's own spelling is returned for a lower-case request.
    EXPECT_EQ(InstalledFolder(name.toLower()), root() + name + u'/') << "the program folder's comes first";
    QDir(beside).removeRecursively();
}

// Only IniFolder makes its folder when called, and it makes Data above it as well. The other
// getters just name their folder, and EnsureFolder makes one on request.
TEST_F(FoldersTest, OnlyTheIniFolderIsCreatedWhenAskedFor)
{
    setProgramFolder(dir_.path());
    EXPECT_FALSE(QFileInfo::exists(DataFolder()));
    EXPECT_FALSE(QFileInfo::exists(ReportsFolder()));
    EXPECT_TRUE(QFileInfo(IniFolder()).isDir());
    EXPECT_TRUE(QFileInfo(DataFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(SmsFolder()));

    EXPECT_TRUE(EnsureFolder(SmsReportFolder()));
    EXPECT_TRUE(QFileInfo(SmsReportFolder()).isDir());
}

TEST_F(FoldersTest, RelativeAndUntidyFoldersBecomeAbsoluteAndClean)
{
    // Doubled separators and .. are resolved. A relative name is taken against the current
    // directory, which is restored afterwards.
    setProgramFolder(dir_.path() + QStringLiteral("//x/../"));
    EXPECT_EQ(ProgramFolder(), root());

    const QString saved = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    setProgramFolder(QStringLiteral("sub"));
    EXPECT_EQ(ProgramFolder(), root() + QStringLiteral("sub/"));
    QDir::setCurrent(saved);
}

} // namespace
} // namespace tervona
