// Mutated and random bytes fed to the .rap reader for a bounded time:
// every input either reads or is refused, and what reads writes back.
#include "designer/layoutdoc/rap_file.h"
#include "designer/layoutdoc/layout_json.h"
#include "rap_fixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tervona::layoutdoc;

namespace {

QByteArray seedLayout()
{
    LayoutDocument d;
    d.page.table = QStringLiteral("Üye Listesi");
    for (int b = 0; b < kBandCount; ++b)
        d.setBandPresent(Band(b), true, 40);
    for (int n = 0; n < 6; ++n) {
        LayoutItem i;
        i.placement = 1 + n;
        i.kind = 1 + n % 2;
        i.field = QStringLiteral("ADI-Adı");
        i.caption = QStringLiteral("Metin_%1").arg(n);
        d.items.push_back(i);
    }
    return encodeLayout(d);
}

} // namespace

TEST(RapFuzz, ReaderSurvivesMutatedAndRandomInput)
{
    std::mt19937 random(20260);
    const QByteArray seed = seedLayout();
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    while (runs < 4000 && clock.elapsed() < 15000) {
        QByteArray input;
        switch (runs % 4) {
        case 0: { // a few bytes changed
            input = seed;
            const int changes = 1 + int(random() % 64);
            for (int c = 0; c < changes; ++c)
                input[int(random() % input.size())] = char(random());
            break;
        }
        case 1: // cut anywhere
            input = seed.left(int(random() % (seed.size() + 1)));
            break;
        case 2: { // random, around the record boundaries
            const int records = int(random() % 12);
            input.resize(std::max(0, records * fixture::kRecord + int(random() % 5) - 2));
            for (char& ch : input)
                ch = char(random());
            break;
        }
        default: { // every length byte at its worst
            input = seed;
            for (int r = 0; r < input.size() / fixture::kRecord; ++r)
                for (int off : {12, 63, 168, 256})
                    input[r * fixture::kRecord + off] = char(0xFF);
            break;
        }
        }
        const LayoutReadResult read = decodeLayout(input);
        if (read) {
            EXPECT_GE(input.size(), 8 * fixture::kRecord);
            EXPECT_EQ(read.document->items.size(), size_t(input.size() / fixture::kRecord - 8));
            // what was read can be written and read again unchanged
            const LayoutReadResult again = decodeLayout(encodeLayout(*read.document));
            ASSERT_TRUE(again);
            EXPECT_EQ(*again.document, *read.document);
            layoutToJson(*read.document);
        } else {
            EXPECT_LT(input.size(), 8 * fixture::kRecord);
            EXPECT_FALSE(read.error.isEmpty());
        }
        ++runs;
    }
    EXPECT_GE(runs, 1000);
}
