// The zlib streams of stored documents: what is written reads back, plain
// zlib reads it and it reads plain zlib, and broken, cut or random input
// ends in a message.
#include "common/zlib_stream.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

using namespace tervona;

namespace {

// Feeds the input to the compressor in pieces of the given size, the last one possibly shorter;
// finish must come after every write so the stream gets its end.
QByteArray compressInPieces(const QByteArray& input, qsizetype piece)
{
    QByteArray out;
    ZlibCompressor z([&out](const char* d, qsizetype n) { out.append(d, n); });
    for (qsizetype at = 0; at < input.size(); at += piece)
        z.write(input.constData() + at, std::min(piece, input.size() - at));
    z.finish();
    return out;
}

// The result of one decompression: whether finish succeeded, the bytes handed to the sink, and the
// decompressor's message.
struct Inflated {
    bool ok;
    QByteArray bytes;
    QString error;
};

// Stops writing after the first refused piece but still calls finish, so the reported result and
// message are always those finish leaves.
Inflated decompressInPieces(const QByteArray& stream, qsizetype piece)
{
    Inflated r{false, {}, {}};
    ZlibDecompressor z([&r](const char* d, qsizetype n) { r.bytes.append(d, n); });
    bool ok = true;
    for (qsizetype at = 0; ok && at < stream.size(); at += piece)
        ok = z.write(stream.constData() + at, std::min(piece, stream.size() - at));
    r.ok = z.finish();
    r.error = z.error();
    return r;
}

// compressBound gives a worst-case buffer, compress2 shrinks size to the bytes actually written,
// and the array is cut to that length.
QByteArray plainZlib(const QByteArray& input)
{
    uLongf size = compressBound(uLong(input.size()));
    QByteArray out(qsizetype(size), '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(input.constData()),
                        uLong(input.size()), Z_DEFAULT_COMPRESSION),
              Z_OK);
    out.resize(qsizetype(size));
    return out;
}

// The buffer has 16 bytes to spare beyond the expected size; any uncompress failure returns a
// marker that can never equal a sample.
QByteArray plainUnzlib(const QByteArray& stream, qsizetype expected)
{
    QByteArray out(expected + 16, '\0');
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size())) != Z_OK)
        return "<not zlib>";
    out.resize(qsizetype(size));
    return out;
}

// Seeded generator, so a given size and seed always produce the same bytes.
QByteArray sample(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray out(size, '\0');
    // Half text-like, half noise: both compressible and not.
    for (qsizetype i = 0; i < size; ++i)
        out[i] = i % 2 ? char('a' + random() % 6) : char(random());
    return out;
}

} // namespace

TEST(ZlibStream, RoundTripsAndMatchesPlainZlib)
{
    const struct {
        qsizetype size;
        qsizetype piece;
    } cases[] = {{0, 1}, {1, 1}, {1000, 7}, {65536, 1024}, {65537, 65536}, {700000, 4096}, {700000, 700000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes in pieces of " << c.piece);
        // Seeding with the size gives each case different data.
        const QByteArray input = sample(c.size, unsigned(c.size));
        const QByteArray stream = compressInPieces(input, c.piece);
        // The stream is the one plain zlib makes at its default level.
        EXPECT_EQ(stream, plainZlib(input));
        EXPECT_EQ(plainUnzlib(stream, c.size), input);
        // Decompresses zlib's own output rather than our compressor's, proving the reader accepts
        // streams it did not write.
        const Inflated back = decompressInPieces(plainZlib(input), c.piece);
        EXPECT_TRUE(back.ok) << back.error.toStdString();
        EXPECT_EQ(back.bytes, input);
    }
}

TEST(ZlibStream, BrokenStreamsAreRefusedWithAMessage)
{
    const QByteArray good = plainZlib(sample(50000, 7));
    QByteArray flipped = good;
    // Flips several bits in a middle byte, damaging the compressed data itself.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x5a);
    QByteArray badChecksum = good;
    // The last four bytes of a zlib stream hold its Adler-32 checksum, so this changes only the
    // checksum.
    badChecksum[good.size() - 1] = char(badChecksum[good.size() - 1] ^ 1);
    const struct {
        const char* name;
        QByteArray stream;
        const char* message;
    } cases[] = {
        {"empty", QByteArray(), "boş"},
        {"not zlib", QByteArray("PK\x03\x04 not a zlib stream at all"), "bozuk"},
        {"cut short", good.left(good.size() / 3), "eksik"},
        {"header only", good.left(2), "eksik"},
        {"bytes changed", flipped, "bozuk"},
        {"checksum wrong", badChecksum, "bozuk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pieces of 333 bytes fall on no natural boundary of the stream, so damage can land
        // anywhere within a piece.
        const Inflated r = decompressInPieces(c.stream, 333);
        EXPECT_FALSE(r.ok);
        // The message must contain the case's word, so each kind of breakage is told apart.
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
    }
}

TEST(ZlibStream, BytesAfterTheStreamAreIgnored)
{
    const QByteArray input = sample(3000, 3);
    // Extra bytes follow a complete stream; the reader must succeed and give exactly the original
    // input.
    const Inflated r = decompressInPieces(plainZlib(input) + QByteArray("trailing"), 100);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, input);
}

TEST(ZlibStreamFuzz, ReaderSurvivesMutatedCutAndRandomInput)
{
    // Fixed seed, so a failing input can be reproduced.
    std::mt19937 random(1950);
    const QByteArray seed = plainZlib(sample(20000, 11));
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    // Stops after 5000 inputs or 15 seconds, whichever comes first.
    while (runs < 5000 && clock.elapsed() < 15000) {
        QByteArray input;
        // Cycles through three kinds of input: the good stream with 1 to 16 bytes overwritten, the
        // good stream cut at a random length, and pure noise.
        switch (runs % 3) {
        case 0: {
            input = seed;
            for (int c = 1 + int(random() % 16); c > 0; --c)
                input[int(random() % input.size())] = char(random());
            break;
        }
        case 1:
            // The cut length runs from zero up to the whole stream, so empty and complete inputs
            // also occur.
            input = seed.left(int(random() % (seed.size() + 1)));
            break;
        default:
            input.resize(int(random() % 4096));
            for (char& ch : input)
                ch = char(random());
            if (input.size() >= 2 && random() % 2) {  // a valid header in front
                // A zlib header at the default level, so noise gets past the header check and
                // reaches the data decoder.
                input[0] = char(0x78);
                input[1] = char(0x9c);
            }
        }
        qsizetype produced = 0;
        ZlibDecompressor z([&produced](const char*, qsizetype n) { produced += n; });
        z.write(input.constData(), input.size());
        const bool ok = z.finish();
        // Every input must either succeed or leave a message; a failure with no message breaks
        // this.
        EXPECT_TRUE(ok || !z.error().isEmpty());
        // Output from a 20000-byte sample or at most 4095 noise bytes must stay far below 64 MiB.
        EXPECT_LT(produced, 64 * 1024 * 1024);
        ++runs;
    }
    // At least 100 inputs must run within the time limit.
    EXPECT_GT(runs, 100);
}
