// The splash picture: the program's name twice and the version text.
#include "screenshots.h"
#include "shell/mainwindow/splash_form.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

TEST(SplashForm, DrawsItsThreeLinesOntoThePicture)
{
    const auto lines = SplashForm::textLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, "Tervona");
    EXPECT_EQ(lines[0].top, 50);
    EXPECT_EQ(lines[0].points, 100);
    EXPECT_EQ(lines[0].opacity, 30);
    EXPECT_EQ(lines[1].text, "Tervona");
    EXPECT_EQ(lines[1].points, 36);
    EXPECT_EQ(lines[2].text, "s5.05 (Beta-03)");
    EXPECT_EQ(lines[2].top, 260);

    SplashForm splash;
    EXPECT_EQ(splash.size(), QSize(500, 310));
    const QImage& picture = splash.picture();
    EXPECT_EQ(picture.size(), QSize(500, 310));
    // Light text in the name and version bands, well above the background;
    // nothing so light under the version.
    const auto lightPixels = [&](int y) {
        int count = 0;
        for (int x = 0; x < picture.width(); ++x)
            count += qGray(picture.pixel(x, y)) > 140 ? 1 : 0;
        return count;
    };
    EXPECT_GT(lightPixels(140), 40) << "the second name line";
    EXPECT_GT(lightPixels(268), 10) << "the version line";
    EXPECT_EQ(lightPixels(300), 0);
    tervona::test::SaveScreenshot(&splash, "splash");
}

// The picture is drawn once and read back at later starts; whatever lies in
// its place in the cache folder, the splash shows the drawn picture.
TEST(SplashForm, KeptPictureIsReadBackAndAnyDamagedOneIsDrawnAnew)
{
    QTemporaryDir folder;
    const QImage drawn = SplashForm::drawPicture().convertToFormat(QImage::Format_RGB32);
    const auto shown = [&] { return SplashForm(folder.path()).picture().convertToFormat(QImage::Format_RGB32); };

    EXPECT_EQ(shown(), drawn) << "first start: drawn";
    const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString file = QDir(folder.path()).filePath(kept.first());
    EXPECT_EQ(shown(), drawn) << "second start: read back";

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray good = in.readAll();
    in.close();
    QRandomGenerator random(1254);
    std::vector<QByteArray> damaged = {QByteArray(), good.left(54), good.left(good.size() / 2),
                                       QByteArray("BM") + QByteArray(200, '\xff')};
    for (int i = 0; i < 40; ++i) {
        QByteArray bytes = good;
        for (int n = 0; n < 1 + i % 8; ++n)
            bytes[random.bounded(int(std::min<qsizetype>(bytes.size(), 128)))] = char(random.bounded(256));
        damaged.push_back(bytes);
    }
    damaged.push_back(good + "x");
    damaged.push_back(good.left(good.size() - 1));
    QByteArray otherSize = good;
    otherSize[8] = char(250);  // the width
    damaged.push_back(otherSize);
    for (size_t i = 0; i < damaged.size(); ++i) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged[i]);
        out.close();
        const QImage picture = shown();
        // Damage among the pixels changes pixels; anything else is drawn anew.
        ASSERT_EQ(picture.size(), QSize(500, 310)) << "case " << i;
        if (i < 4 || i >= damaged.size() - 3)
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), drawn) << "case " << i;
    }
    // The damaged file is replaced by the drawn picture.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("no picture");
    out.close();
    EXPECT_EQ(shown(), drawn);
    EXPECT_EQ(shown(), drawn);
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), good);
}
