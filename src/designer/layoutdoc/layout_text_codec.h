#pragma once

#include <QByteArray>
#include <QString>

namespace tervona::layoutdoc {

// Layout files keep their texts in the Windows-1254 (Turkish) code page.
// The designer links nothing else of the main program, so the layout
// library carries its own conversion. Every byte decodes to one character
// (the seven bytes the code page leaves undefined decode to the C1 control
// of the same number); a character without a byte encodes as '?'.

QByteArray encodeCp1254(const QString& text);
QString decodeCp1254(const char* bytes, int length);
inline QString decodeCp1254(const QByteArray& bytes) { return decodeCp1254(bytes.constData(), int(bytes.size())); }

} // namespace tervona::layoutdoc
