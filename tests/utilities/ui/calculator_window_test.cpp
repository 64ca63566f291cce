// The calculator window: buttons, the keyboard, copying the result.
#include "utilities/ui/calculator_window.h"

#include "find_child.h"
#include "screenshots.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

// The steps run in order and each one starts from the display the step before it left, so moving
// or dropping a step changes what later expectations see.
TEST(CalculatorWindow, ButtonsKeysAndClipboard)
{
    CalculatorWindow window;
    window.show();
    auto* display = FindChild<QLineEdit>(&window, QStringLiteral("SonucEdit"));
    // The clicks enter 12, the decimal separator and 5, then multiply by 4: 12,5 × 4 gives "50",
    // and the display uses a comma for decimals.
    for (const char* b : {"1Btn", "2Btn", "VirgulBtn", "5Btn", "CarpBtn", "4Btn", "EsitBtn"})
        QTest::mouseClick(FindChild<QPushButton>(&window, QString::fromLatin1(b)), Qt::LeftButton);
    EXPECT_EQ(display->text(), QStringLiteral("50"));

    // Keyboard entry takes '.' as the decimal point and Return as equals: 7.5 / 3 = 2,5, still
    // shown with a comma.
    QTest::keyClicks(&window, QStringLiteral("7.5/3"));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(display->text(), QStringLiteral("2,5"));
    // F9 flips the sign of the displayed value.
    QTest::keyClick(&window, Qt::Key_F9);
    EXPECT_EQ(display->text(), QStringLiteral("-2,5"));
    QTest::mouseClick(FindChild<QPushButton>(&window, QStringLiteral("MSBtn")), Qt::LeftButton);
    // Storing the value with MSBtn makes the memory label show "M".
    EXPECT_EQ(FindChild<QLabel>(&window, QStringLiteral("HafizaLabel"))->text(), QStringLiteral("M"));
    SaveScreenshot(&window, QStringLiteral("calculator"));

    window.copyResult();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-2,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1.250,5"));
    window.pasteNumber();  // not a number the calculator reads
    EXPECT_EQ(display->text(), QStringLiteral("-2,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12,75"));
    window.pasteNumber();
    EXPECT_EQ(display->text(), QStringLiteral("12,75"));
    // Delete clears the display back to "0", not to an empty text.
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(display->text(), QStringLiteral("0"));
}
