// Mutated and random bytes fed to the reader of the old tables for a
// bounded time: every input is either refused with a message or read
// value by value, each value read or refused.
#include "old_tables_fixture.h"

#include "maintenance/previous_version/paradox_table.h"
#include "file_bytes.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace tervona;
using namespace tervona::paradox;
using namespace tervona::test;

namespace {

// Reads every value of every record, one by one, and counts the values that were read. A refused
// value must come as a TableError with a non-empty text. Any other exception escapes and fails the
// test.
int readEverything(const Table& t)
{
    int values = 0;
    for (int r = 0; r < t.recordCount(); ++r)
        for (int f = 0; f < int(t.fields().size()); ++f) {
            try {
                t.value(r, f);
                ++values;
            } catch (const TableError& e) {
                EXPECT_FALSE(e.text.isEmpty());
            }
        }
    return values;
}

} // namespace

TEST(ParadoxFuzz, ReaderSurvivesMutatedAndRandomInput)
{
    QTemporaryDir dir;
    std::vector<OldRow> rows;
    // Sixty rows mix Turkish text, dates, flags, numbers and memos. The memo repeats "not %1 " 1 +
    // (i*37) % 300 times, so i = 5 gives 186 repeats. The memos thus range from a few bytes to
    // long ones that need the ".MB" file.
    for (int i = 0; i < 60; ++i)
        rows.push_back({QStringLiteral("ÜYE %1 ığüşöç").arg(i), QDate(1980, 1 + i % 12, 1 + i % 28), i % 2 == 0,
                        double(i) * 1.5, QStringLiteral("not %1 ").repeated(1 + (i * 37) % 300)});
    const QString file = dir.filePath(QStringLiteral("uye.DB"));
    WriteOldTable(file,
                  {{QStringLiteral("ADI"), Alpha, 30}, {QStringLiteral("DTARIHI"), Date, 4},
                   {QStringLiteral("LOJIK1"), Logical, 1}, {QStringLiteral("NUMBER1"), Number, 8},
                   {QStringLiteral("NOT"), Memo, 16}},
                  rows, 857);
    // Both files are read once as seeds; each run below mutates fresh copies of them.
    const QByteArray seed = readBytes(file);
    const QByteArray memoSeed = readBytes(dir.filePath(QStringLiteral("uye.MB")));
    ASSERT_GT(seed.size(), 0);
    ASSERT_GT(memoSeed.size(), 0);

    // A fixed seed makes every run of the test mutate the same bytes in the same order.
    std::mt19937 random(20261213);
    QElapsedTimer clock;
    clock.start();
    int runs = 0, opened = 0;
    // Stops after 3000 runs or 20 seconds, whichever comes first. The check at the end still asks
    // for more than 200 runs.
    while (runs < 3000 && clock.elapsed() < 20000) {
        QByteArray table = seed;
        QByteArray memo = memoSeed;
        // The six kinds of damage take turns by runs % 6, so each kind gets about a sixth of the
        // runs.
        switch (runs % 6) {
        case 0: {  // a few bytes of the header changed
            const int changes = 1 + int(random() % 8);
            for (int c = 0; c < changes; ++c)
                table[int(random() % 0x200)] = char(random());
            break;
        }
        case 1: {  // bytes anywhere in the table changed
            const int changes = 1 + int(random() % 64);
            for (int c = 0; c < changes; ++c)
                table[int(random() % table.size())] = char(random());
            break;
        }
        case 2:  // table cut anywhere
            table.truncate(int(random() % (table.size() + 1)));
            break;
        case 3: {  // memo file changed or cut
            const int changes = 1 + int(random() % 32);
            for (int c = 0; c < changes; ++c)
                memo[int(random() % memo.size())] = char(random());
            if (random() % 2)
                memo.truncate(int(random() % (memo.size() + 1)));
            break;
        }
        case 4: {  // record bytes changed, pointers of memos included
            const int changes = 1 + int(random() % 200);
            for (int c = 0; c < changes; ++c)
                table[0x800 + int(random() % (table.size() - 0x800))] = char(random());
            break;
        }
        default: {  // random bytes behind a plausible start
            QByteArray noise(int(random() % 9000), '\0');
            for (char& ch : noise)
                ch = char(random());
            // Keeps up to 255 bytes of the real header and adds up to 8999 random bytes.
            table = seed.left(int(random() % 0x100)) + noise;
            break;
        }
        }
        QString problem;
        // Either a table comes back or null does, and then problem must explain why.
        const auto t = Table::fromBytes(table, memo, &problem);
        if (t) {
            ++opened;
            readEverything(*t);
        } else {
            EXPECT_FALSE(problem.isEmpty());
        }
        ++runs;
    }
    EXPECT_GT(runs, 200);
    // At least one damaged table must still open, so the value reading in readEverything is really
    // exercised.
    EXPECT_GT(opened, 0) << "some mutations leave a readable table";
}
