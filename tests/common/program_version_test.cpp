/*
 * Checks that the program reports version s5.05.03. VersionText shows the third part of a
 * three-part version as a beta number after the first two parts. A version of any other shape,
 * empty included, passes through unchanged.
 */
#include "common/program_version.h"

#include <gtest/gtest.h>

namespace tervona {
namespace {

TEST(ProgramVersion, ShowsTheLastPartAsBetaNumber)
{
    EXPECT_EQ(ProgramVersion(), QStringLiteral("s5.05.03"));
    EXPECT_EQ(ProgramVersionText(), QStringLiteral("s5.05 (Beta-03)"));

    const struct {
        const char* version;
        const char* text;
    } cases[] = {
        {"s5.05.03", "s5.05 (Beta-03)"},
        {"s5.06.12", "s5.06 (Beta-12)"},
        {"s5.05", "s5.05"},
        {"s5.05.03.1", "s5.05.03.1"},
        {"s5", "s5"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(VersionText(QLatin1String(c.version)), QLatin1String(c.text));
    }
}

} // namespace
} // namespace tervona
