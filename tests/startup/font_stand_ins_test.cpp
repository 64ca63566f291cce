// The Windows fonts layouts name, and what draws them here.
#include "startup/font_stand_ins.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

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
