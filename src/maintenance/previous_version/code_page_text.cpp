/*
 * Wraps an iconv converter from a numbered code page to UTF-16LE. The constructor opens it and
 * leaves the handle null when iconv rejects the name. decode converts a run of bytes into a
 * QString, and the destructor closes the handle.
 */
#include "maintenance/previous_version/code_page_text.h"

#include <QByteArray>

#include <cerrno>
#include <iconv.h>

namespace tervona::paradox {

CodePageText::CodePageText(int codePage) : codePage_(codePage)
{
    // The code page number becomes the iconv name; for example, 857 gives "CP857".
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd != iconv_t(-1))
        handle_ = cd;
}

CodePageText::~CodePageText()
{
    if (handle_)
        iconv_close(iconv_t(handle_));
}

QString CodePageText::decode(const char* bytes, int length) const
{
    if (!handle_ || length <= 0)
        return QString();
    iconv_t cd = iconv_t(handle_);
    // Resets the converter's shift state so every call starts fresh.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Single-byte code pages: one byte gives at most two UTF-16 units.
    QString out(length * 2, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes);
    size_t inLeft = size_t(length);
    char* to = reinterpret_cast<char*>(out.data());
    size_t toLeft = size_t(out.size()) * 2;
    // On an invalid or incomplete byte, it writes '?' as one little-endian UTF-16 unit, skips that
    // single byte and converts the rest.
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // a byte without a character: '?' in its place
        if (toLeft < 2)
            break;
        to[0] = '?';
        to[1] = 0;
        to += 2;
        toLeft -= 2;
        ++in;
        --inLeft;
    }
    // Cuts the buffer to the UTF-16 units actually written.
    out.truncate(int((reinterpret_cast<QChar*>(to) - out.data())));
    return out;
}

} // namespace tervona::paradox
