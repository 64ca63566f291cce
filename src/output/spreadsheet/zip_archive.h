#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

namespace tervona {

// The entries of a zip archive (the container of .xlsx and .ods files),
// read from its central directory, and an entry's bytes unpacked piece by
// piece. Any bytes may come: a damaged, encrypted or oversized archive
// ends in SpreadsheetError with a Turkish message. What all entries
// together unpack to is bounded, so that a small file cannot make the
// reader unpack without end.
class ZipArchive {
public:
    // The most every read entry together may unpack to.
    static constexpr qint64 kMaxUnpackedBytes = 200LL * 1024 * 1024;

    explicit ZipArchive(const QString& path);

    // True when the file starts like a zip archive.
    static bool looksLikeZip(const QByteArray& head);

    bool contains(const QString& name) const;
    // Hands the entry's unpacked bytes to the sink in pieces; the sink
    // returns false to stop early. Throws for a missing or damaged entry.
    void read(const QString& name, const std::function<bool(const char*, qsizetype)>& sink);
    // The whole entry, for small ones.
    QByteArray readAll(const QString& name);

private:
    struct Entry {
        QString name;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint64 packedSize = 0;
        quint64 size = 0;
        quint64 localOffset = 0;
    };
    const Entry* find(const QString& name) const;
    void readDirectory();

    QFile file_;
    std::vector<Entry> entries_;
    qint64 unpackedSoFar_ = 0;
};

} // namespace tervona
