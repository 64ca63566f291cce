/*
 * Checks IniFile. Names and values are stored in code-page bytes with CR LF, and names match
 * without regard to case. Rewrites keep unknown lines in order, and values of any content read
 * back unchanged. Hand-written quotes and LF line ends are accepted, typed getters fall back to
 * their default, and saves can restrict the file to its owner. modeOf reads the permission bits
 * straight from stat for the last check.
 */
#include "file_bytes.h"
#include "common/cp1254.h"
#include "common/ini_file.h"
#include "common/text_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tervona {
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

int modeOf(const QString& path)
{
    // The -1 returned on failure can never equal an expected mode, so a missing file fails the
    // check.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

TEST(IniFile, TurkishTextIsStoredAsCodePageBytesWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    IniFile ini;
    ini.setValue(QStringLiteral("Şube"), QStringLiteral("Adı"), QStringLiteral("İSTANBUL ılıca"));
    // Backslashes are plain characters and are written as they are.
    ini.setValue(QStringLiteral("Şube"), QStringLiteral("Yol"), QStringLiteral("C:\\KAVRELON\\TERVONA5\\DATA"));
    ASSERT_TRUE(ini.save(path));

    EXPECT_EQ(readBytes(path), QByteArray("[\xDE" "ube]\r\n"
                                          "Ad\xFD=\xDDSTANBUL \xFDl\xFD" "ca\r\n"
                                          "Yol=C:\\KAVRELON\\TERVONA5\\DATA\r\n"));

    IniFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.value(QStringLiteral("Şube"), QStringLiteral("Adı")), QStringLiteral("İSTANBUL ılıca"));
}

// The first of two equal keys wins. A repeated section is not merged, so its keys stay out of
// reach. Spaces around keys and values are trimmed.
TEST(IniFile, NamesAreCaseInsensitiveAndTheFirstOfTwoCounts)
{
    const IniFile ini = IniFile::fromBytes("[Ayar]\r\nServerAdi = SUNUCU \r\nserveradi=IKINCI\r\n"
                                           "[ayar]\r\nDBYolu=X\r\n");
    EXPECT_EQ(ini.value(QStringLiteral("AYAR"), QStringLiteral("SERVERADI")), QStringLiteral("SUNUCU"));
    EXPECT_TRUE(ini.contains(QStringLiteral("ayar"), QStringLiteral("serverADI")));
    EXPECT_FALSE(ini.contains(QStringLiteral("Ayar"), QStringLiteral("DBYolu"))); // in the second [ayar]
    EXPECT_EQ(ini.value(QStringLiteral("Yok"), QStringLiteral("Yok"), QStringLiteral("def")), QStringLiteral("def"));
}

TEST(IniFile, RewriteKeepsEverythingItDoesNotKnowInOrder)
{
    const QByteArray original = "; elle yaz\xFDld\xFD\r\n"
                                "[Diger]\r\nA=1\r\n; not\r\nB = iki\r\n\r\n"
                                "[Ayar]\r\nServerAdi=eski\r\nBilinmeyen=x\r\n\r\n"
                                "[Son]\r\nZ=z\r\n";
    IniFile ini = IniFile::fromBytes(original);
    ini.setValue(QStringLiteral("ayar"), QStringLiteral("SERVERADI"), QStringLiteral("yeni"));
    ini.setValue(QStringLiteral("Ayar"), QStringLiteral("DBYolu"), QStringLiteral("D"));
    ini.setValue(QStringLiteral("Yeni"), QStringLiteral("K"), QStringLiteral("v"));

    // Known lines are written back as key=value without spaces, while comments and unknown keys
    // stay in place. The edited key keeps its own spelling, a new key follows its section's last
    // key before the blank line, and a new section goes last after one blank line.
    EXPECT_EQ(ini.toBytes(), QByteArray("; elle yaz\xFDld\xFD\r\n"
                                        "[Diger]\r\nA=1\r\n; not\r\nB=iki\r\n\r\n"
                                        "[Ayar]\r\nServerAdi=yeni\r\nBilinmeyen=x\r\nDBYolu=D\r\n\r\n"
                                        "[Son]\r\nZ=z\r\n\r\n"
                                        "[Yeni]\r\nK=v\r\n"));
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Diger"), QStringLiteral("Ayar"),
                                           QStringLiteral("Son"), QStringLiteral("Yeni")}));
    EXPECT_EQ(ini.keys(QStringLiteral("Diger")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(IniFile, RemovedSectionIsWrittenAgainAtTheEnd)
{
    IniFile ini = IniFile::fromBytes("[A]\r\nX=1\r\n\r\n[b]\r\nY=2\r\n; yorum\r\n\r\n[C]\r\nZ=3\r\n\r\n");
    // Names match in any case, and the second call finds nothing to remove.
    EXPECT_TRUE(ini.removeSection(QStringLiteral("B")));
    EXPECT_FALSE(ini.removeSection(QStringLiteral("B")));
    // The removed section's comment does not return, and the section is written anew at the end.
    ini.setValue(QStringLiteral("B"), QStringLiteral("Y"), QStringLiteral("4"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nX=1\r\n\r\n[C]\r\nZ=3\r\n\r\n[B]\r\nY=4\r\n"))
        << "one blank line between sections, none doubled";
}

TEST(IniFile, EveryValueReadsBackExactly)
{
    QByteArray allBytes;
    for (int b = 1; b < 256; ++b)
        allBytes.append(char(b));
    // The values cover every code-page byte from 1 up, control characters, quotes, leading and
    // trailing spaces, backslashes at the end or in a fake escape, and an empty value. Each must
    // survive a save and a load unchanged.
    const QString values[] = {
        QStringLiteral("C:\\ZE_YEDEK\\TERVONA5"),
        QStringLiteral(" leading and trailing "),
        QStringLiteral("\ttab"),
        QStringLiteral("line\r\nbreak"),
        QString(QChar(0)) + QStringLiteral("zero"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("\""),
        QStringLiteral("ends with backslash\\"),
        QStringLiteral(" \\x41 is not an escape"),
        QStringLiteral("a=b=c ; not a comment"),
        ShiftText(QStringLiteral("şifreö"), Shift::Encode), // ö shifts to a vertical tab
        ShiftText(QStringLiteral("ëõø"), Shift::Encode),    // zero, LF and CR
        fromCp1254(allBytes),
        QString(),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.ini"));
    IniFile ini;
    for (int i = 0; i < int(std::size(values)); ++i)
        ini.setValue(QStringLiteral("S"), QStringLiteral("K%1").arg(i), values[i]);
    ASSERT_TRUE(ini.save(path));

    const QByteArray bytes = readBytes(path);
    // There is one CR LF per value and one for the header, so no value may put a raw line break
    // into the file. A plain value appears unaltered.
    EXPECT_EQ(bytes.count("\r\n"), int(std::size(values)) + 1) << "a value broke a line";
    EXPECT_TRUE(bytes.contains("K0=C:\\ZE_YEDEK\\TERVONA5\r\n")) << "plain values are written as they are";

    IniFile back;
    ASSERT_TRUE(back.load(path));
    for (int i = 0; i < int(std::size(values)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("K%1").arg(i)), values[i]);
    }
}

TEST(IniFile, HandWrittenQuotesAndLfLineEndsAreRead)
{
    // Surrounding quotes are stripped, keeping inner spaces and a trailing backslash. An unclosed
    // quote stays in the value, and two quotes give an empty value.
    const IniFile ini = IniFile::fromBytes("[S]\nA=\"  iki bosluk\"\nB=\"C:\\Yol\\\"\nC=\"yarim\nD=\"\"\n");
    EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("A")), QStringLiteral("  iki bosluk"));
    EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("B")), QStringLiteral("C:\\Yol\\"));
    EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("C")), QStringLiteral("\"yarim"));
    EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("D")), QString(""));
}

// boolValue reads 0 and false in any case as false, and reads the numbers 1 and 5 as true, padded
// or not; other text gives the default. intValue rejects trailing text and empty values.
TEST(IniFile, TypedValuesFallBackOnGarbage)
{
    const IniFile ini = IniFile::fromBytes("[S]\r\nb1=1\r\nb0=0\r\nbt=True\r\nbf=false\r\nb5= 5 \r\n"
                                           "bx=evet\r\ni=42\r\nin=-3\r\nix=4x\r\nie=\r\n");
    const QString s = QStringLiteral("S");
    EXPECT_TRUE(ini.boolValue(s, QStringLiteral("b1"), false));
    EXPECT_FALSE(ini.boolValue(s, QStringLiteral("b0"), true));
    EXPECT_TRUE(ini.boolValue(s, QStringLiteral("bt"), false));
    EXPECT_FALSE(ini.boolValue(s, QStringLiteral("bf"), true));
    EXPECT_TRUE(ini.boolValue(s, QStringLiteral("b5"), false));
    EXPECT_TRUE(ini.boolValue(s, QStringLiteral("bx"), true));
    EXPECT_FALSE(ini.boolValue(s, QStringLiteral("bx"), false));
    EXPECT_TRUE(ini.boolValue(s, QStringLiteral("missing"), true));
    EXPECT_EQ(ini.intValue(s, QStringLiteral("i"), 0), 42);
    EXPECT_EQ(ini.intValue(s, QStringLiteral("in"), 0), -3);
    EXPECT_EQ(ini.intValue(s, QStringLiteral("ix"), 7), 7);
    EXPECT_EQ(ini.intValue(s, QStringLiteral("ie"), 7), 7);
}

TEST(IniFile, MissingFileLoadsEmptyAndUnwritablePathFails)
{
    QTemporaryDir dir;
    IniFile ini = IniFile::fromBytes("[S]\r\nA=1\r\n");
    // A failed load also empties what the object held.
    EXPECT_FALSE(ini.load(dir.filePath(QStringLiteral("yok.ini"))));
    EXPECT_TRUE(ini.sections().isEmpty());
    // Missing parent folders are not created.
    EXPECT_FALSE(ini.save(dir.filePath(QStringLiteral("yok/klasor/a.ini"))));
}

TEST(IniFile, OwnerOnlySaveIsMode0600AndReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ayar.Ini"));
    writeBytes(path, QByteArray(10000, 'x'));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    IniFile ini;
    ini.setValue(QStringLiteral("S"), QStringLiteral("APWD"), QStringLiteral("gizli"));
    // The large file, readable by group and others, is replaced in full and narrowed to owner read
    // and write, and no temporary file is left behind.
    ASSERT_TRUE(ini.save(path, IniFile::Access::OwnerOnly));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(readBytes(path), QByteArray("[S]\r\nAPWD=gizli\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ayar.Ini")})
        << "no temporary file is left behind";

    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup));
    ASSERT_TRUE(ini.save(path));
    EXPECT_EQ(modeOf(path), 0640) << "a shared save keeps the file's permissions";
}

} // namespace
} // namespace tervona
