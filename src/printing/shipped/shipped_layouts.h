#pragma once

#include "designer/layoutdoc/layout_document.h"

#include <QString>

#include <vector>

namespace tervona {

// The layouts shipped in Defdizayn/: the member list, the member card, the
// transfer list and the change list. The files in the repository are made
// from these by make_shipped_layouts.
struct ShippedLayout {
    QString fileName;
    layoutdoc::LayoutDocument document;
};

std::vector<ShippedLayout> ShippedLayouts();

} // namespace tervona
