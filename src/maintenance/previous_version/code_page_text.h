#pragma once

#include <QString>

#include <memory>

namespace tervona::paradox {

// Decodes the text of an old table from the code page its header names
// (437, 850, 857, 1252, 1254 ...). Bytes the code page leaves undefined
// read as '?'.
class CodePageText {
public:
    // False from valid() when the system knows no such code page.
    explicit CodePageText(int codePage);
    ~CodePageText();
    CodePageText(const CodePageText&) = delete;
    CodePageText& operator=(const CodePageText&) = delete;

    bool valid() const { return handle_ != nullptr; }
    int codePage() const { return codePage_; }
    QString decode(const char* bytes, int length) const;

private:
    int codePage_;
    void* handle_ = nullptr;
};

} // namespace tervona::paradox
