/*
 * Streams bytes through zlib in both directions. Each class keeps a z_stream, a 64 KiB output
 * block and a sink in a private State. Every call fills the block, hands what was made to the
 * sink, and repeats until zlib has nothing more to give. Callers feed input with write in pieces
 * of any size, which are split below zlib's unsigned int counts, and end with finish. The
 * compressor reports zlib misuse by throwing; the decompressor records a Turkish message and
 * refuses further input once the data proves bad.
 */
#include "common/zlib_stream.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace tervona {

namespace {

// Output reaches the sink one block at a time, so the buffer stays this size whatever the length
// of the stream.
constexpr size_t kOutputBlock = 64 * 1024;

// zlib counts in unsigned int; larger pieces are fed in parts.
constexpr qsizetype kMaxPiece = 1 << 30;

} // namespace

struct ZlibCompressor::State {
    z_stream z{};
    ByteSink sink;
    std::vector<char> out = std::vector<char>(kOutputBlock);
    bool finished = false;

    // Drives deflate until it stops filling the block. With Z_NO_FLUSH, a block left partly empty
    // means all input was taken. With Z_FINISH, the loop goes on until Z_STREAM_END, however many
    // blocks the trailer needs.
    void run(int flush)
    {
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            const int rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR)
                throw std::runtime_error("zlib deflate failed");
            const size_t made = out.size() - z.avail_out;
            if (made > 0)
                sink(out.data(), qsizetype(made));
            if (rc == Z_STREAM_END)
                return;
        } while (z.avail_out == 0 || (flush == Z_FINISH));
    }
};

ZlibCompressor::ZlibCompressor(ByteSink sink) : state_(std::make_unique<State>())
{
    state_->sink = std::move(sink);
    if (deflateInit(&state_->z, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib deflateInit failed");
}

// Frees zlib's state whether or not finish ran; a stream never finished just stops, and the output
// deflate still holds is never handed to the sink.
ZlibCompressor::~ZlibCompressor()
{
    deflateEnd(&state_->z);
}

void ZlibCompressor::write(const char* data, qsizetype size)
{
    if (state_->finished)
        throw std::logic_error("zlib stream already finished");
    while (size > 0) {
        // Example: 3 GiB given in one call goes to deflate as three pieces of 1 GiB each.
        const qsizetype piece = std::min(size, kMaxPiece);
        state_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        state_->z.avail_in = uInt(piece);
        state_->run(Z_NO_FLUSH);
        data += piece;
        size -= piece;
    }
}

void ZlibCompressor::finish()
{
    if (state_->finished)
        return;
    // With no input left, Z_FINISH makes zlib emit only what it still holds plus the stream
    // trailer.
    state_->z.next_in = nullptr;
    state_->z.avail_in = 0;
    state_->run(Z_FINISH);
    state_->finished = true;
}

struct ZlibDecompressor::State {
    z_stream z{};
    ByteSink sink;
    std::vector<char> out = std::vector<char>(kOutputBlock);
    bool ended = false;
    bool failed = false;
    bool sawInput = false;
    QString error;

    void fail(const QString& why)
    {
        failed = true;
        error = why;
    }
};

ZlibDecompressor::ZlibDecompressor(ByteSink sink) : state_(std::make_unique<State>())
{
    state_->sink = std::move(sink);
    if (inflateInit(&state_->z) != Z_OK)
        throw std::runtime_error("zlib inflateInit failed");
}

ZlibDecompressor::~ZlibDecompressor()
{
    inflateEnd(&state_->z);
}

bool ZlibDecompressor::write(const char* data, qsizetype size)
{
    State& s = *state_;
    if (s.failed)
        return false;
    // Remembered so that finish can tell an empty file from one cut short.
    if (size > 0)
        s.sawInput = true;
    while (size > 0 && !s.ended) {
        const qsizetype piece = std::min(size, kMaxPiece);
        s.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        s.z.avail_in = uInt(piece);
        do {
            s.z.next_out = reinterpret_cast<Bytef*>(s.out.data());
            s.z.avail_out = uInt(s.out.size());
            const int rc = inflate(&s.z, Z_NO_FLUSH);
            const size_t made = s.out.size() - s.z.avail_out;
            // Bad data, a request for a preset dictionary that is never supplied, and a broken
            // stream state all count as corrupt content.
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR) {
                s.fail(QStringLiteral("Kayıtlı dosyanın içeriği bozuk; dosya açılamadı."));
                return false;
            }
            if (rc == Z_MEM_ERROR) {
                s.fail(QStringLiteral("Kayıtlı dosya açılırken bellek yetmedi."));
                return false;
            }
            if (made > 0)
                s.sink(s.out.data(), qsizetype(made));
            if (rc == Z_STREAM_END)
                s.ended = true;
            else if (rc == Z_BUF_ERROR && made == 0)
                break;  // no progress possible with what was given
            // A full output block may leave more behind even when all input was taken.
        } while (!s.ended && (s.z.avail_in > 0 || s.z.avail_out == 0));
        // The whole piece counts as read even when the stream ended inside it; the outer loop then
        // stops, so trailing bytes are dropped.
        data += piece;
        size -= piece;
    }
    return true;
}

bool ZlibDecompressor::finish()
{
    State& s = *state_;
    if (s.failed)
        return false;
    // Without Z_STREAM_END the stream is incomplete; sawInput chooses between the "missing"
    // message and the "empty" one.
    if (!s.ended) {
        s.fail(s.sawInput ? QStringLiteral("Kayıtlı dosyanın içeriği eksik; dosya açılamadı.")
                          : QStringLiteral("Kayıtlı dosyanın içeriği boş; dosya açılamadı."));
        return false;
    }
    return true;
}

bool ZlibDecompressor::failed() const { return state_->failed; }
bool ZlibDecompressor::ended() const { return state_->ended; }
QString ZlibDecompressor::error() const { return state_->error; }

} // namespace tervona
