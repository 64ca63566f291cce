// The splash picture: the program's name twice and the version text.
#include "screenshots.h"
#include "shell/mainwindow/splash_form.h"

#include <QDir>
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
