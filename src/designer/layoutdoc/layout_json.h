#pragma once

#include "brp_file.h"
#include "layout_document.h"

#include <QJsonObject>

namespace tervona::layoutdoc {

// Readable form of a layout for administrators: every field of the header,
// band and item records as the reader takes them. Colours are written as
// their stored hexadecimal value ("0x00BBGGRR").
QJsonObject layoutToJson(const LayoutDocument& document);

// A merged layout: its used slots and the paths they resolve to.
QJsonObject mergedLayoutToJson(const MergedLayoutReadResult& merged, const QStringList& resolvedPaths);

} // namespace tervona::layoutdoc
