// The main of the test programs that need an application object: windows
// and widgets get a QApplication; targets linking tervona_gui_only_test_main
// (helpers that must not need the widgets) get a QGuiApplication.
#ifdef TERVONA_TEST_GUI_ONLY
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The test runner sets the platform; listing the tests runs without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
