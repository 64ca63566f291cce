// Libraries opened when a feature first needs them.
#include "common/on_demand_library.h"

#include <gtest/gtest.h>

using namespace tervona;

TEST(OnDemandLibrary, ResolvesAFunctionOrSaysWhyNot)
{
    OnDemandLibrary zlib(QStringLiteral("z"), 1);
    const char* (*version)() = nullptr;
    ASSERT_TRUE(zlib.resolve("zlibVersion", version)) << qPrintable(zlib.errorString());
    EXPECT_EQ(QByteArray(version()).left(2), "1.");

    void (*missing)() = nullptr;
    // A failed lookup leaves the pointer null and names the symbol in errorString.
    EXPECT_FALSE(zlib.resolve("no_such_function_here", missing));
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(zlib.errorString().contains("no_such_function_here")) << qPrintable(zlib.errorString());

    // An unloadable path does not fail at construction; the failure shows at resolve, with an
    // error text.
    OnDemandLibrary absent(QStringLiteral("/nonexistent/libtervona_absent.so"));
    EXPECT_FALSE(absent.resolve("anything", missing));
    EXPECT_FALSE(absent.errorString().isEmpty());
}
