#pragma once

#include "layout_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tervona::layoutdoc {

// The .rap layout file: the page header record, the seven band records in
// their fixed order, then one record per item, 1592 bytes each.

// The writer keeps one record buffer for the whole file and overwrites
// only the fields a record kind uses, so every other field repeats the
// previous record's bytes.
QByteArray encodeLayout(const LayoutDocument& document);

// Writes the whole file or nothing: the new contents replace an existing
// file only once they are completely written, so a failed save keeps the
// previous layout.
bool writeLayoutFile(const QString& path, const LayoutDocument& document);

struct LayoutReadResult {
    std::optional<LayoutDocument> document;
    QString error;                 // why there is no document
    int ignoredTrailingBytes = 0;  // a partial record at the end
    explicit operator bool() const { return document.has_value(); }
};

// Layouts above this many items are refused rather than read: a designer
// places a few hundred at most.
inline constexpr int kMaxLayoutItems = 10000;

// Each field is taken only from the record kinds that own it; bytes left
// from a previous record are ignored.
LayoutReadResult decodeLayout(const QByteArray& bytes);
LayoutReadResult readLayoutFile(const QString& path);

} // namespace tervona::layoutdoc
