#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tervona {

// Where compressed or decompressed bytes go, piece by piece. It may throw;
// the exception goes on to whoever fed the stream.
using ByteSink = std::function<void(const char* data, qsizetype size)>;

// One zlib stream (RFC 1950) at zlib's default level, made from the bytes
// fed to it and handed to the sink as it grows, so that neither the whole
// input nor the whole output needs to be in memory.
class ZlibCompressor {
public:
    explicit ZlibCompressor(ByteSink sink);
    ~ZlibCompressor();
    ZlibCompressor(const ZlibCompressor&) = delete;
    ZlibCompressor& operator=(const ZlibCompressor&) = delete;

    void write(const char* data, qsizetype size);
    // Ends the stream; nothing may be written afterwards.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Reads one zlib stream fed to it in pieces of any size and hands the
// bytes it holds to the sink. Bytes of any kind may come: what is not a
// whole zlib stream ends in failed() with a message, never in a crash.
// Bytes after the end of the stream are ignored.
class ZlibDecompressor {
public:
    explicit ZlibDecompressor(ByteSink sink);
    ~ZlibDecompressor();
    ZlibDecompressor(const ZlibDecompressor&) = delete;
    ZlibDecompressor& operator=(const ZlibDecompressor&) = delete;

    // False once the data proved not to be a zlib stream; then the rest
    // is not looked at.
    bool write(const char* data, qsizetype size);
    // True when a whole stream was read; a stream cut short fails here.
    bool finish();

    bool failed() const;
    bool ended() const;
    // What went wrong, in Turkish, for the user.
    QString error() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tervona
