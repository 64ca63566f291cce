#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace tervona {

// One tool of the "Araçlar" menu.
struct ToolEntry {
    QString caption;    // at most 100 characters stored
    QString hint;       // at most 100
    qint32 imageIndex = -1;
    QString shortCut;   // text form, e.g. "Ctrl+K"; at most 20
    QString fileName;   // the program file; at most 150

    bool operator==(const ToolEntry&) const = default;
};

// The tools files "AraclarSabit.Ini" and "AraclarTanim.Ini": despite the
// name, records of 380 bytes, one per entry, no header; texts a length
// byte and the characters in code page 1254, cut to the field when
// written; integers little-endian.
inline constexpr int kToolRecordSize = 380;

struct ToolsFileRead {
    std::vector<ToolEntry> entries;  // every whole record
    bool complete = true;            // false when the file ended inside a record
};

// A length byte beyond its field reads as the whole field.
ToolsFileRead DecodeToolsFile(const QByteArray& bytes);
QByteArray EncodeToolsFile(const std::vector<ToolEntry>& entries);

} // namespace tervona
