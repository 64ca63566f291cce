// The Windows fonts layouts name, and what draws them here.
#include "startup/font_stand_ins.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace tervona;

namespace {

// The font packages scripts/install-deps.sh installs.
QStringList fontPackagesOfTheScript()
{
    QFile script(QStringLiteral(TERVONA_SOURCE_DIR "/scripts/install-deps.sh"));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression list(QStringLiteral("PACKAGES=\"([^\"]*)\""));
    const QStringList packages =
        list.match(QString::fromUtf8(script.readAll())).captured(1).split(QRegularExpression(QStringLiteral("\\s+")));
    return packages.filter(QRegularExpression(QStringLiteral("^fonts-")));
}

// The families the font files of package hold, by the files dpkg lists.
// Adds the fonts to this process's font database.
QStringList familiesOfPackage(const QString& package)
{
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), package});
    if (!dpkg.waitForFinished(30000) || dpkg.exitCode() != 0)
        return {};
    QStringList families;
    static const QRegularExpression fontFile(QStringLiteral("\\.(ttf|otf|ttc)$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& file : QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (fontFile.match(file).hasMatch())
            families << QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    }
    return families;
}

} // namespace

TEST(FontStandIns, EachWindowsFontDrawsAsItselfOrItsTwin)
{
    UseWindowsFontStandIns();
    UseWindowsFontStandIns();  // a second time changes nothing
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Arial")).filter(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive).size(),
              1);
    const QStringList installed = QFontDatabase::families();
    for (const FontStandIn& s : WindowsFontStandIns()) {
        const QStringList allowed = QStringList{s.family} + s.standIns;
        if (!std::any_of(allowed.begin(), allowed.end(), [&](const QString& f) { return installed.contains(f); }))
            continue;  // nothing of the family here (Carlito on a machine without it)
        const QString drawn = QFontInfo(QFont(s.family)).family();
        EXPECT_TRUE(allowed.contains(drawn)) << s.family.toStdString() << " draws as " << drawn.toStdString();
    }
    // the packages the programs depend on bring these
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
        EXPECT_TRUE(installed.contains(QLatin1String(family))) << family;
}

TEST(FontStandIns, WinesTahomaIsTakenWhenThereIsNoOther)
{
    if (!QFile::exists(QStringLiteral("%1/tahoma.ttf").arg(QLatin1String(kWineFontsFolder))))
        GTEST_SKIP() << "Wine's fonts are not installed";
    UseWindowsFontStandIns();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(), QStringLiteral("Tahoma"));
}

// A fresh workstation set up by scripts/install-deps.sh prints the Windows
// fonts with twins of their widths from the packages the script installs,
// whatever else the machine has: the fonts the tests' printouts measure are
// the fonts every workstation gets.
TEST(FontStandIns, TheScriptsFontPackagesDrawEveryWindowsFont)
{
    UseWindowsFontStandIns();
    const QStringList installed = QFontDatabase::families();
    std::map<QString, QString> drawn;
    for (const FontStandIn& s : WindowsFontStandIns())
        drawn[s.family] = QFontInfo(QFont(s.family)).family();

    const QStringList packages = fontPackagesOfTheScript();
    ASSERT_TRUE(packages.contains(QStringLiteral("fonts-liberation2"))) << packages.join(' ').toStdString();
    QStringList fromScript;
    for (const QString& package : packages) {
        const QStringList families = familiesOfPackage(package);
        EXPECT_FALSE(families.isEmpty()) << package.toStdString() << " is not installed, or holds no font";
        fromScript << families;
    }
    for (const FontStandIn& s : WindowsFontStandIns()) {
        const QString& font = drawn[s.family];
        if (font == s.family && installed.contains(s.family))
            continue;  // the Windows font itself: installed by hand, or Wine's Tahoma
        EXPECT_TRUE(s.standIns.contains(font) && fromScript.contains(font))
            << s.family.toStdString() << " draws as " << font.toStdString()
            << ", not as a twin of its widths from a font package of scripts/install-deps.sh";
    }
}
